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
set -eu
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
status=0
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@" || status=$?
exit "$status"
