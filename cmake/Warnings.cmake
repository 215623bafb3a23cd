# Every target of the project builds with the same strict warnings.
function(snakelocks_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # GCC 12 reports false -Wrestrict overlaps inside std::string at -O3 (GCC bug 105329). The
  # asan preset also turns off -Wmaybe-uninitialized: sanitizer instrumentation makes GCC see
  # uninitialised reads inside std::variant that cannot happen.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
