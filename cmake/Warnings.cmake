# Warnings and sanitizers for every target of ours (never for the system's headers).
add_library(skerrow_options INTERFACE)
target_compile_options(skerrow_options INTERFACE -Wall -Wextra)
# GCC 12 at -O3 (a Release build) reports overlapping copies and unset members inside its own
# library's std::string and std::optional once they are inlined into our code, where nothing
# overlaps and nothing is unset. Those two warnings are left to the -O2 builds, which the tests
# build with -Werror.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(skerrow_options INTERFACE $<$<CONFIG:Release>:-Wno-restrict -Wno-maybe-uninitialized>)
endif()
if(SKERROW_WERROR)
  target_compile_options(skerrow_options INTERFACE -Werror)
endif()
if(SKERROW_SANITIZE)
  target_compile_options(skerrow_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(skerrow_options INTERFACE -fsanitize=address,undefined)
endif()
