# The Debian package: `cpack -G DEB` in a build folder (scripts/package
# makes a Release build without tests and runs it).
#
# Its dependencies on libraries are what dpkg-shlibdeps finds in the
# program; the two named here are what the program loads without linking
# it: Qt's platform plugins (the window cannot open without one) and the
# design's Tahoma font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessarin)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${TESSARIN_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSARIN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TESSARIN_SITE_ADDRESS}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "calculator of wood-concrete blocks for outer walls
Tessarin estimates the materials for the outer walls of a house laid from
wood-concrete (arbolite) blocks: the number of blocks with their weight,
volume and price, the mortar, the courses, the masonry mesh and the load on
the foundation, from the size of the house, its gables, windows and doors.
The window and its report are in Russian.")

# The copyright file is checked as the package ships it: lintian checks its
# format only in source packages.
set(CPACK_TESSARIN_COPYRIGHT "${CMAKE_INSTALL_DATADIR}/doc/tessarin/copyright")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/tests/package/check_dep5.cmake")

include(CPack)
