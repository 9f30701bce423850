# Sourced by the tests of the built programs. Their one argument is the folder that holds the programs.
# shellcheck shell=bash disable=SC2034
set -euo pipefail

game=$1/wigglor
drive=$1/wigglor-drive
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# ask COMMAND...: the driver's answers, from the saves in ./data.
ask() { printf '%s\n' "$@" | "$drive" --data data; }

# refuses STATUS MESSAGE PROGRAM [OPTIONS]: it must end with that status, saying MESSAGE on standard error only.
refuses() {
  local status=0
  timeout 60 "${@:3}" </dev/null >out 2>err || status=$?
  [[ $status == "$1" && ! -s out ]] && grep -q -- "$2" err && return
  fail "${*:3} ended with $status and said: $(cat out err)"
}
