#!/usr/bin/env bash
# Builds the Debian package from the package preset (Release, the programs
# only) with Debian's hardened build flags: build-package/maze-suite_<version>_<arch>.deb.
# Checks that it holds exactly the files the install puts down, that
# lintian --pedantic finds no error or warning in it, and that hardening-check
# passes every program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-package"

"$root/scripts/install-deps.sh" lintian devscripts

# dpkg-buildflags, run from the source folder so that its -ffile-prefix-map
# maps that folder; the optimisation level comes from it too, not from Release.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flag() { (cd "$root" && dpkg-buildflags --get "$1"); }
"$root/scripts/build.sh" package -DCMAKE_CXX_FLAGS="$(flag CPPFLAGS) $(flag CXXFLAGS)" \
  -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)"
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

# Every program as the package holds it has every protection, but one that
# cannot show on Debian 12: control flow protection (-fcf-protection) is
# compiled in, but glibc's start files carry no CET mark, so the linker drops it
# from every program.
mkdir "$tree/deb"
dpkg-deb --extract "$deb" "$tree/deb"
bin="$tree/deb/usr/bin"
hardening-check --nocfprotection "$bin/mazeloom" "$bin/delvemaze" "$bin/rowmaze" "$bin/mazelab" "$bin/mazekit"

# lintian prints its tags one a line, "E:", "W:", "I:", "P:" for error,
# warning, information and pedantic; the first two fail the package.
report=$(lintian --pedantic --display-info "$deb")
[ -z "$report" ] || echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then
  echo "package.sh: lintian finds errors or warnings in $deb (see above)" >&2
  exit 1
fi

dpkg-deb --field "$deb" Package Version Architecture Maintainer Depends Section
echo "$deb"
