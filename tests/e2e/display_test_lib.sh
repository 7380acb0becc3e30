# shellcheck shell=bash disable=SC2034,SC2154 # shares variables with the scripts that source it
# Shell functions of the tests that run the program on a display server, sourced by them. They
# share the caller's globals: $work (its temporary folder, from make_work), x (a function that
# runs a command on the X display under test), $program_pid and $window (the program and its
# window), $window_width and $window_height (the window's size in screen pixels) and, for probe,
# the coproc PROBE running region_digest serve.

# begin_display_test MORE_USAGE MORE_ARGUMENTS TOOL... -- "$@": how every display test begins.
# Takes the arguments PROGRAM REGION_DIGEST CLOSE_REQUEST PICTURE_DIR, followed by at most
# MORE_ARGUMENTS optional ones that MORE_USAGE names (exits with 2 and the usage otherwise), fails
# unless each TOOL is installed, makes the temporary folder and the clean environment, and has the
# caller's cleanup function run however the script ends.
begin_display_test() {
    local more_usage=$1 more_arguments=$2
    shift 2
    local -a tools=()
    while [[ $1 != -- ]]; do
        tools+=("$1")
        shift
    done
    shift
    if (($# < 4 || $# > 4 + more_arguments)); then
        echo "usage: $0 PROGRAM REGION_DIGEST CLOSE_REQUEST PICTURE_DIR${more_usage:+ $more_usage}" >&2
        exit 2
    fi
    program=$1
    region_digest=$2
    close_request=$3
    picture_dir=$4
    require_tools "${tools[@]}"
    make_work
    # The processes the cleanup stops; a test sets those it starts.
    display="" xvfb_pid="" openbox_pid="" program_pid="" probe_pid=""
    set_traps
    set_clean_env
}

# require_tools TOOL...: fails unless each is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing (scripts/install-packages test installs it)"
    done
}

# make_work: sets work to a new temporary folder, with a home and a runtime folder in it.
make_work() {
    work=$(mktemp -d)
    # The picture helper takes file names as words.
    if [[ $work == *[[:space:]]* ]]; then
        rm -rf "$work"
        fail "the temporary folder's name has a space in it: $work"
    fi
    mkdir -m 700 "$work/home" "$work/runtime"
}

# set_traps: has the caller's cleanup run however the script ends, a signal included.
set_traps() {
    trap cleanup EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# keep_evidence LOG...: after a failure, keeps the pictures and logs in $picture_dir and shows
# those of the logs that are not empty.
keep_evidence() {
    mkdir -p "$picture_dir"
    cp "$work"/*.png "$work"/*.log "$picture_dir"/ 2>/dev/null || true
    local log
    for log in "$@"; do
        if [[ -s $work/$log ]]; then
            echo "--- $log:" >&2
            cat "$work/$log" >&2
        fi
    done
    echo "Pictures and logs kept in $picture_dir" >&2
}

# Everything runs in an environment of its own, so that the caller's desktop, style, scaling,
# locale or configuration cannot change what the test sees. An array rather than a function, so
# that a command started in the background keeps its own process id.
set_clean_env() {
    clean_env=(env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
        XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
        XDG_DATA_HOME="$work/home/.local/share" LANG=C.UTF-8 LC_ALL=C.UTF-8
        ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} ${LSAN_OPTIONS+"LSAN_OPTIONS=$LSAN_OPTIONS"}
        ${UBSAN_OPTIONS+"UBSAN_OPTIONS=$UBSAN_OPTIONS"})
}

# clean_up_openbox_test LOG...: the EXIT trap of a test on Xvfb with openbox: stops what the test
# started ($probe_pid, $program_pid, $openbox_pid, $xvfb_pid), youngest first, keeps the
# pictures and the given logs after a failure, and removes the temporary folder.
clean_up_openbox_test() {
    local status=$?
    stop_processes "$probe_pid" "$program_pid" "$openbox_pid" "$xvfb_pid"
    if [[ -d $picture_dir ]]; then
        rm -f "$picture_dir"/*.png "$picture_dir"/*.log
        rmdir "$picture_dir" 2>/dev/null || true
    fi
    if [[ $status -ne 0 ]]; then
        keep_evidence "$@"
    fi
    rm -rf "$work"
    exit "$status"
}

# stop_processes PID...: ends those that still run, in that order; empty ones are skipped.
stop_processes() {
    local pid
    for pid in "$@"; do
        if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

now_ms() {
    local microseconds=${EPOCHREALTIME//[^0-9]/}
    echo $((microseconds / 1000))
}

# poll MILLISECONDS COMMAND...: runs COMMAND until it succeeds, for at most that long.
poll() {
    local end=$(($(now_ms) + $1))
    shift
    until "$@"; do
        (($(now_ms) < end)) || return 1
        sleep 0.05
    done
}

# ended PID: whether a process this script started has ended, reaped or not yet.
ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [[ ${stat%% *} == Z ]]
}

# start_xvfb WxHxDEPTH: starts a private Xvfb server with one screen of that size; sets display
# and xvfb_pid.
start_xvfb() {
    # -displayfd picks a free display and names it once the server takes connections. -noreset,
    # because the server otherwise resets whenever its last client leaves: a probe that comes and
    # goes before the next client has connected would make that client's connection fail.
    "${clean_env[@]}" Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    poll 10000 xvfb_ready || fail "Xvfb did not name its display within 10 s"
}
xvfb_ready() {
    ! ended "$xvfb_pid" || fail "Xvfb ended at start: $(cat "$work/xvfb.log")"
    [[ -s $work/display ]] && display=":$(head -n 1 "$work/display")" && [[ $display =~ ^:[0-9]+$ ]]
}

# find_window: sets window to the one visible window of the program, if it shows.
find_window() {
    ! ended "$program_pid" || fail "the program ended at start"
    local found
    found=$(x xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null) || return 1
    [[ $(wc -l <<<"$found") -eq 1 ]] || fail "expected one window, found: $found"
    window=$found
}

# property NAME: the value of the window's property; xprop -notype prints "NAME = value".
property() {
    local line
    line=$(x xprop -id "$window" -notype "$1")
    echo "${line#"$1 = "}"
}

# read_geometry WINDOW: sets client_x, client_y, client_width and client_height to the absolute
# position and size of that window.
client_x=0 client_y=0 client_width=0 client_height=0
read_geometry() {
    local info key value
    info=$(x xwininfo -id "$1") || return 1
    while IFS=: read -r key value; do
        case $key in
            *"Absolute upper-left X") client_x=$((value)) ;;
            *"Absolute upper-left Y") client_y=$((value)) ;;
            *Width) client_width=$((value)) ;;
            *Height) client_height=$((value)) ;;
        esac
    done <<<"$info"
}

# check_fixed_size: fails unless the window's size hints hold it at its one size.
check_fixed_size() {
    local hints minimum maximum expected_size="$window_width by $window_height"
    hints=$(x xprop -id "$window" -notype WM_NORMAL_HINTS)
    minimum=$(sed -n 's/^\s*program specified minimum size: //p' <<<"$hints")
    maximum=$(sed -n 's/^\s*program specified maximum size: //p' <<<"$hints")
    [[ $minimum == "$expected_size" && $maximum == "$expected_size" ]] ||
        fail "WM_NORMAL_HINTS: expected minimum = maximum = $expected_size, read:"$'\n'"$hints"
}

# check_close_only_hints VALUE: fails unless the value of _MOTIF_WM_HINTS offers neither
# minimising nor maximising, as a dialog's frame with the close box only.
check_close_only_hints() {
    local motif=$1 flags functions decorations
    # Flags, functions, decorations, input mode, status. A set "all" bit turns the functions or
    # decorations into the list of those left out.
    IFS=', ' read -r flags functions decorations _ <<<"$motif" ||
        fail "_MOTIF_WM_HINTS: expected flags, functions and decorations, read: $motif"
    [[ $flags =~ ^0x[0-9a-fA-F]+$ ]] || fail "_MOTIF_WM_HINTS: unreadable: $motif"
    ((flags & 0x3)) || fail "_MOTIF_WM_HINTS: expected functions or decorations to be given," \
        "read: $motif"
    if ((flags & 0x1)); then
        ! offered "$functions" 0x8 || fail "_MOTIF_WM_HINTS offers minimising: $motif"
        ! offered "$functions" 0x10 || fail "_MOTIF_WM_HINTS offers maximising: $motif"
    fi
    if ((flags & 0x2)); then
        ! offered "$decorations" 0x20 || fail "_MOTIF_WM_HINTS shows a minimise button: $motif"
        ! offered "$decorations" 0x40 || fail "_MOTIF_WM_HINTS shows a maximise button: $motif"
    fi
}
offered() { # offered FIELD BIT
    if (($1 & 0x1)); then
        ((($1 & $2) == 0))
    else
        ((($1 & $2) != 0))
    fi
}

# check_clean_exit: once the program has ended, fails unless it ended with exit code 0 and wrote
# nothing on stderr.
check_clean_exit() {
    local exit_code=0
    wait "$program_pid" || exit_code=$?
    program_pid=""
    [[ $exit_code -eq 0 ]] || fail "the program ended with exit code $exit_code, expected 0"
    [[ ! -s $work/program-stderr.log ]] || fail "the program wrote on stderr (program-stderr.log, below)"
}

# start_probe DISPLAY: starts the picture helper, region_digest serve, on that X display, as the
# coproc PROBE that probe talks to; sets probe_pid.
start_probe() {
    coproc PROBE {
        exec "${clean_env[@]}" DISPLAY="$1" QT_QPA_PLATFORM=xcb "$region_digest" serve \
            2>"$work/region_digest.log"
    }
    # shellcheck disable=SC2153 # coproc sets PROBE_PID
    probe_pid=$PROBE_PID
}

# probe COMMAND...: has the picture helper carry out a command and leaves its answer in $answer.
answer=""
probe() {
    if [[ -z ${PROBE[1]:-} ]] || ! echo "$*" >&"${PROBE[1]}"; then
        fail "the picture helper has ended: $(cat "$work/region_digest.log")"
    fi
    IFS= read -r -t 20 answer <&"${PROBE[0]}" || fail "the picture helper does not answer"
    [[ $answer != error:* ]] || fail "picture helper, $answer (for: $*)"
}

# start_openbox: starts the openbox window manager on $display and waits until it has taken over
# the screen; sets openbox_pid.
start_openbox() {
    "${clean_env[@]}" DISPLAY="$display" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    poll 10000 wm_ready || fail "openbox did not take over the screen within 10 s"
}
wm_ready() {
    ! ended "$openbox_pid" ||
        fail "openbox ended at start ($(xvfb_state)): $(cat "$work/openbox.log")"
    x xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
xvfb_state() {
    if ended "$xvfb_pid"; then
        echo "Xvfb on $display has ended"
    else
        echo "Xvfb on $display still runs"
    fi
}

# grab NAME [X Y W H]...: saves the window's picture as NAME.png; $answer holds its digest and
# those of the given rectangles of it, in window coordinates.
grab() {
    local name=$1
    shift
    probe grab "$work/$name.png" "$client_x" "$client_y" "$window_width" "$window_height" "$@"
}

# settle NAME CHECK [X Y W H]...: takes pictures of the window as NAME until one passes CHECK and
# the next is the same (so that no repaint is caught half done), for at most 5 s. CHECK is given
# NAME and the digests of the rectangles, which are left in $settled afterwards.
settled=()
settle() {
    local name=$1 check=$2 previous="" end=$(($(now_ms) + 5000))
    local -a digests
    shift 2
    read_geometry "$window" || return 1
    while :; do
        grab "$name" "$@"
        read -r -a digests <<<"$answer"
        if [[ ${digests[0]} == "$previous" ]] && "$check" "$name" "${digests[@]:1}"; then
            settled=("${digests[@]:1}")
            return 0
        fi
        previous=${digests[0]}
        (($(now_ms) < end)) || return 1
        sleep 0.05
    done
}
any_picture() { true; }
