#!/bin/sh
# Checks the AppStream file offline; any remark short of a pedantic one fails.
# usage: metainfo_test.sh <file.metainfo.xml>
set -eu

if ! command -v appstreamcli >/dev/null 2>&1; then
    echo "appstreamcli is not installed (package appstream)"
    exit 77
fi

appstreamcli validate --no-net --strict --pedantic --explain "$1"
