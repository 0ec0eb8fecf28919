#!/usr/bin/env bash
# Runs a test in a mount namespace of its own, so that a file system it mounts (a small tmpfs to
# fill up) is its own and goes with it: as root with `unshare -m`, else as a user with
# `unshare -rm` where user namespaces are allowed. Where neither works, the test runs as it is and
# says which cases it skipped.
#   in-own-mounts.sh TEST [ARGUMENTS...]
if unshare -m true 2>/dev/null; then
  exec unshare -m "$@"
elif unshare -rm true 2>/dev/null; then
  exec unshare -rm "$@"
fi
echo "in-own-mounts: no mount namespace can be made here; the test runs in the usual one" >&2
exec "$@"
