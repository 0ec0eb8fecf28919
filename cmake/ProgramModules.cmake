# The program's modules: shared libraries of its own that the program loads with QPluginLoader at
# their first use, so that what they need (Qt's SQL library for the records, Qt Print Support for
# printing, Qt Network for the hand-over to a running window) does not load while the window
# starts up. The loader is src/modules/ProgramModule.h.
#
# A module lies beside the program in a build and in the program's library folder installed; the
# program finds it from its own folder. Its plugin id carries the program's version, so that a
# module of another build is refused.
include(GNUInstallDirs)

set(SKERROW_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/skerrow)
file(RELATIVE_PATH SKERROW_MODULE_FROM_BIN "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${SKERROW_MODULE_DIR}")
# Where the build puts the program, and the modules beside it.
set(SKERROW_MODULE_BUILD_DIR ${PROJECT_BINARY_DIR}/src/app)

# skerrow_module_face(FACE MACRO NAME): what links FACE, the interface target the program and a
# module share, gets the module's plugin id "<app id>.NAME/<version>" as the macro MACRO.
function(skerrow_module_face face macro name)
  target_compile_definitions(${face} INTERFACE ${macro}="${SKERROW_APP_ID}.${name}/${PROJECT_VERSION}")
endfunction()

# skerrow_add_module(TARGET FILE_NAME SOURCES...): the module libFILE_NAME.so, built beside the
# program and installed in its library folder.
function(skerrow_add_module target file_name)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    AUTOMOC ON
    OUTPUT_NAME ${file_name}
    LIBRARY_OUTPUT_DIRECTORY ${SKERROW_MODULE_BUILD_DIR})
  install(TARGETS ${target} LIBRARY DESTINATION ${SKERROW_MODULE_DIR})
endfunction()

# skerrow_module_user(USER MODULE MACRO): USER, a library of the program, loads MODULE, whose
# file name it gets as the macro MACRO; a program built with USER gets MODULE built too.
function(skerrow_module_user user module macro)
  target_compile_definitions(${user} PRIVATE ${macro}="$<TARGET_FILE_NAME:${module}>")
  target_link_libraries(${user} PUBLIC skerrow_modules)
  add_dependencies(${user} ${module})
endfunction()

# skerrow_module_test(TEST MODULE [MACRO]): the test TEST loads MODULE as the build made it: its
# path as the macro MACRO when given, and SKERROW_MODULE_FOLDER, the folder to look in first
# (SetModuleFolder), either way.
function(skerrow_module_test test module)
  if(ARGC GREATER 2)
    target_compile_definitions(${test} PRIVATE ${ARGV2}="$<TARGET_FILE:${module}>")
  endif()
  target_compile_definitions(${test} PRIVATE SKERROW_MODULE_FOLDER="$<TARGET_FILE_DIR:${module}>")
  add_dependencies(${test} ${module})
endfunction()
