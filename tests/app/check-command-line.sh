#!/usr/bin/env bash
# The real program on the command line: --help and --version answer without a display, a bad
# option is refused with status 2, and with no display at all it says so in one line, with the
# toolkit's own reason, and exits with status 1 instead of aborting.
#   check-command-line.sh SKERROW
set -u
skerrow=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

out=$(nodisplay "$skerrow" --help 2>/dev/null); status=$?
[ $status -eq 0 ] || fail "--help exited with $status"
[[ $out == "Usage: skerrow [PUZZLE]"* ]] || fail "--help printed: $out"

out=$(nodisplay "$skerrow" --version 2>/dev/null); status=$?
[ $status -eq 0 ] || fail "--version exited with $status"
[ "$out" = "Skerrow 2.0.0" ] || fail "--version printed: $out"

err=$(nodisplay "$skerrow" --bogus 2>&1 >/dev/null); status=$?
[ $status -eq 2 ] || fail "--bogus exited with $status"
[[ $err == "skerrow: unknown option '--bogus'"* ]] || fail "--bogus said: $err"

err=$(nodisplay "$skerrow" 2>&1 >/dev/null); status=$?
[ $status -eq 1 ] || fail "without a display it exited with $status"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "without a display it said more than one line: $err"
[[ $err == "skerrow: no display"* ]] || fail "without a display it said: $err"

# With a display that is not there, the toolkit's own reason is in the line.
display=987; while [ -e /tmp/.X11-unix/X$display ]; do display=$((display + 1)); done
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$display "$skerrow" 2>&1 >/dev/null); status=$?
[ $status -eq 1 ] || fail "with no server at :$display it exited with $status"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "with no server at :$display it said more than one line: $err"
[[ $err == "skerrow: no display to open the window on (set DISPLAY or WAYLAND_DISPLAY): could not connect to display :$display"* ]] ||
  fail "with no server at :$display it said: $err"

[ $failures -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
