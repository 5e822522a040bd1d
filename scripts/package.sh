#!/usr/bin/env bash
# Builds the Debian package from the package preset (Release, the programs
# only): build-package/maze-suite_<version>_<arch>.deb, and checks that it holds
# exactly the files the install puts down.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-package"

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" package
rm -f "$dir"/maze-suite_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/maze-suite_*.deb)

# The package's files against the install tree it was made from.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
DESTDIR="$tree" cmake --install "$dir" --prefix /usr >/dev/null
if ! diff <(cd "$tree" && find . ! -type d | sort) \
          <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort); then
  echo "package.sh: $deb does not hold what the install puts down (see above)" >&2
  exit 1
fi

dpkg-deb --field "$deb" Package Version Architecture Maintainer Depends
echo "$deb"
