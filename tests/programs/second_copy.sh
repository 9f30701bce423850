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

boxed_refusal 1 "already running on the data folder"

[[ $(md5sum data/*) == "$files" ]] || fail "a second copy changed the folder"
exec {first[1]}>&-
wait "$first_PID" || fail "the first copy ended with $?: $(cat first-err)"
(($(coins) == before + 500)) || fail "the first copy's coins were lost: $(coins), not $((before + 500))"
