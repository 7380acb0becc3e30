#pragma once

class QApplication;

// The application-wide settings the window is laid out and drawn with (style, font), its names
// for the desktop and Qt's French texts. For the program, and for the tools that draw its window
// as it shows.
void setUpApplication(QApplication& application);

// Starts the program, shows its window and runs until the window is closed; returns the
// process's exit code.
int runApplication(int& argc, char** argv);
