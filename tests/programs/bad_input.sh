#!/usr/bin/env bash
# What the game and the driver do with bad options, bad commands and missing things.
# shellcheck source=tests/programs/support.sh
source "$(dirname "$0")/support.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch # Hides a Wayland desktop, too.

for options in --bogus --data "--data data stray"; do
  read -ra words <<<"$options"
  refuses 2 usage: "$game" "${words[@]}"
  refuses 2 usage: "$drive" "${words[@]}"
done
refuses 2 "--data is required" "$drive"
for option in --seed=one --now=2027-02-30 --now=2027-01-04T10:00+01:00 --size=1280 --size=0x720 --zone=Nowhere/Land --tables=nowhere --content=nowhere; do
  refuses 2 "${option%=*} lacks" "$drive" --data data "${option%=*}" "${option#*=}"
done
refuses 1 "no display" "$game" --data data

# Each line gets one answer that says what is wrong, none runs for hours, and a bad one does not end the run.
bad=(dance "" "wait 1e9" "wait 1e13" "level 2147483647" "raise 99999" "monkey -5" "press 1 9999 0" "give 2010101 nan"
  'wait 1\0 cut short' 'tap Home\x1b')
answers=$(printf '%b\n' "${bad[@]}" "wait 0.1" | timeout 60 "$drive" --data data)
refused=$(grep -c '^{"ok":false,"error":"..*"}$' <<<"$answers")
[[ $refused == "${#bad[@]}" && $(tail -n 1 <<<"$answers") == '{"ok":true}' ]] || fail "the driver answered $answers"
[[ $(grep -c 'control byte 0x' <<<"$answers") == 2 ]] || fail "a control byte was not named in $answers"
[[ -n $(compgen -G "data/SaveData*") ]] || fail "the end of the driver's input did not save the game"

# A relaunch that logs errors has failed, though the hub comes up.
mkdir tables
head -c 100 "$1/content/Data/LEVEL_TYPE" >tables/LEVEL_TYPE
answer=$(echo "level 5" | timeout 60 "$drive" --data data --tables tables)
[[ $answer == '{"ok":false,"error":"The relaunch failed: '*'LEVEL_TYPE'* ]] || fail "a failed relaunch answered $answer"

# The programs look for their content beside themselves, so copies of them find only what we put there.
mkdir copy
cp "$game" "$drive" copy
for program in copy/*; do refuses 1 "copy/content is missing" "$program" --data data; done

cp -rs "$1/content" copy/content
rm copy/content/fonts/LeagueSpartan-Bold.otf
for program in copy/wigglor*; do refuses 1 LeagueSpartan-Bold.otf "$program" --data data; done

cp "$1"/content/fonts/LeagueSpartan-Bold.otf copy/content/fonts
rm copy/content/audio/music.wav copy/content/Atlas/Kit/logo.*.png
drive=copy/wigglor-drive
errors=$(ask "shot first.png" "wait 3" "shot second.png" errors | tail -n 1)
for missing in music logo; do
  [[ $(tr , '\n' <<<"$errors" | grep -c $missing) == 1 ]] || fail "$missing is not reported once in $errors"
done
[[ -s second.png ]] || fail "a missing sprite stopped the drawing"
