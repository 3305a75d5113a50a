# Read by cpack for each generator: the Debian package installs the component "system" under /usr, the
# archive keeps the portable folder.
if(CPACK_GENERATOR STREQUAL "DEB")
  list(REMOVE_AT CPACK_INSTALL_CMAKE_PROJECTS 2)
  list(INSERT CPACK_INSTALL_CMAKE_PROJECTS 2 system)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
