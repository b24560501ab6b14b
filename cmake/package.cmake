# SPDX-License-Identifier: MIT
cmake_policy(VERSION 3.25)
# Read by cpack for each package it makes: each kind gets the licence in its
# own form, and every file a fixed time, so that two builds of one commit
# with SOURCE_DATE_EPOCH set give the same bytes.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-files.cmake)
if(CPACK_GENERATOR STREQUAL "DEB")
  # The .deb's own: /usr, with Debian's copyright and changelog.
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
