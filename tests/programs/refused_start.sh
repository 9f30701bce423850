#!/usr/bin/env bash
# Under a virtual X server: a table that the record cannot be made without, damaged in any way, or an empty save
# password, stops the game at its start with a message that names the file, in a box and on standard error, and the
# saves stand. The log names the row and the column where the damage lies in one.
# shellcheck source=tests/programs/support.sh
source "$(dirname "$0")/support.sh"
unset WAYLAND_DISPLAY
export ASAN_OPTIONS=detect_leaks=0 # The X and graphics libraries leak a little of their own.

ask "level 3" >/dev/null
saves=$(md5sum data/SaveData_1*)
built=$1/content/Data
mkdir tables

# damage KIND TABLE: writes a damaged copy of the table into ./tables.
damage() {
  local file=$built/$2 size
  size=$(stat -c %s "$file")
  case $1 in
    cut) head -c $((size / 2)) "$file" ;;
    noise) printf '\xff\xfe\x07\x80' ;;
    # Row 1's NAME, a text, given as the number 0.
    number) cat "$file" && printf '\x0a\x06\x08\x01\x12\x02\x10\x00' ;;
    twice) cat "$file" "$file" ;;
  esac >"tables/$2"
}

for table in ITEMS SNAKE ACHIEVEMENT STARTERCHALLENGE; do
  for kind in cut noise number twice; do
    damage "$kind" "$table"
    refuses 1 "The game cannot start: the table file Data/$table is missing or cannot be read" \
      "$drive" --data data --tables tables
    [[ $(md5sum data/SaveData_1*) == "$saves" ]] || fail "damaged $table ($kind) changed the saves"
    if [[ $kind == number ]]; then
      grep -q "can not Deserialize file $table DamagedTable: Row 1, column NAME" data/Debug.log ||
        fail "the log does not name the row and column of $table: $(grep Deserialize data/Debug.log)"
    fi
    rm "tables/$table"
  done
done

# The modes' table is read by the hub's cards, not the record: the game goes on without it, as without its file.
damage cut LEVEL_TYPE
answers=$(printf 'wait 3\nerrors\n' | "$drive" --data data --tables tables)
[[ $answers == *'can not Deserialize file LEVEL_TYPE'* ]] || fail "the damaged modes' table was not logged: $answers"
rm tables/LEVEL_TYPE
saves=$(md5sum data/SaveData_1*) # which that run saved

mkdir content
cp -rs "$1/content/." content
rm content/settings.ini
sed 's/^save.password = .*/save.password =/' "$1/content/settings.ini" >content/settings.ini
grep -q '^save.password =$' content/settings.ini || fail "the password setting was not emptied"
refuses 1 "The game cannot start: settings.ini gives save.password no value" "$drive" --data data --content content
[[ $(md5sum data/SaveData_1*) == "$saves" ]] || fail "an empty password changed the saves"

# In a window, a box says so before the game ends. A copy of the game finds only the content beside it.
mkdir copy
cp "$game" copy
cp -rs "$1/content" copy/content
damage cut ITEMS
rm copy/content/Data/ITEMS
cp tables/ITEMS copy/content/Data/ITEMS
game=copy/wigglor
boxed_refusal 1 "The game cannot start: the table file Data/ITEMS is missing or cannot be read"
[[ $(md5sum data/SaveData_1*) == "$saves" ]] || fail "the window's game changed the saves"
