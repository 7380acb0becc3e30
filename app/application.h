#pragma once

// Starts the program, shows its window and runs until the window is closed; returns the
// process's exit code.
int runApplication(int& argc, char** argv);
