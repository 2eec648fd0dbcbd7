#!/usr/bin/env bash
# The setup on a Debian 12 machine whose only Node.js is Debian's own (18): it must bring a Node that the
# page tools accept, and the page build, the type check and the page tests must pass. Node 18 comes from
# Debian's packages, unpacked into a scratch folder that stands first in PATH; npm is 9.2.0, the version
# Debian 12 ships, taken from the npm registry (Debian's own npm package pulls in some 450 packages).
# Runs on a copy of the checkout (tracked and new files), so node_modules/ starts empty. Needs root: Debian's
# Node loads some of its built-in modules from /usr/share/nodejs, which a private mount namespace provides.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d -t zephlora-node18.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# Whatever the tools keep in the temporary folder (Node's compile cache among them) goes with the scratch.
mkdir "$scratch/tmp"
export TMPDIR="$scratch/tmp"

debian_node() { apt-cache madison nodejs | awk '$3 ~ /^18\./ { print $3; exit }'; }
version=$(debian_node)
[ -n "$version" ] || { apt-get update -qq -o DPkg::Lock::Timeout=600 && version=$(debian_node); }
[ -n "$version" ] || { echo "Debian's nodejs 18 is not in the package lists" >&2; exit 1; }
(cd "$scratch" && apt-get download -qq "nodejs=$version" "libnode108=$version" \
  node-acorn node-cjs-module-lexer node-undici node-busboy node-xtend 2> /dev/null)
for package in "$scratch"/*.deb; do dpkg-deb -x "$package" "$scratch/root"; done
(cd "$scratch" && npm pack --silent npm@9.2.0 > /dev/null && tar -xzf npm-9.2.0.tgz && mv package npm)
mkdir -p "$scratch/bin"
printf '#!/bin/sh\nexec node "%s/npm/bin/npm-cli.js" "$@"\n' "$scratch" > "$scratch/bin/npm"
printf '#!/bin/sh\nexec node "%s/npm/bin/npx-cli.js" "$@"\n' "$scratch" > "$scratch/bin/npx"
chmod +x "$scratch/bin/npm" "$scratch/bin/npx"

mkdir "$scratch/checkout"
git -C "$source" ls-files -co --exclude-standard -z | tar -C "$source" --null -T - -cf - | tar -C "$scratch/checkout" -xf -

export PATH="$scratch/bin:$scratch/root/usr/bin:$PATH" LD_LIBRARY_PATH="$scratch/root/usr/lib/x86_64-linux-gnu"
export ZEPHLORA_NODE18_ROOT="$scratch/root"
cd "$scratch/checkout"
unshare -m bash -euo pipefail -c '
  mount -t overlay overlay -o "lowerdir=$ZEPHLORA_NODE18_ROOT/usr/share:/usr/share" /usr/share
  echo "node in PATH: $(command -v node) $(node --version), npm $(npm --version)"
  case "$(node --version)" in v18.*) ;; *) echo "expected Debian'\''s Node 18 first in PATH" >&2; exit 1 ;; esac
  if node scripts/check-node.cjs 2> check.txt; then
    echo "the Node check let Node 18 through" >&2
    exit 1
  fi
  grep -q "need Node.js" check.txt
  scripts/setup.sh
  echo "node for npm commands: $(npm exec -- node --version)"
  npm run --silent build
  npm run --silent typecheck
  npm test
'
