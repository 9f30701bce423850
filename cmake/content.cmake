# Turns the sources in content/ into the files the game loads, in content/ beside the programs.

set(WIGGLOR_CONTENT ${CMAKE_SOURCE_DIR}/content)
set(WIGGLOR_CONTENT_OUT ${CMAKE_BINARY_DIR}/content)
set(WIGGLOR_PREBUILT_CONTENT "" CACHE PATH "The content folder of another build, to copy in place of making it again")

if(WIGGLOR_PREBUILT_CONTENT)
  add_custom_target(content ALL ${CMAKE_COMMAND} -E copy_directory ${WIGGLOR_PREBUILT_CONTENT} ${WIGGLOR_CONTENT_OUT})
else()
  add_custom_target(content ALL)
endif()

# wigglor_content(NAME FILE...): a target for one kind of content.
function(wigglor_content name)
  add_custom_target(${name} DEPENDS ${ARGN})
  if(NOT WIGGLOR_PREBUILT_CONTENT)
    add_dependencies(content ${name})
  endif()
endfunction()

foreach(name settings.ini ATTSettings.ini)
  configure_file(${WIGGLOR_CONTENT}/${name} ${WIGGLOR_CONTENT_OUT}/${name} COPYONLY)
endforeach()

file(GLOB synthesiser CONFIGURE_DEPENDS tools/content/sound/*.cpp)
add_library(synthesiser STATIC ${synthesiser})
target_include_directories(synthesiser PUBLIC tools/content)
target_compile_options(synthesiser PRIVATE -O2)
add_executable(wigglor-sound EXCLUDE_FROM_ALL tools/content/sound_compiler.cpp)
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
wigglor_content(clips ${clips})

find_package(PNG REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_executable(wigglor-atlas EXCLUDE_FROM_ALL tools/content/atlas_compiler.cpp tools/content/atlas_picture.cpp)
target_link_libraries(wigglor-atlas PRIVATE PNG::PNG)
target_compile_options(wigglor-atlas PRIVATE -O2 -fno-sanitize=all)

# Each folder of content/art is an atlas: its sprites' pictures, and an index of their lines.
file(GLOB drawings CONFIGURE_DEPENDS ${WIGGLOR_CONTENT}/art/*/*.svg)
foreach(drawing ${drawings})
  cmake_path(GET drawing STEM LAST_ONLY name)
  cmake_path(GET drawing PARENT_PATH folder)
  cmake_path(GET folder FILENAME atlas)
  set(out ${WIGGLOR_CONTENT_OUT}/Atlas/${atlas})
  add_custom_command(OUTPUT ${out}/${name}.txt COMMAND wigglor-atlas ${drawing} ${out} DEPENDS wigglor-atlas ${drawing}
                     COMMENT "Drawing ${atlas}/${name}" VERBATIM)
  list(APPEND atlases ${atlas})
  list(APPEND linesOf${atlas} ${out}/${name}.txt)
endforeach()
list(REMOVE_DUPLICATES atlases)
foreach(atlas ${atlases})
  set(index ${WIGGLOR_CONTENT_OUT}/Atlas/${atlas}/index.txt)
  add_custom_command(OUTPUT ${index} COMMAND ${CMAKE_COMMAND} -E cat ${linesOf${atlas}} > ${index}
                     DEPENDS ${linesOf${atlas}} COMMENT "Indexing ${atlas}" VERBATIM)
  list(APPEND indexes ${index})
endforeach()
wigglor_content(atlases ${indexes})

find_file(WIGGLOR_MAIN_FONT LeagueSpartan-Bold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(WIGGLOR_FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
file(COPY ${WIGGLOR_MAIN_FONT} ${WIGGLOR_FALLBACK_FONT} DESTINATION ${WIGGLOR_CONTENT_OUT}/fonts FOLLOW_SYMLINK_CHAIN)
