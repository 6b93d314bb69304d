#!/bin/sh
# Sets up, builds and starts the game in its run folder.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
cd "$top/build/run"
exec ./zarnu "$@"
