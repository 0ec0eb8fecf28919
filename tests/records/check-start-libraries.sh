#!/usr/bin/env bash
# The program starts without the records: the dynamic loader brings in neither Qt's SQL library
# nor the records module with it, directly or through another library. The module itself needs
# Qt's SQL library, so the check would see it if the program linked either.
# Usage: check-start-libraries.sh PROGRAM MODULE
set -euo pipefail
program=$1 module=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# What the loader brings in with a file: the name of each library, one a line.
loaded() { ldd "$1" | awk '{print $1}'; }

module_loads=$(loaded "$module") || fail "ldd $module"
grep -q '^libQt6Sql\.so' <<<"$module_loads" || fail "the module does not load libQt6Sql: $module_loads"

program_loads=$(loaded "$program") || fail "ldd $program"
grep -q '^libQt6Widgets\.so' <<<"$program_loads" || fail "no libraries read from $program: $program_loads"
if grep -E 'libQt6Sql|skerrow-records|libsqlite' <<<"$program_loads"; then
  fail "the program loads the records at start-up"
fi
echo "the program starts with: $(tr '\n' ' ' <<<"$program_loads")"
