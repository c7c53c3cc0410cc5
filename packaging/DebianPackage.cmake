# SPDX-License-Identifier: MIT
# The Debian package, built by CPack:  cmake --build <dir> --target package
# Its version is the project's (the top-level project() call), as --version prints it.
set(SAMPLESIZE_PACKAGE_MAINTAINER "Sample size calculator maintainers <maintainers@samplesize.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME samplesize)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# The long description as dpkg shows it, line by line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "The dialog program samplesize gives the number of subjects to sample in a\n"
    "cross-sectional survey that estimates a prevalence, from the population size,\n"
    "the estimated prevalence, the maximum acceptable error and the design effect.\n"
    "samplesize-calc gives the same numbers on the command line, one at a time or\n"
    "for a whole CSV table. The arithmetic is done in 80-bit extended precision,\n"
    "with every kept value rounded to a six-byte real, in software, so every\n"
    "computer gives the same digits.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SAMPLESIZE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (Qt 6, the C++ run time, libcsv) from the programs' own links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET samplesize)
  # The dialog's faces: Cantarell stands in for "System", Liberation Mono for "Courier New";
  # and Qt's X11 platform plugin, which the Qt libraries only recommend.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-cantarell, fonts-liberation | fonts-liberation2, qt6-qpa-plugins")
endif()

include(CPack)
