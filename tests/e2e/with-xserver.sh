#!/usr/bin/env bash
# Runs a command on a fresh dummy X server of the given size and stops the
# server afterwards; exits with the command's status.
#
#   with-xserver.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
size=${1:?usage: with-xserver.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]}
shift
[ $# -gt 0 ] || { echo "usage: with-xserver.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]" >&2; exit 2; }

DISPLAY=$("$here/xserver.sh" start "$size") || exit 1
export DISPLAY
trap '"$here/xserver.sh" stop "$DISPLAY"' EXIT
trap 'exit 130' INT TERM HUP
"$@"
