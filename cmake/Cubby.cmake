# Helpers shared by the build files.

# cubby_layer(NAME DIR... [EXCLUDE DIR...]) makes an OBJECT library from every .cpp below the
# folders, so that a new source file needs no edit here. Object libraries keep every translation
# unit in the final link, which the self-registering components rely on.
function(cubby_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(d IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${x}")
  endforeach()
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/src/empty.cpp)
  endif()
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${CUBBY_WARNINGS})
endfunction()

# cubby_test_dir(DIR) builds every .cpp of tests/DIR into one GoogleTest program.
function(cubby_test_dir dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target test_${dir})
  # Every test program gets the shared harness (resetEngine, stepFrames, the Probe component),
  # compiled once in cubby_test_harness.
  list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/engine/Probe.cpp)
  add_executable(${target} ${srcs} ${ARGN})
  target_link_libraries(${target} PRIVATE cubby_test_harness cubby_all GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(${target} PRIVATE ${CUBBY_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    CUBBY_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}"
    CUBBY_BIN_DIR="${PROJECT_BINARY_DIR}")
  add_dependencies(${target} cubby_content)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/test-cache")
endfunction()
