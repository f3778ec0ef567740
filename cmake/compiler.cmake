# Language level, warnings, sanitizers and the optional build accelerators.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -ffunction-sections)
# A player's build only warns, so that a newer compiler's new warning does not keep the game from building; ./check and
# .ci/run turn this on.
option(KESTRAL_WERROR "Treat warnings as errors" OFF)
if(KESTRAL_WERROR)
  add_compile_options(-Werror)
endif()
add_link_options(-Wl,--gc-sections)

# Leaving fields out of a designated initializer is how we ask for their defaults.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 sees overlapping copies in ordinary std::string concatenation (GCC bug 105329).
  add_compile_options(-Wno-restrict)
endif()

set(KESTRAL_SANITIZERS "" CACHE STRING "Value for -fsanitize=")
if(KESTRAL_SANITIZERS)
  add_compile_options(-fsanitize=${KESTRAL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KESTRAL_SANITIZERS})
endif()

option(KESTRAL_FUZZING "Build the fuzzers; needs clang" OFF)
if(KESTRAL_FUZZING)
  # These checks cost the most to compile and to run, and the preset `sanitize` has them.
  add_compile_options(-fno-sanitize=alignment,object-size,pointer-overflow,function)
  # g++ is the judge of warnings. The libraries that we use define a macro that the precompiled header has too.
  add_compile_options(-Wno-error -Wno-macro-redefined)
endif()

# The standard headers that nearly every file includes, compiled once for all the libraries and tests of a folder (see
# folders.cmake). The fuzzers' build has its own, since its libraries differ in their options.
option(KESTRAL_PCH "Precompile the standard headers" ON)
if(KESTRAL_FUZZING)
  set(KESTRAL_PCH OFF)
endif()
if(KESTRAL_PCH)
  add_library(precompiled_headers STATIC ${CMAKE_CURRENT_LIST_DIR}/precompiled_headers.cpp)
  target_precompile_headers(precompiled_headers PRIVATE <algorithm> <array> <cstdint> <deque> <functional> <map>
                            <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Through a precompiled header, g++ 12 reports the string copies of GCC bug 105329 against the standard library's
    # own lines too.
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow)
  endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # A precompiled header's macros and time stamps would otherwise make ccache compile every file that uses it.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
endif()

# A player's machine may have no mold, and the system's linker refuses a function that two libraries define, where
# mold lets one of them win; the sanitizer build links as the player's machine does, so that CI finds such a function.
option(KESTRAL_MOLD "Link with mold when it is installed" ON)
if(KESTRAL_MOLD)
  find_program(MOLD mold)
endif()
if(KESTRAL_MOLD AND MOLD)
  # Page-aligned segments: this mold can leave the page before the writable data unmapped, and such a program
  # fails to load ("cannot apply additional memory protection after relocation").
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
