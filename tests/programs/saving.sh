#!/usr/bin/env bash
# The saves survive the process being killed at random moments while it saves, and a disk too full to write on.
# shellcheck source=tests/programs/support.sh
source "$(dirname "$0")/support.sh"

coin=2010101
# coins_in ANSWER: the coins of the save in a `record` answer.
coins_in() { grep -o "itemID\\\\\":$coin,\\\\\"count\\\\\":[0-9]*" <<<"$1" | grep -o '[0-9]*$'; }
saved_coins() {
  local answer
  answer=$(ask record)
  [[ $answer == *'isFirstOpen\":false'* ]] || fail "the save did not load: ${answer:0:300}"
  coins_in "$answer"
}

trap "" PIPE # Writing to a killed game fails instead.
ask "level 3" >/dev/null
kills=${KILLS:-200}
before=$(saved_coins)
for ((kill = 1; kill <= kills; ++kill)); do
  coproc game { exec "$drive" --data data 2>/dev/null; }
  # Copies of the pipes, which outlive the game.
  exec {to}>&"${game[1]}" {from}<&"${game[0]}"
  save() { printf 'give %s 1\nsave\n' "$coin" >&"$to" && read -r _ <&"$from" && read -r _ <&"$from"; }
  finished=0 # saves that have answered
  save && finished=1 # Once the game has started, it is killed at a random moment while it saves.
  { sleep "0.$(printf %03d $((RANDOM % 200)))" && kill -KILL "$game_PID"; } 2>/dev/null &
  killer=$!
  while save; do ((++finished)); done 2>/dev/null
  exec {to}>&- {from}<&-
  wait "$killer" 2>/dev/null || true
  after=$(saved_coins)
  ((after >= before + finished && after <= before + finished + 1)) ||
    fail "kill $kill: $finished saves had finished over $before coins, but the save holds $after"
  before=$after
done

# A disk too full for the next save: the game says so, goes on, and keeps the last save whole.
before=$(saved_coins)
copy=$(md5sum data/SaveData_1*)
answers=$(trap '' XFSZ && ulimit -f 1 && ask "give $coin 5" save "give $coin 1" errors)
[[ $answers == *'"errors":["'* ]] || fail "a failed save was not reported: $answers"
[[ $(sed -n 2p <<<"$answers") == '{"ok":false,"error":"The save failed: '*'File too large"}' ]] ||
  fail "the driver's save did not say that it failed: $answers"
[[ $(grep -c '"ok":true' <<<"$answers") == 3 ]] || fail "the game did not go on: $answers"
[[ $(md5sum data/SaveData_1*) == "$copy" ]] || fail "a failed save changed the files"
[[ $(saved_coins) == "$before" ]] || fail "the last whole save was lost"
