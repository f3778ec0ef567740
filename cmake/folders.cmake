# One folder, one target: every source file below a folder belongs to it, except those of a folder below it that is a
# library of its own (list such folders in KESTRAL_NESTED_LIBRARIES before they are made).

# The target of a folder: `client3d/scene` is client3d_scene.
function(folder_target folder out)
  string(REPLACE "/" "_" target ${folder})
  set(${out} ${target} PARENT_SCOPE)
endfunction()

# The .cpp files of `folder` below the current source folder, without main.cpp and the nested libraries' files.
function(folder_sources folder out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(nested ${KESTRAL_NESTED_LIBRARIES})
    string(FIND "${nested}" "${folder}/" below)
    if(below EQUAL 0)
      list(FILTER sources EXCLUDE REGEX "/${nested}/")
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library of the folder `folder`; its main.cpp is left for add_executable.
# The remaining arguments are the libraries that it stands on.
function(add_folder_library folder)
  folder_target(${folder} name)
  folder_sources(${folder} sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${ARGN})
  if(sources)
    use_precompiled_headers(${name})
  endif()
endfunction()

# Lets the target use the standard headers that compiler.cmake precompiles, when it does. base and its tests are
# compiled without the platform's definitions, so they cannot.
function(use_precompiled_headers target)
  if(KESTRAL_PCH AND NOT target MATCHES "^base(_tests)?$")
    target_precompile_headers(${target} REUSE_FROM precompiled_headers)
  endif()
endfunction()

# Makes the test program `name`_tests of the folder `folder`, which links the library of the same folder, if there is
# one, and the libraries named by the remaining arguments. The tests that match the gtest pattern after WINDOW_TESTS
# open a real window: they are not registered one by one, since a test of their own runs them under xvfb-run.
function(add_folder_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WINDOW_TESTS" "")
  folder_target(${folder} name)
  folder_sources(${folder} sources)
  if(sources)
    add_executable(${name}_tests ${sources})
    if(TARGET ${name})
      target_link_libraries(${name}_tests PRIVATE ${name})
    endif()
    target_link_libraries(${name}_tests PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest_main)
    use_precompiled_headers(${name}_tests)
    set(filter)
    if(arg_WINDOW_TESTS)
      set(filter TEST_FILTER "-${arg_WINDOW_TESTS}")
    endif()
    gtest_discover_tests(${name}_tests ${filter} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
