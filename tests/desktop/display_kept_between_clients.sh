#!/usr/bin/env bash
# Run inside scripts/with-desktop.sh, where no other client holds the display. A client leaves a property
# on the root window and disconnects; the next client must still reach the display and find it there.
# An X server resets itself when its last client leaves, unless told not to: the property would be gone,
# and a client connecting while the reset runs is dropped before its connection is set up (the program
# then ends at once with "cannot open display").
set -euo pipefail
xprop -root -f ZEPHLORA_DISPLAY_KEPT 8s -set ZEPHLORA_DISPLAY_KEPT kept
shown=$(xprop -root ZEPHLORA_DISPLAY_KEPT 2>&1 || true)
if [ "$shown" != 'ZEPHLORA_DISPLAY_KEPT(STRING) = "kept"' ]; then
  echo "FAILED: the display was reset when its last client left; the next client read: $shown"
  exit 1
fi
echo "the display kept the first client's property for the next client"
