# dg_add_library(NAME DIR [PUBLIC deps...] [PRIVATE deps...])
# One static library from every .cpp in DIR (below src/). Headers are included as
# "platform/core/game_object.h", "match/game_manager.h", ...
function(dg_add_library name dir)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  if(NOT sources)
    # A subsystem not written yet: an empty library keeps the link lines the same.
    set(sources ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${sources} "// ${dir} has no sources yet\n")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# dg_test_folder(FOLDER LIBS...): the tests below tests/FOLDER link LIBS. All test folders go into
# one binary, drawguess_tests, registered with ctest by dg_finish_tests().
function(dg_test_folder folder)
  if(DG_TEST_ONLY AND NOT folder IN_LIST DG_TEST_ONLY)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY DG_TEST_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY DG_TEST_LIBS ${ARGN})
endfunction()

function(dg_finish_tests)
  get_property(sources GLOBAL PROPERTY DG_TEST_SOURCES)
  get_property(libs GLOBAL PROPERTY DG_TEST_LIBS)
  if(NOT sources)
    return()
  endif()
  list(REMOVE_DUPLICATES libs)
  add_executable(drawguess_tests ${sources} ${CMAKE_SOURCE_DIR}/tests/test_main.cpp)
  target_include_directories(drawguess_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(drawguess_tests PRIVATE ${libs} GTest::gtest GTest::gmock)
  # Tests that run the whole program (the kill test) find it and its data here.
  if(TARGET drawguess)
    add_dependencies(drawguess_tests drawguess)
    target_compile_definitions(drawguess_tests PRIVATE DG_GAME_BINARY="$<TARGET_FILE:drawguess>"
                                                       DG_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  endif()
  include(GoogleTest)
  gtest_discover_tests(drawguess_tests
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen")
endfunction()
