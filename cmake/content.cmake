# Turns the sources in content/ into the files the game loads, in content/ beside the programs.

set(WIGGLOR_CONTENT ${CMAKE_SOURCE_DIR}/content)
set(WIGGLOR_CONTENT_OUT ${CMAKE_BINARY_DIR}/content)
add_custom_target(content ALL)

foreach(name settings.ini ATTSettings.ini)
  configure_file(${WIGGLOR_CONTENT}/${name} ${WIGGLOR_CONTENT_OUT}/${name} COPYONLY)
endforeach()

file(GLOB synthesiser CONFIGURE_DEPENDS tools/content/sound/*.cpp)
add_library(synthesiser STATIC ${synthesiser})
target_include_directories(synthesiser PUBLIC tools/content)
target_compile_options(synthesiser PRIVATE -O2)
add_executable(wigglor-sound tools/content/sound_compiler.cpp)
target_link_libraries(wigglor-sound PRIVATE synthesiser)

file(GLOB recipes CONFIGURE_DEPENDS ${WIGGLOR_CONTENT}/sound/*.sound)
file(MAKE_DIRECTORY ${WIGGLOR_CONTENT_OUT}/audio)
foreach(recipe ${recipes})
  cmake_path(GET recipe STEM name)
  set(clip ${WIGGLOR_CONTENT_OUT}/audio/${name}.wav)
  add_custom_command(OUTPUT ${clip} COMMAND wigglor-sound ${recipe} ${clip} DEPENDS wigglor-sound ${recipe}
                     COMMENT "Synthesising ${name}")
  list(APPEND clips ${clip})
  string(APPEND clipNames "${name}\n")
endforeach()
file(CONFIGURE OUTPUT ${WIGGLOR_CONTENT_OUT}/audio/index.txt CONTENT "${clipNames}")
add_custom_target(clips DEPENDS ${clips})
add_dependencies(content clips)
