#!/bin/bash
# Runs a command on a private X server under the openbox window manager, as a program runs on a
# desktop, and ends with the command's exit code.
#
# usage: on_openbox.sh COMMAND [ARGUMENT...]
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=display_test_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/display_test_lib.sh"

if [[ $# -lt 1 ]]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
require_tools Xvfb openbox xdotool
make_work
display="" xvfb_pid="" openbox_pid=""
cleanup() {
    local status=$?
    stop_processes "$openbox_pid" "$xvfb_pid"
    rm -rf "$work"
    exit "$status"
}
set_traps
set_clean_env
x() {
    "${clean_env[@]}" DISPLAY="$display" "$@"
}

start_xvfb 1280x1024x24
start_openbox
x QT_QPA_PLATFORM=xcb "$@"
