#!/usr/bin/env bash
# Installs the build into a scratch prefix as `cmake --install build --prefix DIR` does for a player, then:
# the desktop entry passes desktop-file-validate and names the installed executable, the icon and the window
# class; the installed program finds its bridge in DIR/lib/zephlora (its smoke run passes) and its window
# carries the icon (_NET_WM_ICON). A second installation into another prefix from the same build folder
# works beside the first; scripts/uninstall.sh removes each (the first installed first) and leaves neither a
# file nor the lib/zephlora folder behind, nor touches the other prefix.
# Usage: installed_program.sh <build folder>
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
source "$root/tests/support/data_folder.sh"
cd "$root"

fail() {
  echo "FAILED: $1"
  [ -f "$work/stderr" ] && { echo "--- standard error:"; cat "$work/stderr"; }
  exit 1
}

id=$(sed -n 's/.*application_id = "\([^"]*\)".*/\1/p' src/base/application_id.h)
prefix="$work/prefix"
# Installing rewrites the build folder's install manifest: what was there is put back afterwards.
manifest="$build/install_manifest.txt"
if [ -f "$manifest" ]; then
  cp "$manifest" "$work/players-manifest.txt"
  trap 'cp "$work/players-manifest.txt" "$manifest"; cleanup' EXIT
else
  trap 'rm -f "$manifest"; cleanup' EXIT
fi
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }
entry="$prefix/share/applications/$id.desktop"
for file in bin/zephlora lib/zephlora/zephlora-bridge.so "share/applications/$id.desktop" \
            "share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
echo "installed: bin/zephlora, lib/zephlora/zephlora-bridge.so, the entry $id.desktop and the icon $id.svg"

desktop-file-validate "$entry" > "$work/validate.log" 2>&1 || { cat "$work/validate.log"; fail "desktop-file-validate rejects the entry"; }
[ ! -s "$work/validate.log" ] || { cat "$work/validate.log"; fail "desktop-file-validate has remarks"; }
grep -qx "Exec=\"$prefix/bin/zephlora\"" "$entry" || fail "the entry does not start the installed executable"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id"
echo "desktop-file-validate: no remarks; Exec names the installed executable"

npx tsx tests/fixtures/replays.ts "$work/replays" 1 > /dev/null
status=0
ZEPHLORA_DATA="$work/data" timeout 600 "$prefix/bin/zephlora" --native-smoke 2> "$work/stderr" || status=$?
[ "$status" -eq 0 ] || fail "the installed program's smoke run exited with $status"
[ "$(cat "$work/data/smoke-result")" = "passed" ] || fail "the installed program's smoke run did not pass"
wait_for_name_released || fail "the smoke run's instance still holds its bus name"
echo "the installed program's smoke run passed (bridge found in lib/zephlora)"

ZEPHLORA_DATA="$work/data" "$prefix/bin/zephlora" > /dev/null 2> "$work/stderr" &
pid=$!
window=""
for _ in $(seq 1 240); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name '^zephlora$' 2> /dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 "$pid" 2> /dev/null || fail "the installed program ended before showing its window"
  sleep 0.5
done
[ -n "$window" ] || fail "the installed program showed no window"
xprop -id "$window" _NET_WM_ICON > "$work/icon.txt"
grep -q "^_NET_WM_ICON(CARDINAL) = " "$work/icon.txt" || fail "the window has no _NET_WM_ICON: $(head -c 200 "$work/icon.txt")"
# Sizes of the icon (xprop shows the property only up to 128 x 128).
for size in 16 32 48 128; do
  grep -q "Icon ($size x $size)" "$work/icon.txt" || fail "the window's icon has no $size x $size picture"
done
wm_class=$(xprop -id "$window" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
grep -qx "StartupWMClass=$wm_class" "$entry" || fail "the window's class $wm_class is not the entry's StartupWMClass"
echo "the installed program's window carries _NET_WM_ICON and the class $wm_class of the entry"
kill "$pid"
wait "$pid" 2> /dev/null || true
pid=""

other="$work/other-prefix"
cmake --install "$build" --prefix "$other" > "$work/install.log" || { cat "$work/install.log"; fail "the second cmake --install failed"; }
scripts/uninstall.sh "$prefix" > "$work/uninstall.log" || { cat "$work/uninstall.log"; fail "scripts/uninstall.sh failed"; }
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "files left after uninstalling: $left"
[ ! -e "$prefix/lib/zephlora" ] || fail "lib/zephlora is left after uninstalling"
[ -f "$other/bin/zephlora" ] && [ -f "$other/lib/zephlora/zephlora-bridge.so" ] || fail "uninstalling one prefix touched the other"
scripts/uninstall.sh "$other" > "$work/uninstall.log" || { cat "$work/uninstall.log"; fail "scripts/uninstall.sh failed"; }
left=$(find "$other" -type f)
[ -z "$left" ] && [ ! -e "$other/lib/zephlora" ] || fail "left after uninstalling the second prefix: $left"
echo "two prefixes installed from one build and uninstalled with scripts/uninstall.sh: no file and no lib/zephlora left"
