#!/usr/bin/env bash
# What scripts/check-includes says of includes that run with or against the order of the folders, in a small tree of
# its own. Its one argument is the top of the source tree.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/scripts"
cp "$1/scripts/check-includes" "$scratch/scripts"

# judge FILE LINE WHAT [REFUSAL]: a tree whose one line is LINE, in FILE, must pass, or be refused for WHAT with REFUSAL.
judge() {
  rm -rf "$scratch/src" "$scratch/tools" "$scratch/tests"
  mkdir -p "$scratch/tools" "$scratch/tests" "$scratch/$(dirname "$1")"
  echo "$2" >"$scratch/$1"
  local status=0
  "$scratch/scripts/check-includes" 2>"$scratch/said" || status=$?
  if [[ -z ${4:-} ]]; then
    [[ $status == 0 ]] || { echo "FAILED: $1 may hold $2, but: $(cat "$scratch/said")" >&2 && exit 1; }
  else
    [[ $status != 0 ]] && grep -qF "$1:1: $3: $4" "$scratch/said" ||
      { echo "FAILED: $1 holding $2 ended with $status and said: $(cat "$scratch/said")" >&2 && exit 1; }
  fi
}

# check FILE HEADER [REFUSAL]: a tree whose one include is HEADER, in FILE.
check() { judge "$1" "#include \"$2\"" "$2" "${3:-}"; }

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

# Of the game, only platform/ opens files or does more with <filesystem> than name a path; the programs may.
check src/framework/log/file_logger.h fstream "only platform/ may include it"
check src/engine/core/log.cpp cstdio "only platform/ may include it"
check src/platform/disk_files.cpp fstream
check tools/drive.cpp fstream
check tests/support/temporary_folder.cpp cstdio
judge src/engine/app/files.h "#include <filesystem>" filesystem
judge src/engine/app/app.h "std::filesystem::path dataFolder;" std::filesystem::path
judge src/framework/save/save_files.cpp "return std::filesystem::exists(path);" std::filesystem::exists \
  "only platform/ may reach the disk"
judge src/framework/save/save_files.cpp "namespace fs = std::filesystem;" "namespace fs = std::filesystem" \
  "only platform/ may reach the disk"
judge src/platform/disk_files.cpp "std::filesystem::remove(path);" std::filesystem::remove
judge tools/drive.cpp "return std::filesystem::absolute(text);" std::filesystem::absolute

# Nor by the ways that need no header of their own, outside platform/: a <filesystem> call found on a path without its
# namespace, the C library's file calls, fmt's files, the shell, and a stream on a file descriptor.
for call in "remove(path)" "if (exists (path))" "std::remove(name.c_str())" "std::rename(from, to)"; do
  use=${call#if (}
  use=${use%%(*}
  judge src/framework/save/save_files.cpp "$call;" "${use% }" "only platform/ may reach the disk"
  judge src/platform/disk_files.cpp "$call;"
done
judge src/framework/save/save_files.cpp "auto file = fmt::output_file(name);" fmt::output_file \
  "only platform/ may reach the disk"
judge src/framework/log/file_logger.cpp "std::system(command);" std::system "only platform/ may reach the shell"
check src/framework/log/file_logger.cpp fmt/os.h "only platform/ may include it"
check src/framework/log/file_logger.cpp ext/stdio_filebuf.h "only platform/ may include it"
check src/platform/disk_files.cpp ext/stdio_filebuf.h
# What only looks like them.
judge src/engine/core/list.h "std::erase(items, item); items.remove(item); Remove(item); Exists(item);"
judge src/engine/core/list.h "const auto end = std::remove(begin(), this->end(), item);"
judge src/engine/core/list.h "return fileExists(name) || m_map->exists(name) || std::ranges::remove(*this, item);"
