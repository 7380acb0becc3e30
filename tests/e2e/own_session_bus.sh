#!/bin/sh
# Runs a command on a D-Bus session bus of its own, as a desktop session has one, and ends with
# the command's exit code.
#
# usage: own_session_bus.sh COMMAND [ARGUMENT...]
#
# The services the bus starts get a runtime folder of their own as well. The accessibility bus
# keeps its socket in the runtime folder, named after the display it was started for, which a
# bus started on demand does not know: without a folder of its own, two tests running at the
# same time would share one socket, and one test's program and screen reader would talk to the
# other's.
#
# The services can outlive the bus: the document portal, which a browser starts where the
# desktop portal is installed, keeps a FUSE mount in the runtime folder. Once the command is done
# the clean-up ends every process started with this runtime folder, unmounts what they left in it
# and removes it. It reports what it could not do, and leaves the exit code the command's.
set -u
runtime=$(mktemp -d)

# The processes whose environment names this runtime folder: the bus's services and all they
# started.
started_here() {
    for environ in /proc/[0-9]*/environ; do
        # A process may end while it is read, or belong to another user.
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$runtime"; then
            pid=${environ#/proc/}
            echo "${pid%/environ}"
        fi
    done
}

clean_up() {
    left=$(started_here)
    if [ -n "$left" ]; then
        # shellcheck disable=SC2086 # one process id a word
        kill $left 2>/dev/null
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            left=$(started_here)
            [ -z "$left" ] && break
            sleep 0.5
        done
        # shellcheck disable=SC2086
        [ -n "$left" ] && kill -KILL $left 2>/dev/null
    fi
    for mount in $(awk -v folder="$runtime/" 'index($2, folder) == 1 { print $2 }' /proc/self/mounts); do
        fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null ||
            umount -l "$mount" 2>/dev/null || echo "own_session_bus.sh: $mount stays mounted" >&2
    done
    rm -rf "$runtime" 2>/dev/null || echo "own_session_bus.sh: $runtime is left behind" >&2
}

status=0
trap 'clean_up' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@" || status=$?
exit "$status"
