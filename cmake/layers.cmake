set(STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <set> <source_location> <span> <string> <string_view> <unordered_map>
    <unordered_set> <utility> <variant> <vector>)

# Fails the build when an include runs against the order of layers.
add_custom_target(check_layers ALL
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/check_layers.py ${CMAKE_SOURCE_DIR}/src)

# Writes the tables of controllers and practice features from the marks in their files, and the
# catalogues of events and messages. Fails the build on a mark that the order lists lack or a
# listed class with no mark. A table that has not changed is left alone, so nothing is rebuilt.
set(REGISTERED ${CMAKE_BINARY_DIR}/registered)
set(REGISTERED_app ${REGISTERED}/app/controller_table.cpp ${REGISTERED}/app/event_catalogue.cpp)
set(REGISTERED_practice ${REGISTERED}/practice/feature_table.cpp)
set(REGISTERED_tests ${REGISTERED}/tests/all_messages.cpp)
add_custom_target(register_features ALL
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/register_features.py
            ${CMAKE_SOURCE_DIR}/src ${REGISTERED}
    BYPRODUCTS ${REGISTERED_app} ${REGISTERED_practice} ${REGISTERED_tests})

# add_layer(NAME [HOT] [ON layer] [WRAPS library...] [PRECOMPILE header...]) makes a library of
# src/NAME. A HOT layer holds the inner loops and is optimised in every build, to keep the tests
# quick. PRECOMPILE names headers of src/ that the layer's files nearly all read and that seldom
# change: they are parsed once for the layer, beside the standard headers.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "HOT" "ON" "WRAPS;PRECOMPILE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${layer_ON})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${REGISTERED_${name}})
  if(REGISTERED_${name})
    add_dependencies(${name} register_features)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_ON} PRIVATE ${layer_WRAPS})
  # CMake rewrites the layer's prefix header with an old modification time when the list changes,
  # so Ninja would keep the stale precompiled header. Naming the list in the command line makes a
  # changed list rebuild the layer. The list is named before it becomes absolute paths, so two
  # checkouts of one tree compile with the same command line and share a compiler cache.
  string(MD5 precompiled "${STANDARD_HEADERS};${layer_PRECOMPILE}")
  target_compile_definitions(${name} PRIVATE CORVANTH_PRECOMPILED=${precompiled})
  list(TRANSFORM layer_PRECOMPILE PREPEND ${CMAKE_SOURCE_DIR}/src/)
  target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS} ${layer_PRECOMPILE})
  if(layer_HOT)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()

function(add_program name main)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${main})
    return()
  endif()
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} check_layers)
endfunction()
