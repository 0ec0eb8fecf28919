#!/usr/bin/env bash
# The program starts without its modules: the dynamic loader brings in none of them with it, nor
# the library of Qt's that each needs (Qt's SQL library for the records, Qt Print Support for
# printing, Qt Network for the hand-over to a running window), nor SQLite, directly or through
# another library. Each module is checked to load its
# library, so the check would see it if the program linked either.
# Usage: check-start-libraries.sh PROGRAM MODULE=LIBRARY...   (LIBRARY: a library's file name)
set -euo pipefail
program=$1; shift
fail() { echo "FAIL: $*" >&2; exit 1; }
[ $# -gt 0 ] || fail "no modules named"

# What the loader brings in with a file: the name of each library, one a line.
loaded() { ldd "$1" | awk '{print $1}'; }

program_loads=$(loaded "$program") || fail "ldd $program"
grep -q '^libQt6Widgets\.so' <<<"$program_loads" || fail "no libraries read from $program: $program_loads"
if grep -E '^libsqlite' <<<"$program_loads"; then
  fail "the program loads SQLite at start-up"
fi
for pair in "$@"; do
  module=${pair%%=*} library=${pair#*=}
  module_loads=$(loaded "$module") || fail "ldd $module"
  grep -qF "$library" <<<"$module_loads" || fail "$(basename "$module") does not load $library: $module_loads"
  if grep -F -e "$library" -e "$(basename "$module")" <<<"$program_loads"; then
    fail "the program loads $(basename "$module") or $library at start-up"
  fi
done
echo "the program starts with: $(tr '\n' ' ' <<<"$program_loads")"
