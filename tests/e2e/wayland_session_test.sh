#!/bin/bash
# Runs the program as in a Wayland session: the weston compositor, with XWayland, shows its screen
# as a window on a private Xvfb server, where the pictures are taken. Started as a desktop starts
# it (WAYLAND_DISPLAY and DISPLAY both set, no platform named), the program must come up as an X11
# client through XWayland, with the close box only and in the middle of the screen; started with
# QT_QPA_PLATFORM=wayland, it must run as a Wayland client, paint the same window and end with
# exit code 0 when the close button of its title bar is clicked.
#
# usage: wayland_session_test.sh PROGRAM REGION_DIGEST CLOSE_REQUEST PICTURE_DIR
#
# PICTURE_DIR receives a picture of the screen for each way: x11.png and wayland.png; on failure
# also the other pictures and the logs.
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=display_test_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/display_test_lib.sh"

# Stops what this script started, youngest first, and keeps the pictures, with the evidence of a
# failure.
cleanup() {
    local status=$?
    stop_processes "$probe_pid" "$program_pid" "$weston_pid" "$xvfb_pid"
    rm -rf "$picture_dir"
    mkdir -p "$picture_dir"
    cp "$work"/x11.png "$work"/wayland.png "$picture_dir"/ 2>/dev/null || true
    if [[ $status -ne 0 ]]; then
        keep_evidence program.log program-stderr.log weston.log
    fi
    rm -rf "$work"
    exit "$status"
}
xvfb_display=""
xwayland_display=""
weston_pid=""
begin_display_test "" 0 Xvfb weston Xwayland xdotool xprop xwininfo -- "$@"

# The window, without its frame (ui/main_window_layout.cpp).
readonly window_width=792 window_height=566
# The compositor's screen fills the X server's.
readonly screen_width=1024 screen_height=768
# Weston's background, plain, so that a window stands out from it.
readonly background=204060
readonly socket=zorvent-test

# What a GNOME session on Wayland gives the programs it starts.
session_env=("${clean_env[@]}" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    WAYLAND_DISPLAY="$socket")
on_xvfb() {
    "${clean_env[@]}" DISPLAY="$xvfb_display" "$@"
}
# The X display under test: XWayland's.
x() {
    "${clean_env[@]}" DISPLAY="$xwayland_display" "$@"
}

# --- Xvfb, weston and XWayland --------------------------------------------------------------------

start_xvfb "${screen_width}x${screen_height}x24"
xvfb_display=$display

cat >"$work/weston.ini" <<EOF
[core]
idle-time=0

[shell]
background-color=0xff$background
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
EOF
"${clean_env[@]}" DISPLAY="$xvfb_display" weston --backend=x11-backend.so --use-pixman \
    --width="$screen_width" --height="$screen_height" --xwayland --socket="$socket" \
    --config="$work/weston.ini" --log="$work/weston.log" >"$work/weston-output.log" 2>&1 &
weston_pid=$!

# Weston names the X display it keeps for XWayland in its log; XWayland itself starts with the
# first X client.
weston_ready() {
    ! ended "$weston_pid" || fail "weston ended at start: $(cat "$work/weston-output.log")"
    [[ -S $work/runtime/$socket ]] || return 1
    local line
    line=$(grep -o 'xserver listening on display :[0-9]*' "$work/weston.log") || return 1
    xwayland_display=${line##* }
}
poll 10000 weston_ready || fail "weston did not open its Wayland socket and X display within 10 s"
echo "weston on $xvfb_display: Wayland socket $socket, XWayland on $xwayland_display"

wm_ready() {
    ! ended "$weston_pid" || fail "weston ended while XWayland started: $(tail "$work/weston.log")"
    x xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
poll 10000 wm_ready || fail "XWayland and its window manager did not start within 10 s"

# The pointer starts in the middle of the screen, where weston draws it over any window: out of
# the way in a corner, it stays off the windows' contents.
on_xvfb xdotool mousemove 0 0

start_probe "$xvfb_display"

# shot NAME: a picture of the whole screen as NAME.png; $answer holds its digest.
shot() {
    probe grab "$work/$1.png" 0 0 "$screen_width" "$screen_height"
}
# On the picture NAME, $answer holds "X Y W H", the bounds of what stands out from the
# background, or "none".
standing_out() {
    probe unlike "$work/$1.png" 0 0 "$screen_width" "$screen_height" "$background"
}
bare_desktop() {
    shot desktop
    standing_out desktop
    [[ $answer == none ]]
}
poll 10000 bare_desktop || fail "weston's desktop did not show its plain background within 10 s" \
    "(found $answer)"

# --- As a desktop starts it: X11 through XWayland -------------------------------------------------

"${session_env[@]}" DISPLAY="$xwayland_display" "$program" >"$work/program.log" \
    2>"$work/program-stderr.log" &
program_pid=$!

window=""
poll 10000 find_window ||
    fail "the program showed no X11 window on XWayland ($xwayland_display) within 10 s"
echo "X11 window $window on $xwayland_display"

name=$(property _NET_WM_NAME)
[[ $name == '"Pelisande"' ]] || fail "_NET_WM_NAME: expected \"Pelisande\", read: $name"
check_close_only_hints "$(property _MOTIF_WM_HINTS)"
check_fixed_size

# Placement. Weston's window manager tells a window nothing of its frame (no _NET_FRAME_EXTENTS)
# and moves no window that asks once it shows: it hangs the frame's corner on the place the window
# asks for as it first shows. The window asks for the middle of the screen for itself, so that
# place lies between the corner of weston's frame window and the window's own.
hints=$(x xprop -id "$window" -notype WM_NORMAL_HINTS)
location=$(sed -n 's/^\s*user specified location: //p' <<<"$hints")
centred_x=$(((screen_width - window_width) / 2))
centred_y=$(((screen_height - window_height) / 2))
[[ $location == "$centred_x, $centred_y" ]] ||
    fail "WM_NORMAL_HINTS: expected the window to ask for $centred_x, $centred_y, the middle of" \
        "the screen, read:"$'\n'"$hints"
frame=$(x xwininfo -id "$window" -tree |
    sed -n 's/^\s*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
read_geometry "$frame"
frame_x=$client_x frame_y=$client_y frame_width=$client_width frame_height=$client_height
read_geometry "$window"
((client_width == window_width && client_height == window_height)) ||
    fail "window size: expected ${window_width}x$window_height, read" \
        "${client_width}x$client_height"
placement="window at $client_x,$client_y in weston's frame ${frame_width}x$frame_height at"
placement+=" $frame_x,$frame_y"
((frame_x <= centred_x && centred_x <= client_x && frame_y <= centred_y &&
    centred_y <= client_y)) ||
    fail "weston did not put the window's frame where the window asked, $centred_x," \
        "$centred_y: $placement"
echo "placed where it asked, in the middle of the screen: $placement"

# settle MILLISECONDS NAME CHECK: takes pictures of the screen as NAME until one passes CHECK and
# the next is the same, for at most that long.
settle() {
    local end=$(($(now_ms) + $1)) name=$2 check=$3 digest previous=""
    while :; do
        shot "$name"
        digest=$answer
        if [[ $digest == "$previous" ]] && "$check" "$name"; then
            return 0
        fi
        previous=$digest
        (($(now_ms) < end)) || return 1
        sleep 0.05
    done
}
any_picture() { true; }
settle 5000 x11 any_picture || fail "the screen's picture does not settle"
probe digest "$work/x11.png" "$client_x" "$client_y" "$window_width" "$window_height"
x11_contents=$answer

x "$close_request" "$window" || fail "could not send WM_DELETE_WINDOW to window $window"
poll 2000 ended "$program_pid" || fail "the program still runs 2 s after WM_DELETE_WINDOW"
check_clean_exit
echo "closed by WM_DELETE_WINDOW, exit code 0"

poll 5000 bare_desktop || fail "the X11 window stays on the screen after the program ended"

# --- QT_QPA_PLATFORM=wayland: a Wayland client ----------------------------------------------------

"${session_env[@]}" DISPLAY="$xwayland_display" QT_QPA_PLATFORM=wayland "$program" \
    >"$work/program.log" 2>"$work/program-stderr.log" &
program_pid=$!

# Weston places a Wayland client where it likes; the window with Qt's title bar is what stands
# out from the background.
window_shows() {
    ! ended "$program_pid" || fail "the program ended at start under Wayland"
    standing_out "$1"
    local -a bounds
    read -r -a bounds <<<"$answer"
    [[ ${#bounds[@]} -eq 4 ]] && ((bounds[2] > window_width && bounds[3] > window_height))
}
settle 10000 wayland window_shows ||
    fail "no window of at least ${window_width}x$window_height showed and settled within 10 s" \
        "(found $answer)"
read -r frame_x frame_y frame_width frame_height <<<"$answer"

! x xdotool search --pid "$program_pid" >/dev/null 2>&1 ||
    fail "the program opened an X11 window although QT_QPA_PLATFORM=wayland"

# Qt's title bar draws a border as wide on the left, the right and the bottom.
border=$(((frame_width - window_width) / 2))
client_x=$((frame_x + border))
client_y=$((frame_y + frame_height - border - window_height))
probe digest "$work/wayland.png" "$client_x" "$client_y" "$window_width" "$window_height"
[[ $answer == "$x11_contents" ]] ||
    fail "the window's contents at $client_x,$client_y under Wayland differ from those under X11" \
        "(wayland.png, x11.png)"
echo "a Wayland client, ${frame_width}x$frame_height at $frame_x,$frame_y, painted as under X11"

# The close button of Qt's title bar, the rightmost, stands 18 px from its right end and 15 px
# below its top.
close_x=$((frame_x + frame_width - 18))
close_y=$((frame_y + 15))
on_xvfb xdotool mousemove "$close_x" "$close_y" click 1
poll 3000 ended "$program_pid" ||
    fail "the program still runs 3 s after a click on its close button at $close_x,$close_y"
check_clean_exit
echo "closed by its close button, exit code 0"
