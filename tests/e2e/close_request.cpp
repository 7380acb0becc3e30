// Asks a window to close as a window manager does when the user clicks its close button: a
// WM_PROTOCOLS message carrying WM_DELETE_WINDOW, which leaves the program free to shut down in
// its own way (unlike destroying the window or killing the client).
//
//   close_request WINDOW      WINDOW in decimal or 0x-prefixed hexadecimal

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: close_request WINDOW\n", stderr);
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || window == 0) {
        std::fprintf(stderr, "close_request: not a window id: %s\n", argv[1]);
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("close_request: cannot open the display\n", stderr);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    // A window that is already gone shows up here, through Xlib's default error handler.
    XSync(display, False);
    XCloseDisplay(display);
    if (sent == 0) {
        std::fputs("close_request: the message could not be sent\n", stderr);
        return 1;
    }
    return 0;
}
