# Warnings and sanitizers for every target of ours (never for the system's headers).
add_library(skerrow_options INTERFACE)
target_compile_options(skerrow_options INTERFACE -Wall -Wextra)
if(SKERROW_WERROR)
  target_compile_options(skerrow_options INTERFACE -Werror)
endif()
if(SKERROW_SANITIZE)
  target_compile_options(skerrow_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(skerrow_options INTERFACE -fsanitize=address,undefined)
endif()
