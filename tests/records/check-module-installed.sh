#!/usr/bin/env bash
# Installs the build into a staging folder and checks that a program there finds the records
# module where the installation puts it, and beside it as the build puts it.
# Usage: check-module-installed.sh BUILD_DIR PROBE
set -euo pipefail
build=$1 probe=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

stage=$(mktemp -d "${TMPDIR:-/tmp}/skerrow-module.XXXXXX")
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 ||
  { cat "$stage/install.log" >&2; fail "cmake --install"; }
modules=$(cd "$stage/root" && find . -name 'libskerrow-records.so')
[ "$(wc -l <<<"$modules")" = 1 ] && [ -n "$modules" ] || fail "not one records module installed: $modules"
[[ $modules == ./usr/lib*/skerrow/libskerrow-records.so ]] || fail "the module lies at $modules"

cp "$probe" "$stage/root/usr/bin/probe"
out=$("$stage/root/usr/bin/probe") || fail "installed: $out"
[ "$out" = "loaded: $(readlink -f "$stage/root/${modules#./}")" ] || fail "installed: $out"

# In a build the module lies beside the program.
mkdir "$stage/build"
cp "$probe" "$stage/build/probe"
cp "$(dirname "$(readlink -f "$build/src/app/skerrow")")/libskerrow-records.so" "$stage/build/"
out=$("$stage/build/probe") || fail "beside: $out"
[ "$out" = "loaded: $(readlink -f "$stage/build/libskerrow-records.so")" ] || fail "beside: $out"
echo "module found: ${modules#./}, and beside the program"
