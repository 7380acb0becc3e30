#pragma once

#include <functional>
#include <string_view>
#include <vector>

// An environment variable's value, or nullptr where it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The platform plugins Qt tries in turn when the program chooses: X11, then Wayland should the X
// server that DISPLAY names not answer.
inline constexpr std::string_view x11ThenWayland = "xcb;wayland";

// Whether the program makes Qt use X11: where the session offers it (DISPLAY is set, as XWayland
// sets it under a Wayland session) and the user has named no platform, neither in QT_QPA_PLATFORM
// nor with -platform. As a Wayland client the window would be placed by the compositor and get
// Qt's own title bar with minimise and maximise buttons; under X11 it keeps the frame with the
// close box only and asks for its place in the middle of the screen. `arguments` are the words of
// the command line after the program's name.
bool choosesX11(const EnvironmentLookup& environment,
                const std::vector<std::string_view>& arguments);

// Sets QT_QPA_PLATFORM to x11ThenWayland where choosesX11() says so; to be called before the
// application object reads it.
void preferX11(int argc, char** argv);
