# Installing Skerrow as a desktop program, and its Debian package.
#
# `cmake --install` lays out the program, its desktop entry, its icons and its AppStream metainfo
# under the usual GNUInstallDirs folders; `cpack -G DEB` in the build folder wraps the same files
# into skerrow_<version>_<arch>.deb. Every file name follows the application id, so the desktop,
# the software centre and the window (QGuiApplication::setDesktopFileName) all find each other.

if(NOT TARGET skerrow)
  return()  # built without the window: nothing to install
endif()

include(GNUInstallDirs)

set(_skerrow_pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(_skerrow_pkg_out ${PROJECT_BINARY_DIR}/packaging)

# Values the templates take besides the project's own name, version and description.
string(REGEX REPLACE "/+$" "" SKERROW_HOMEPAGE_BASE "${SKERROW_HOMEPAGE}")
set(SKERROW_SCREENSHOT_URL "${SKERROW_HOMEPAGE_BASE}/docs/screenshot.png")
set(SKERROW_DEVELOPER "The Skerrow developers")
# The types of .skerrow puzzle files and .skerrow-game saved games; their icons are named after
# them, as the desktop looks for them.
set(SKERROW_MIME_TYPE "application/x-skerrow")
string(REPLACE "/" "-" SKERROW_MIME_ICON "${SKERROW_MIME_TYPE}")
set(SKERROW_GAME_MIME_TYPE "application/x-skerrow-game")
string(REPLACE "/" "-" SKERROW_GAME_MIME_ICON "${SKERROW_GAME_MIME_TYPE}")

configure_file(${_skerrow_pkg_src}/skerrow.desktop.in
               ${_skerrow_pkg_out}/${SKERROW_APP_ID}.desktop @ONLY)
configure_file(${_skerrow_pkg_src}/skerrow.metainfo.xml.in
               ${_skerrow_pkg_out}/${SKERROW_APP_ID}.metainfo.xml @ONLY)
configure_file(${_skerrow_pkg_src}/skerrow.mime.xml.in
               ${_skerrow_pkg_out}/${SKERROW_APP_ID}.xml @ONLY)

install(TARGETS skerrow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_skerrow_pkg_out}/${SKERROW_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_skerrow_pkg_out}/${SKERROW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_skerrow_pkg_src}/icons/skerrow.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SKERROW_APP_ID}.svg)
install(FILES ${_skerrow_pkg_out}/${SKERROW_APP_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${_skerrow_pkg_src}/icons/skerrow-puzzle.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME ${SKERROW_MIME_ICON}.svg)
install(FILES ${_skerrow_pkg_src}/icons/skerrow-game.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME ${SKERROW_GAME_MIME_ICON}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/skerrow RENAME copyright)
foreach(_size 48 256)
  install(FILES ${_skerrow_pkg_src}/icons/skerrow-${_size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
          RENAME ${SKERROW_APP_ID}.png)
endforeach()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skerrow)
set(CPACK_PACKAGE_VENDOR "${SKERROW_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${SKERROW_DEVELOPER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SKERROW_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME skerrow)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKERROW_DEVELOPER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SKERROW_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ten ships hide on a 10 x 10 board. The numbers beside the rows and above the
columns tell how many ship parts each line holds, a few parts are given, and
no two ships touch, not even diagonally. Place the whole fleet to solve it.")
# The libraries the program and its modules link come from dpkg-shlibdeps. Qt loads its platform
# plugin (xcb, wayland) and the records module its SQLite driver at run time, where dpkg-shlibdeps
# cannot see them, so those packages are named here; the found dependencies are appended to them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# Qt's own words for the standard buttons in German and French; Skerrow's own are in the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Checks of the installed tree and of the package (tests/package). Both read the build folder's
# install rules; the lock keeps them from installing out of it at the same moment.
if(SKERROW_BUILD_TESTS)
  find_program(SKERROW_BASH bash REQUIRED)
  add_test(NAME package.install
           COMMAND ${SKERROW_BASH} ${PROJECT_SOURCE_DIR}/tests/package/check-install.sh
                   ${PROJECT_BINARY_DIR} ${SKERROW_APP_ID} ${SKERROW_MIME_TYPE} ${SKERROW_GAME_MIME_TYPE})
  add_test(NAME package.deb
           COMMAND ${SKERROW_BASH} ${PROJECT_SOURCE_DIR}/tests/package/check-deb.sh
                   ${PROJECT_BINARY_DIR} ${SKERROW_APP_ID} ${PROJECT_VERSION})
  set_tests_properties(package.install package.deb PROPERTIES
                       LABELS package TIMEOUT 300 RESOURCE_LOCK skerrow_install)
endif()
