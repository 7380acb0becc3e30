#!/bin/bash
# Runs the program on a private X server under a real window manager (openbox) and checks, with
# the X tools, what the window manager and the user get: the window's title, class and size
# hints, its place on the screen, the two tabs, a spinner, and closing it from the window
# manager.
#
# usage: real_display_test.sh PROGRAM REGION_DIGEST CLOSE_REQUEST PICTURE_DIR [SCREEN [SCALE]]
#
# SCREEN (WIDTHxHEIGHT, 1280x1024 by default) and SCALE (QT_SCALE_FACTOR, 1 by default) try the
# window on a small or dense screen: then only its size, hints and place are checked, as the
# pictures below are taken at the design size.
#
# On failure the pictures taken and the logs are kept in PICTURE_DIR.
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=display_test_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/display_test_lib.sh"

cleanup() {
    clean_up_openbox_test program.log program-stderr.log
}
begin_display_test "[SCREEN [SCALE]]" 2 Xvfb openbox xdotool xprop xwininfo -- "$@"
screen=${5:-1280x1024}
scale=${6:-1}
[[ $screen =~ ^[0-9]+x[0-9]+$ && $scale =~ ^[1-9]$ ]] || {
    echo "SCREEN is WIDTHxHEIGHT, SCALE a whole factor from 1 to 9" >&2
    exit 2
}
readonly screen_width=${screen%x*} screen_height=${screen#*x} scale
readonly design=$((scale == 1 && screen_width >= 1280 && screen_height >= 1024))

# The script sees the window only as pixels: it clicks and looks where ui/main_window_layout.cpp puts
# the controls, so it restates their places here on purpose, and a control that moves fails it.
# The window's size in screen pixels, and the tabs in window coordinates at the design size:
readonly window_width=$((792 * scale)) window_height=$((566 * scale))
readonly tabs_x=15 tabs_y=328 tabs_width=767 tabs_height=185 tab_width=380 tab_gap=4
# In page coordinates at the design size, as x y width height: the entry boxes RBASE1 and RMULT1,
# the area of the result RES2, and the hundredths spinner FF2B.
readonly -a rbase1_place=(489 40 53 24) rmult1_place=(549 40 81 24)
readonly -a result_place=(519 96 160 29) ff2b_place=(588 40 16 28)

x() {
    "${clean_env[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$@"
}

# --- The X server and the window manager ----------------------------------------------------------

start_xvfb "${screen_width}x${screen_height}x24"

start_openbox

# --- The program's window -------------------------------------------------------------------------

"${clean_env[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$program" \
    >"$work/program.log" 2>"$work/program-stderr.log" &
program_pid=$!

window=""
poll 10000 find_window || fail "the program showed no window within 10 s"
echo "window $window"

name=$(property WM_NAME)
[[ $name == '"Pelisande"' ]] || fail "WM_NAME: expected \"Pelisande\", read: $name"
name=$(property _NET_WM_NAME)
[[ $name == '"Pelisande"' ]] || fail "_NET_WM_NAME: expected \"Pelisande\", read: $name"

class=$(property WM_CLASS)
[[ $class == '"zorvent", "ZORVENT"' ]] ||
    fail "WM_CLASS: expected \"zorvent\", \"ZORVENT\", read: $class"

check_fixed_size

read_geometry "$window"
[[ $client_width -eq $window_width && $client_height -eq $window_height ]] ||
    fail "window size: expected ${window_width}x$window_height, read ${client_width}x$client_height"

# A window manager closes a window through WM_DELETE_WINDOW only when the window lists it;
# otherwise it kills the program.
protocols=$(x xprop -id "$window" -notype WM_PROTOCOLS)
[[ $protocols == *WM_DELETE_WINDOW* ]] ||
    fail "WM_PROTOCOLS: expected WM_DELETE_WINDOW among them, read: $protocols"

check_close_only_hints "$(property _MOTIF_WM_HINTS)"

# --- Placement: the frame, once openbox has put it around the window -----------------------------

# Centred in the area the window manager leaves free, where the frame fits; where it does not,
# against that area's left or top edge, so that the title bar and close box stay on the screen.
workarea=$(x xprop -root -notype _NET_WORKAREA)
IFS=', ' read -r area_x area_y area_width area_height _ <<<"${workarea#*= }"
[[ $area_height =~ ^[0-9]+$ ]] || fail "_NET_WORKAREA: unreadable: $workarea"
placement=""
placed() {
    local extents left right top bottom frame_x frame_y frame_width frame_height off_x off_y
    extents=$(property _NET_FRAME_EXTENTS)
    read_geometry "$window" || return 1
    if ! IFS=', ' read -r left right top bottom <<<"$extents" || [[ ! $bottom =~ ^[0-9]+$ ]]; then
        placement="no frame extents yet ($extents), window at $client_x,$client_y"
        return 1
    fi
    frame_x=$((client_x - left))
    frame_y=$((client_y - top))
    frame_width=$((client_width + left + right))
    frame_height=$((client_height + top + bottom))
    placement="frame ${frame_width}x$frame_height at $frame_x,$frame_y (extents $left, $right,"
    placement+=" $top, $bottom; window at $client_x,$client_y), free area"
    placement+=" ${area_width}x$area_height at $area_x,$area_y"
    # In half pixels, so that a frame of odd size can be exactly centred.
    if ((frame_width <= area_width)); then
        off_x=$((2 * (frame_x - area_x) + frame_width - area_width))
    else
        off_x=$((2 * (frame_x - area_x)))
    fi
    if ((frame_height <= area_height)); then
        off_y=$((2 * (frame_y - area_y) + frame_height - area_height))
    else
        off_y=$((2 * (frame_y - area_y)))
    fi
    ((off_x >= -2 && off_x <= 2 && off_y >= -2 && off_y <= 2))
}
poll 2000 placed ||
    fail "the frame is not centred in the free area, or against its edges where it is larger" \
        "(within 1 px): $placement"
echo "placed: $placement"

# What openbox makes of the hints: closing, but no maximising.
actions=$(property _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_CLOSE* && $actions != *MAXIMIZE* ]] ||
    fail "_NET_WM_ALLOWED_ACTIONS: expected closing and no maximising, read: $actions"

# --- Closing from the window manager --------------------------------------------------------------

close_from_window_manager() {
    x "$close_request" "$window" || fail "could not send WM_DELETE_WINDOW to window $window"
    poll 2000 ended "$program_pid" || fail "the program still runs 2 s after WM_DELETE_WINDOW"
    check_clean_exit
    echo "closed by WM_DELETE_WINDOW, exit code 0"
}

if ((!design)); then
    close_from_window_manager
    exit 0
fi

# --- Pictures -------------------------------------------------------------------------------------

# The picture helper runs alongside, answering one command a line.
start_probe "$display"

# digest NAME X Y W H: $answer holds the digest of a rectangle of the picture NAME.
digest() {
    probe digest "$work/$1.png" "$2" "$3" "$4" "$5"
}

click() {
    ! ended "$program_pid" || fail "the program ended before a click at $1,$2"
    x xdotool mousemove --window "$window" "$1" "$2" click 1
}

# --- The tabs -------------------------------------------------------------------------------------

settle start any_picture || fail "the window's picture does not settle"

tabs_area=("$tabs_x" "$tabs_y" "$tabs_width" "$tabs_height")
probe teal "$work/start.png" "${tabs_area[@]}"
teal=$answer
[[ $teal == none ]] ||
    fail "at start the output-voltage page's entry boxes show (teal at $teal); expected the" \
        "resistor page in front"

left_tab_x=$((tabs_x + tab_width / 2))
right_tab_x=$((tabs_x + tab_width + tab_gap + tab_width / 2))
tab_y=$((tabs_y + 12))

# The entry boxes side by side, in page coordinates. The page's place in the window is found from
# the teal of the boxes once the page shows.
readonly boxes_left=${rbase1_place[0]} boxes_right=$((rmult1_place[0] + rmult1_place[2] - 1))
readonly boxes_top=${rbase1_place[1]} boxes_bottom=$((rbase1_place[1] + rbase1_place[3] - 1))
boxes_show() {
    probe teal "$work/$1.png" "${tabs_area[@]}"
    [[ $answer != none ]]
}

click "$left_tab_x" "$tab_y"
settle left boxes_show ||
    fail "after a click on the left tab at $left_tab_x,$tab_y the output-voltage page's entry" \
        "boxes do not show (no teal in the page control)"
probe teal "$work/left.png" "${tabs_area[@]}"
teal=$answer
read -r teal_x teal_y teal_width teal_height <<<"$teal"
# The teal stops short of each box's outline by the same width all round.
boxes_width=$((boxes_right - boxes_left + 1))
boxes_height=$((boxes_bottom - boxes_top + 1))
((teal_width <= boxes_width && teal_width >= boxes_width - 8 &&
    teal_height <= boxes_height && teal_height >= boxes_height - 8)) ||
    fail "the entry boxes' teal spans ${teal_width}x$teal_height at $teal_x,$teal_y; expected" \
        "a little less than the ${boxes_width}x$boxes_height of both boxes"
page_x=$(((2 * teal_x + teal_width - 1 - boxes_left - boxes_right) / 2))
page_y=$(((2 * teal_y + teal_height - 1 - boxes_top - boxes_bottom) / 2))
((page_x >= tabs_x && page_x < tabs_x + 20 && page_y > tabs_y && page_y < tabs_y + 80)) ||
    fail "the pages seem to start at $page_x,$page_y in the window, not just below the tabs" \
        "at $tabs_x,$tabs_y"
echo "pages at $page_x,$page_y in the window"

rbase1=($((page_x + rbase1_place[0])) $((page_y + rbase1_place[1])) "${rbase1_place[@]:2}")
rmult1=($((page_x + rmult1_place[0])) $((page_y + rmult1_place[1])) "${rmult1_place[@]:2}")
digest start "${rbase1[@]}"
start_rbase1=$answer
digest start "${rmult1[@]}"
start_rmult1=$answer
digest left "${rbase1[@]}"
[[ $answer != "$start_rbase1" ]] ||
    fail "after a click on the left tab, the picture where RBASE1 stands (${rbase1[*]}) did not" \
        "change"
digest left "${rmult1[@]}"
[[ $answer != "$start_rmult1" ]] ||
    fail "after a click on the left tab, the picture where RMULT1 stands (${rmult1[*]}) did not" \
        "change"

boxes_as_at_start() {
    [[ $2 == "$start_rbase1" && $3 == "$start_rmult1" ]]
}
click "$right_tab_x" "$tab_y"
settle right boxes_as_at_start "${rbase1[@]}" "${rmult1[@]}" ||
    fail "after a click on the right tab at $right_tab_x,$tab_y the pictures where the entry" \
        "boxes stand are not those of the start again"
echo "the tabs switch the pages"

# --- A spinner ------------------------------------------------------------------------------------

# RES2, the result, and the hundredths spinner FF2B, whose upper half steps up.
result=($((page_x + result_place[0])) $((page_y + result_place[1])) "${result_place[@]:2}")
up_x=$((page_x + ff2b_place[0] + ff2b_place[2] / 2))
up_y=$((page_y + ff2b_place[1] + ff2b_place[3] / 4))
down_y=$((page_y + ff2b_place[1] + ff2b_place[3] * 3 / 4))

reference=""
result_differs() { [[ $2 != "$reference" ]]; }
result_same() { [[ $2 == "$reference" ]]; }

digest start "${result[@]}"
reference=$answer
click "$up_x" "$up_y"
settle up1 result_differs "${result[@]}" ||
    fail "the result (${result[*]}) did not change after a click on FF2B's up arrow"
reference=${settled[0]}
up_result=${settled[0]}
click "$up_x" "$down_y"
settle down1 result_differs "${result[@]}" ||
    fail "the result (${result[*]}) did not change after a click on FF2B's down arrow"
down_result=${settled[0]}

# Up and down again give the same pictures as the first time: the arrows undo each other.
click "$up_x" "$up_y"
settle up2 result_same "${result[@]}" ||
    fail "after up, down, up on FF2B the result (${result[*]}) differs from that after the first up"
reference=$down_result
click "$up_x" "$down_y"
settle down2 result_same "${result[@]}" ||
    fail "after up, down, up, down on FF2B the result (${result[*]}) differs from that after the" \
        "first down"
echo "FF2B steps the result up and down"

# A notch of the wheel over the spinner steps it as a click does, and gives it the focus: the
# arrow keys then step it too.
wheel() { # wheel up|down
    ! ended "$program_pid" || fail "the program ended before the wheel turned"
    x xdotool mousemove --window "$window" "$up_x" "$up_y" click "$([[ $1 == up ]] && echo 4 || echo 5)"
}
reference=$up_result
wheel up
settle wheel_up result_same "${result[@]}" ||
    fail "after a wheel notch up over FF2B the result (${result[*]}) is not that of a click up"
reference=$down_result
wheel down
settle wheel_down result_same "${result[@]}" ||
    fail "after a wheel notch down over FF2B the result (${result[*]}) is not that of a click" \
        "down"
reference=$up_result
x xdotool key --window "$window" Up
settle key_up result_same "${result[@]}" ||
    fail "after the wheel and the Up key the result (${result[*]}) is not that of a click up"
echo "the wheel steps FF2B and gives it the focus for the arrow keys"

close_from_window_manager
