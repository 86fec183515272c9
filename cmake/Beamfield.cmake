# beamfield_library(name [EXCEPT subfolder] deps...): a library from every .cpp of the folder of
# that name, less the subfolder that is a library of its own.
# Always static, even before a folder has sources, so that arena and maps may link each other.
function(beamfield_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${name}/${arg_EXCEPT}/")
  endif()
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty/${name}.cpp)
    # Written once: rewriting it at every configure would rebuild and relink everything after it.
    if(NOT EXISTS ${sources})
      file(WRITE ${sources} "")
    endif()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS})
endfunction()

# beamfield_tests(folder deps...): one GoogleTest executable per tested folder.
function(beamfield_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE BEAMFIELD_RESOURCES="${CMAKE_SOURCE_DIR}/resources")
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "BEAMFIELD_RESOURCES=${CMAKE_SOURCE_DIR}/resources")
endfunction()
