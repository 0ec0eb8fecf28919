#!/usr/bin/env bash
# Installs the build into a staging folder and checks that a program there finds each of its
# modules where the installation puts it, and beside it as the build puts it.
# Usage: check-module-installed.sh BUILD_DIR PROBE NAME=FILE...   (NAME as the probe takes it)
set -euo pipefail
build=$1 probe=$2; shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

stage=$(mktemp -d "${TMPDIR:-/tmp}/skerrow-module.XXXXXX")
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 ||
  { cat "$stage/install.log" >&2; fail "cmake --install"; }
cp "$probe" "$stage/root/usr/bin/probe"
mkdir "$stage/build"
cp "$probe" "$stage/build/probe"

for pair in "$@"; do
  name=${pair%%=*} file=${pair#*=}
  modules=$(cd "$stage/root" && find . -name "$file")
  [ "$(wc -l <<<"$modules")" = 1 ] && [ -n "$modules" ] || fail "not one $name module installed: $modules"
  [[ $modules == ./usr/lib*/skerrow/$file ]] || fail "the $name module lies at $modules"

  out=$("$stage/root/usr/bin/probe" "$name") || fail "installed: $out"
  [ "$out" = "loaded: $(readlink -f "$stage/root/${modules#./}")" ] || fail "installed: $out"

  # In a build the module lies beside the program.
  cp "$(dirname "$(readlink -f "$build/src/app/skerrow")")/$file" "$stage/build/"
  out=$("$stage/build/probe" "$name") || fail "beside: $out"
  [ "$out" = "loaded: $(readlink -f "$stage/build/$file")" ] || fail "beside: $out"
  echo "$name module found: ${modules#./}, and beside the program"
done
