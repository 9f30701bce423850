#!/usr/bin/env bash
# Under a virtual X server with no sound card: a real click in the real window flips a setting, and SIGTERM saves it.
# shellcheck source=tests/programs/support.sh
source "$(dirname "$0")/support.sh"
unset WAYLAND_DISPLAY
export ASAN_OPTIONS=detect_leaks=0 # The X and graphics libraries leak a little of their own.

vibrates() { ask record | grep 'isVibrate\\":true' >/dev/null; }

# The driver leaves a save that opens on the hub, and tells where the switch is.
place='/Vibration","kind":"control","rect":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\]'
[[ $(ask "level 1" "wait 1" ui) =~ $place ]] || fail "the hub shows no vibration switch"
x=$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2))
y=$((BASH_REMATCH[2] + BASH_REMATCH[4] / 2))
vibrates || fail "vibration is not on at first"

# play_and_click SECONDS: how long the game gets to load.
play_and_click() {
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=no-such-card "$game" --data data 2>err &
  local process=$! window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Wigglor$') || fail "no window opened: $(cat err)"
  sleep "$1"
  xdotool mousemove --window "$window" "$x" "$y" sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 1
  kill -TERM "$process"
  wait "$process" || fail "the game ended with $?: $(cat err)"
  if grep '^error' err; then fail "the game logged errors"; fi
}

# On a busy machine the click may come before the hub does.
for seconds in 2 8 30; do
  play_and_click $seconds
  vibrates || exit 0
done
fail "the click changed nothing"
