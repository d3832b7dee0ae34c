# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed program: `cpack -G DEB` in the build
# folder makes corvane-chess_<version>_<arch>.deb with what the install
# rules lay out (the program and the engine library side by side, the
# commands in /usr/games, the desktop entry, the metadata, the icons, the
# manual pages and the documents). The libraries it needs come
# from dpkg-shlibdeps; Qt's platform plugins are loaded at run time, so no
# library names them and they are declared here.
set(CPACK_PACKAGE_NAME corvane-chess)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Corvane Chess")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chess against the computer, with an engine of its own")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Corvane Chess is a desktop chess program: one player against its own\n"
       "engine, at ten strength levels, with the board at eight sizes, stepping\n"
       "through the game and playing on from an earlier position, and games\n"
       "saved and loaded.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Corvane Chess developers <maintainers@corvane-chess.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

include(CPack)
