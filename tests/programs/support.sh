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

# boxed_refusal STATUS MESSAGE: runs the game in a window under the X server, which must show a box with MESSAGE; the
# box is closed with Return, and the game must then end with STATUS, saying MESSAGE on standard error.
boxed_refusal() {
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=no-such-card "$game" --data data </dev/null >out 2>err &
  local process=$! box="" status=0 tries
  # The box is a plain window of the system's, which xwininfo finds by its title where xdotool does not, and which
  # calls itself a dialog, unlike the game's window, which may be up for a while first.
  for ((tries = 0; tries < 600; ++tries)); do
    for box in $(xwininfo -root -tree | awk '/"Wigglor"/ { print $1 }'); do
      xprop -id "$box" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG &&
        xwininfo -id "$box" 2>/dev/null | grep -q IsViewable && break 2
    done
    box=""
    sleep 0.1
  done
  [[ -n $box ]] || fail "no box opened: $(cat err)"
  # A box that is still being drawn may miss the key.
  for ((tries = 0; tries < 10; ++tries)); do
    # The game's window, gone by now, may have held the focus.
    xdotool windowfocus "$box" mousemove --window "$box" 20 20 sleep 0.5 key Return 2>/dev/null || true
    timeout 3 tail --pid="$process" -f /dev/null && break
  done
  kill -0 "$process" 2>/dev/null && fail "the game did not end once its box was closed: $(xwininfo -root -tree | grep Wigglor)"
  wait "$process" || status=$?
  [[ $status == "$1" ]] && grep -q -- "$2" err || fail "the window's game ended with $status: $(cat err)"
}
