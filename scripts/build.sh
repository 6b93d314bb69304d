#!/bin/sh
# Installs what is missing and builds the game, its data and its tests into build/.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZARNU_CMAKE_FLAGS:-} >/dev/null
cmake --build "$top/build" -j "$jobs"
