#!/usr/bin/env bash
# Under a virtual X server: a second copy of the game on a folder that one already plays on, started from the desktop
# or headless, says that the game is running there, writes nothing and ends with an error, and the first one's saves
# stand.
# shellcheck source=tests/programs/support.sh
source "$(dirname "$0")/support.sh"
unset WAYLAND_DISPLAY
export ASAN_OPTIONS=detect_leaks=0 # The X and graphics libraries leak a little of their own.

coin=2010101
coins() { ask record | grep -o "itemID\\\\\":$coin,\\\\\"count\\\\\":[0-9]*" | grep -o '[0-9]*$'; }
ask "level 3" >/dev/null
before=$(coins)

coproc first { exec "$drive" --data data 2>first-err; }
printf 'give %s 500\nsave\n' "$coin" >&"${first[1]}"
read -r _ <&"${first[0]}" && read -r _ <&"${first[0]}" || fail "the first copy did not save: $(cat first-err)"
files=$(md5sum data/*)

refuses 1 "already running on the data folder" "$drive" --data data

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=no-such-card "$game" --data data </dev/null >out 2>err &
second=$!
# The box is a plain window of the system's, which xwininfo finds by its title where xdotool does not.
find_box() { xwininfo -root -tree | grep -o '0x[0-9a-f]* "Wigglor"' | cut -d' ' -f1; }
for ((tries = 0; tries < 600; ++tries)); do
  box=$(find_box) && [[ -n $box ]] && break
  sleep 0.1
done
[[ -n $box ]] || fail "no message box opened: $(cat err)"
xdotool mousemove --window "$box" 20 20 sleep 0.5 key Return
status=0
timeout 30 tail --pid="$second" -f /dev/null || fail "the second window's copy did not end once its box was closed"
wait "$second" || status=$?
[[ $status == 1 ]] && grep -q "already running on the data folder" err || fail "the window's copy ended with $status: $(cat err)"

[[ $(md5sum data/*) == "$files" ]] || fail "a second copy changed the folder"
exec {first[1]}>&-
wait "$first_PID" || fail "the first copy ended with $?: $(cat first-err)"
(($(coins) == before + 500)) || fail "the first copy's coins were lost: $(coins), not $((before + 500))"
