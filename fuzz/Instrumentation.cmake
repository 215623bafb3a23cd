# The fuzz build: every library is instrumented for libFuzzer's coverage and checked by
# AddressSanitizer and UndefinedBehaviorSanitizer, so a fault deep in a reader stops the run on
# the input that caused it. Included before the libraries are declared.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "SNAKELOCKS_BUILD_FUZZ needs clang (libFuzzer); use the fuzz preset")
endif()
set(SNAKELOCKS_FUZZ_SANITIZERS address,undefined)
add_compile_options(-fsanitize=fuzzer-no-link,${SNAKELOCKS_FUZZ_SANITIZERS}
                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=${SNAKELOCKS_FUZZ_SANITIZERS})
