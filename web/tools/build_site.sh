#!/bin/sh
# Builds the web edition into build-web/site/, with what scripts/install-packages web installs:
# the core compiled to WebAssembly, then the page, its script and its worker.
set -eu
cd "$(dirname "$0")/../.."
cmake -S web -B build-web/core -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/web/wasm32-wasi.cmake" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-web/core
web/node_modules/.bin/tsx web/tools/build.ts build-web/core/zorvent_core.wasm build-web/site
