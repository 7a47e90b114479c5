# PELLAMY_SANITIZE builds every target with AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer, stopping at the first error.
# PELLAMY_FUZZ adds the fuzz targets under tests/fuzz; it needs clang, turns
# the sanitizers on, and instruments our code for libFuzzer's coverage.
# Qt and the system libraries stay uninstrumented.
option(PELLAMY_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PELLAMY_FUZZ "Build the fuzz targets with clang's libFuzzer (implies PELLAMY_SANITIZE)" OFF)

if(PELLAMY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PELLAMY_FUZZ needs clang: configure with CXX=clang++")
  endif()
  set(PELLAMY_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(PELLAMY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
