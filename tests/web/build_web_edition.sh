#!/bin/sh
# Builds what the web edition's tests use: the site, as scripts/web --build writes it into
# build-web/site/, and the page's core built natively to compare it with, in build-web/native/.
# Installs nothing: scripts/test has had scripts/install-packages install what it needs.
set -eu
cd "$(dirname "$0")/../.."
web/tools/build_site.sh
cmake -S web -B build-web/native -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-web/native
