#!/bin/sh
# Builds what the web edition's tests use: the site, as scripts/web --build writes it into
# build-web/site/, and the page's core built natively to compare it with, in build-web/native/.
set -eu
cd "$(dirname "$0")/../.."
scripts/web --build
cmake -S web -B build-web/native -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-web/native
