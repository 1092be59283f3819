# `make package`: a Debian package of what the install rules put in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkaro)
set(CPACK_PACKAGE_VERSION ${VELKARO_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velkaro developers")
set(CPACK_PACKAGE_CONTACT "The Velkaro developers <team@velkaro.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D driving game of city races, taxi fares and level races")
set(CPACK_PACKAGE_DESCRIPTION
  "Race computer cars through a city, drive taxi fares across town against the clock, or take on twenty level races on four circuits, with a garage of six vehicles to upgrade.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velkaro.invalid/)
# The libraries come from dpkg-shlibdeps; the faces are read from the system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-dejavu-core, fonts-bebas-neue, fonts-lato, fonts-noto-core, fonts-material-design-icons-iconfont")
include(CPack)
