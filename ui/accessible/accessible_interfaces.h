#pragma once

// Gives the program's own widgets the accessible interfaces written for them: what screen
// readers hear of the boxes, the spinners and the results. Called once, after the application
// object is made and before the window is shown, by the program and by every tool or test that
// shows the window.
void installAccessibleInterfaces();
