#!/usr/bin/env bash
# Removes zephlora from an installation prefix: scripts/uninstall.sh ~/.local, or for every user
# sudo scripts/uninstall.sh /usr/local. It removes the files an installation puts there (whichever build
# folder installed them) and lib/zephlora once empty.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/uninstall.sh PREFIX" >&2; exit 2; }
cmake -DPREFIX="$(realpath -m "$1")" -P "$(dirname "$0")/../cmake/uninstall.cmake"
