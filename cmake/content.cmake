# Assembles content/ beside bin/: pictures are rendered, tables compiled and everything else linked as it is.
set(content_source ${PROJECT_SOURCE_DIR}/content)
set(content_output ${CMAKE_BINARY_DIR}/content)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(MAKE_DIRECTORY ${content_output})
file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/*)
list(REMOVE_ITEM folders art tables)
foreach(folder IN LISTS folders)
  file(RELATIVE_PATH target ${content_output} ${content_source}/${folder})
  file(CREATE_LINK ${target} ${content_output}/${folder} SYMBOLIC)
endforeach()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${content_source}/art ${content_source}/art/*.svg)
set(shared_definitions ${drawings})
list(FILTER shared_definitions INCLUDE REGEX "(^|/)_defs\\.svg$")
list(FILTER drawings EXCLUDE REGEX "(^|/)_defs\\.svg$")
set(content_files)
foreach(drawing IN LISTS drawings)
  # A drawing may use the definitions of every _defs.svg in its own folder and the folders above it.
  set(definitions)
  foreach(shared IN LISTS shared_definitions)
    string(REGEX REPLACE "_defs\\.svg$" "" folder ${shared})
    string(FIND ${drawing} "${folder}" at)
    if(at EQUAL 0)
      list(APPEND definitions ${content_source}/art/${shared})
    endif()
  endforeach()
  string(REGEX REPLACE "\\.svg$" ".png" picture ${content_output}/art/${drawing})
  add_custom_command(
    OUTPUT ${picture}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/render-art ${content_source}/art/${drawing} ${picture} ${definitions}
    DEPENDS ${content_source}/art/${drawing} ${definitions} ${PROJECT_SOURCE_DIR}/scripts/render-art
    COMMENT "Painting ${drawing}")
  list(APPEND content_files ${picture})
endforeach()

# A picture whose drawing is gone must not keep answering to its key.
file(GLOB_RECURSE stale ${content_output}/art/*.png)
list(REMOVE_ITEM stale ${content_files} "")
if(stale)
  file(REMOVE ${stale})
endif()

# The compiler walks the folder itself. The list of its files is an input too, so that removing one compiles again.
file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS ${content_source}/tables/*.yaml)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/table_sources.txt CONTENT "${table_sources}")
set(compiled_tables ${content_output}/tables/tabtoyData.bytes)
add_custom_command(
  OUTPUT ${compiled_tables}
  COMMAND tables ${content_source}/tables ${compiled_tables}
  DEPENDS tables ${table_sources} ${CMAKE_BINARY_DIR}/table_sources.txt ${content_source}/text/name_words.txt
  COMMENT "Compiling the tables")
list(APPEND content_files ${compiled_tables})

add_custom_target(content ALL DEPENDS ${content_files})
add_dependencies(yunxiu content)
