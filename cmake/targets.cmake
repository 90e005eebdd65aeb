set(YUNXIU_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# Carries what every target needs, and the precompiled header that they share.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(base STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(base PUBLIC lib::FMT Threads::Threads)
target_precompile_headers(base PRIVATE ${YUNXIU_COMMON_HEADERS})

function(yunxiu_glob result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A library made of every source under FOLDERS of src/.
function(yunxiu_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
  set(allowed ${ARG_FOLDERS})
  foreach(lower IN LISTS ARG_USES)
    get_target_property(lower_allowed ${lower} YUNXIU_MAY_INCLUDE)
    list(APPEND allowed ${lower_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  list(JOIN allowed "|" pattern)
  foreach(folder IN LISTS ARG_FOLDERS)
    set_property(GLOBAL APPEND PROPERTY YUNXIU_LAYER_RULES "${folder}=${pattern}")
  endforeach()

  list(TRANSFORM ARG_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/)
  list(TRANSFORM ARG_LIBRARIES PREPEND lib::)
  yunxiu_glob(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  set_target_properties(${name} PROPERTIES YUNXIU_MAY_INCLUDE "${allowed}")
  target_link_libraries(${name} PUBLIC base ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
  if(ARG_USES)
    target_precompile_headers(${name} REUSE_FROM base)
  endif()
endfunction()

# An executable in bin/, made of SOURCES and every source under FOLDERS. FILE names it where that differs from the target.
function(yunxiu_program name)
  cmake_parse_arguments(ARG "" "FILE" "SOURCES;FOLDERS;USES" ${ARGN})
  if(ARG_FOLDERS)
    yunxiu_glob(sources ${ARG_FOLDERS})
  endif()
  add_executable(${name} ${ARG_SOURCES} ${sources})
  target_link_libraries(${name} PRIVATE base ${ARG_USES})
  if(ARG_FILE)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_FILE})
  endif()
endfunction()
