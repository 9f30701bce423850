# Compiler settings, and the functions that declare our libraries and programs.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

option(WIGGLOR_WERROR "Treat warnings as errors" OFF)

# Fused multiply-add would make the same seed play differently from one processor to the next.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno)
if(WIGGLOR_WERROR)
  add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside correct std::string and std::vector code.
  add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-maybe-uninitialized)
endif()
include_directories(src)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(WIGGLOR_SYSTEM_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# wigglor_library(NAME FOLDER DEPENDENCY...): a static library of every source under FOLDER.
function(wigglor_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(name STREQUAL "engine")
    target_precompile_headers(engine PRIVATE ${WIGGLOR_SYSTEM_HEADERS})
  elseif(NOT "platform" IN_LIST ARGV) # SDL's compiler flags do not fit the precompiled header.
    target_precompile_headers(${name} REUSE_FROM engine)
  endif()
endfunction()
