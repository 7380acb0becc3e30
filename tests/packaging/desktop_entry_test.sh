#!/bin/sh
# Checks the desktop entry against the Desktop Entry rules; any remark, even a hint, fails.
# usage: desktop_entry_test.sh <file.desktop>
set -eu

if ! command -v desktop-file-validate >/dev/null 2>&1; then
    echo "desktop-file-validate is not installed (package desktop-file-utils)"
    exit 77
fi

status=0
remarks=$(desktop-file-validate "$1" 2>&1) || status=$?
if [ "$status" -ne 0 ] || [ -n "$remarks" ]; then
    printf '%s\n' "$remarks"
    echo "FAILED: $1 is not a clean desktop entry"
    exit 1
fi
echo "$1: valid"
