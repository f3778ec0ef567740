# Language level, warnings, sanitizers and the optional build accelerators.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -Werror -ffunction-sections)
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

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Page-aligned segments: this mold can leave the page before the writable data unmapped, and such a program
  # fails to load ("cannot apply additional memory protection after relocation").
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
