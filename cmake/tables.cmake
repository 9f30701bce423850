# Encodes content/tables/NAME.txtpb into the table file Data/NAME, by a schema derived from the records in src/data.

find_program(PROTOC protoc REQUIRED)

add_executable(wigglor-table-schema EXCLUDE_FROM_ALL tools/content/table_schema.cpp)

set(schema ${WIGGLOR_CONTENT_OUT}/tables.proto)
add_custom_command(OUTPUT ${schema} COMMAND wigglor-table-schema > ${schema} DEPENDS wigglor-table-schema
                   COMMENT "Deriving the table schema")

file(GLOB table_sources CONFIGURE_DEPENDS ${WIGGLOR_CONTENT}/tables/*.txtpb)
file(MAKE_DIRECTORY ${WIGGLOR_CONTENT_OUT}/Data)
foreach(source ${table_sources})
  cmake_path(GET source STEM name)
  set(table ${WIGGLOR_CONTENT_OUT}/Data/${name})
  add_custom_command(OUTPUT ${table}
                     COMMAND ${PROTOC} --encode=${name} -I ${WIGGLOR_CONTENT_OUT} ${schema} < ${source} > ${table}
                     DEPENDS ${schema} ${source} COMMENT "Encoding the table ${name}")
  list(APPEND table_files ${table})
endforeach()
wigglor_content(tables ${table_files})
