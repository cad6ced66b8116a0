#!/usr/bin/env bash
# Sets up, builds and starts the program in the folder it was started from,
# where its PostScript files and saved pictures then go.
set -euo pipefail
here=$(pwd)
root="$(cd "$(dirname "$0")/.." && pwd)"
(cd "$root" && scripts/setup.sh build)
cd "$here"
exec "$root/build/ui/plexa" "$@"
