# Sanitizer builds, each in a build folder of its own (`make sanitize`,
# `make fuzz`): the flags reach every target defined after this file.
#
# VELKARO_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer (with
# LeakSanitizer, part of ASan on Linux) over the game and every test suite.
# VELKARO_FUZZ: the same plus libFuzzer's coverage, for the fuzz targets of
# tests/fuzz (clang only).
option(VELKARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELKARO_FUZZ "Build the libFuzzer targets of tests/fuzz (clang)" OFF)

if(VELKARO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VELKARO_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

if(VELKARO_SANITIZE OR VELKARO_FUZZ)
  set(velkaro_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12's vptr check misreads calls through member-function pointers
    # (the reflection's operations) as calls on the wrong type.
    list(APPEND velkaro_sanitizers -fno-sanitize=vptr)
  endif()
  add_compile_options(${velkaro_sanitizers})
  add_link_options(${velkaro_sanitizers})
endif()

if(VELKARO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
