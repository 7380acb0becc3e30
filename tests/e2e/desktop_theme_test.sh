#!/bin/bash
# Starts the program as on a plain X session and as on GNOME with a dark GTK theme, each on a
# private X server under openbox and a session bus, and checks that the desktop's theme changes
# nothing: started as on GNOME, the program maps no GTK library into its process (Qt's GTK theme
# would load GTK 3 to read the desktop's settings), and both of its pages are pixel-identical to
# those of the plain start.
#
# usage: dbus-run-session -- desktop_theme_test.sh PROGRAM REGION_DIGEST CLOSE_REQUEST PICTURE_DIR
#
# On failure the pictures taken and the logs are kept in PICTURE_DIR.
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=display_test_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/display_test_lib.sh"

cleanup() {
    clean_up_openbox_test program-stderr.log
}
begin_display_test "" 0 Xvfb openbox xdotool xprop xwininfo -- "$@"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no session bus: run under dbus-run-session"

readonly window_width=792 window_height=566
# The left tab, in window coordinates (ui/main_window_layout.cpp).
readonly left_tab_x=205 left_tab_y=340

# Without Qt's GTK theme this test would prove nothing: the package is what loads GTK 3.
gtk_theme=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n 1)
[[ -n $gtk_theme ]] || fail "Qt's GTK theme is missing (qt6-gtk-platformtheme)"

clean_env+=(DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
x() {
    "${clean_env[@]}" DISPLAY="$display" "$@"
}

start_xvfb 1280x1024x24
start_openbox

start_probe "$display"

# look SESSION VARIABLE...: starts the program with the session's variables, checks what it
# mapped, takes the pictures of both pages as SESSION-right.png and SESSION-left.png and leaves
# their digests in $right and $left, then closes it.
right="" left=""
look() {
    local session=$1
    shift
    # Not through x, a function: started in the background it would get a process of its own.
    "${clean_env[@]}" DISPLAY="$display" "$@" "$program" >/dev/null 2>"$work/program-stderr.log" &
    program_pid=$!
    window=""
    poll 10000 find_window || fail "$session: the program showed no window within 10 s"
    settle "$session-right" any_picture || fail "$session: the window's picture does not settle"
    right=$answer

    local gtk
    gtk=$(grep -E -o '[^/ ]*lib(gtk|gdk)-3[^ ]*' "/proc/$program_pid/maps" | sort -u) || true
    [[ -z $gtk ]] || fail "$session: the program mapped GTK:"$'\n'"$gtk"

    x xdotool mousemove --window "$window" "$left_tab_x" "$left_tab_y" click 1 mousemove 0 0
    left_differs() { [[ $answer != "$right" ]]; }
    settle "$session-left" left_differs ||
        fail "$session: the left tab does not show the other page"
    left=$answer

    x "$close_request" "$window" || fail "$session: could not send WM_DELETE_WINDOW"
    poll 2000 ended "$program_pid" || fail "$session: the program still runs after closing"
    check_clean_exit
}

look plain
plain_right=$right plain_left=$left
look "GNOME-dark" XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark
[[ $right == "$plain_right" ]] ||
    fail "as on GNOME with a dark theme, the resistor page differs from the plain start" \
        "(GNOME-dark-right.png, plain-right.png)"
[[ $left == "$plain_left" ]] ||
    fail "as on GNOME with a dark theme, the output-voltage page differs from the plain start" \
        "(GNOME-dark-left.png, plain-left.png)"
echo "as on GNOME with a dark theme: no GTK mapped, both pages as in a plain start"
