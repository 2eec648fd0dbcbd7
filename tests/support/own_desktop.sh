# Sourced first by the end-to-end scripts that start the real program: they run in a desktop session of
# their own (Xvfb, D-Bus, keyring), because the program is single-instance per session, and another test's
# instance on a shared session would take the launch over.
if [ "${ZEPHLORA_OWN_DESKTOP:-}" != "$0" ]; then
  ZEPHLORA_OWN_DESKTOP="$0" exec "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/with-desktop.sh" "$0" "$@"
fi
