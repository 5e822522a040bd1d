# The Debian package: cpack -G DEB in a build folder (scripts/package.sh) makes
# maze-suite_<version>_<arch>.deb of everything the install puts down.
set(MAZE_PACKAGE_MAINTAINER "Maze suite maintainers <maze-suite@example.org>"
    CACHE STRING "The package's Maintainer field")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME maze-suite)
set(CPACK_PACKAGE_VENDOR "Maze suite maintainers")
set(CPACK_PACKAGE_CONTACT "${MAZE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build, solve, exchange and print rectangular mazes")
# The extended description, wrapped into the control file's lines.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Three small desktop programs build rectangular mazes, draw them, show the way"
  "between two corners and exchange them through one shared maze file: mazeloom"
  "(randomised Prim and Kruskal), delvemaze (a randomised depth-first walk) and"
  "rowmaze (a modified Eller's method). mazelab plays every algorithm step by"
  "step, forward and back, with distance maps and figures. mazekit runs the same"
  "algorithms on the command line and prints sheets of mazes with their answer"
  "key as PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_MAZE_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStrip.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAZE_PACKAGE_MAINTAINER}")
# Not games: nothing here is played, the windows show how four methods build a
# maze and find its way, and mazekit prints maze worksheets with their answers;
# so the programs stay in /usr/bin, on everyone's PATH, root's included.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, found by dpkg-shlibdeps with their versions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Russian for the print and file dialogs of the windows.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-translations-l10n)

include(CPack)
