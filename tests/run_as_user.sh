#!/bin/sh
# Runs a command as the unprivileged user nobody when started as root; exits 77 (skipped)
# otherwise, where the command's tests have run directly already.
set -eu
[ "$(id -u)" -eq 0 ] || exit 77
exec setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
