#!/usr/bin/env bash
# What scripts/check-includes says of includes that run with or against the order of the folders, in a small tree of
# its own. Its one argument is the top of the source tree.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/scripts" "$scratch/tools" "$scratch/tests"
cp "$1/scripts/check-includes" "$scratch/scripts"

# check FILE HEADER [REFUSAL]: a tree whose one include is HEADER, in FILE, must pass, or be refused with REFUSAL.
check() {
  rm -rf "$scratch/src" && mkdir -p "$scratch/$(dirname "$1")"
  echo "#include \"$2\"" >"$scratch/$1"
  local status=0
  "$scratch/scripts/check-includes" 2>"$scratch/said" || status=$?
  if [[ -z ${3:-} ]]; then
    [[ $status == 0 ]] || { echo "FAILED: $1 may include $2, but: $(cat "$scratch/said")" >&2 && exit 1; }
  else
    [[ $status != 0 ]] && grep -qF "$1:1: $2: $3" "$scratch/said" ||
      { echo "FAILED: $1 including $2 ended with $status and said: $(cat "$scratch/said")" >&2 && exit 1; }
  fi
}

check src/engine/ui/button.cpp engine/scene/scene_object.h
check src/engine/loop/main_loop.cpp engine/ui/canvas.h
check src/engine/core/log.cpp engine/app/app.h "engine/app/ comes after engine/core/"
check src/engine/scene/scene_object.cpp engine/physics/collider.h "engine/physics/ comes after engine/scene/"
check src/engine/draw/camera.cpp engine/loop/main_loop.h "engine/loop/ comes after engine/draw/"
check src/engine/net/socket.cpp engine/core/log.h "engine/net has no place in the order of engine/"
check src/framework/save/save_files.cpp engine/loop/main_loop.h
check src/engine/core/log.cpp framework/save/save_files.h "framework/ comes after engine/"

# In the arena, the ways against its order that the game's rules need, and no others.
check src/arena/snake/snake_collider.cpp arena/match/snake_manager.h
check src/arena/field/food_spawner.cpp arena/player/snake_player.h
check src/arena/match/snake_manager.cpp arena/rival/snake_ai.h
check src/arena/snake/steering.cpp arena/rival/snake_ai.h "arena/rival/ comes after arena/snake/"
check src/arena/world/camera_move.cpp arena/field/food.h "arena/field/ comes after arena/world/"
