# Two packages of one build.
#
# The portable package: one folder holding the program and every file it finds beside itself (decoder, help
# file, sound), plus a start script, the desktop entry and its icons. `cmake --install` fills such a folder;
# `cpack` packs it into tonewright-VERSION-linux-ARCH.tar.gz.
#
# The Debian package (`cpack -G DEB`): the installed layout under /usr, from the install rules of the
# component "system", which a plain `cmake --install` leaves out.
set(tw_bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

install(TARGETS tonewright utils RUNTIME DESTINATION .)
install(FILES ${tw_bin}/tonewright.chm ${tw_bin}/complete.wav DESTINATION .)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/resources/tonewright.sh DESTINATION .)
install(FILES
    ${PROJECT_SOURCE_DIR}/resources/tonewright.desktop
    ${PROJECT_SOURCE_DIR}/resources/tonewright-64.png
    ${PROJECT_SOURCE_DIR}/resources/tonewright-128.png
  DESTINATION .)

set(tw_system COMPONENT system EXCLUDE_FROM_ALL)
install(TARGETS tonewright RUNTIME DESTINATION ${TW_INSTALL_BINDIR} ${tw_system})
install(TARGETS utils RUNTIME DESTINATION ${TW_INSTALL_HELPERDIR} ${tw_system})
install(FILES ${tw_bin}/tonewright.chm ${tw_bin}/complete.wav DESTINATION ${TW_INSTALL_DATADIR} ${tw_system})
# The desktop entry starts the program in the search path.
install(FILES ${PROJECT_SOURCE_DIR}/resources/tonewright.desktop DESTINATION share/applications ${tw_system})
# What software centres list: summary, description, screenshots, the types it opens.
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.Tonewright.metainfo.xml DESTINATION share/metainfo
  ${tw_system})
foreach(size 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/tonewright-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tonewright.png ${tw_system})
endforeach()
# Debian keeps manual pages and the change log compressed. The shell's redirection needs the folder, which
# Ninja makes for an output but Make does not.
find_program(GZIP gzip REQUIRED)
foreach(page tonewright.1 changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/system/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/system
    COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/resources/debian/${page} > ${CMAKE_BINARY_DIR}/system/${page}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/${page}
    VERBATIM)
endforeach()
add_custom_target(system_pages ALL
  DEPENDS ${CMAKE_BINARY_DIR}/system/tonewright.1.gz ${CMAKE_BINARY_DIR}/system/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/system/tonewright.1.gz DESTINATION share/man/man1 ${tw_system})
install(FILES ${CMAKE_BINARY_DIR}/system/changelog.gz ${PROJECT_SOURCE_DIR}/resources/debian/copyright
  DESTINATION share/doc/tonewright ${tw_system})

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME tonewright)
set(CPACK_PACKAGE_VENDOR Tonewright)
set(CPACK_PACKAGE_CONTACT "Tonewright developers <support@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Converts MP3 files to WAV files in batches")
# The Debian package's long description: lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tonewright decodes a queue of MP3 files into WAV files, one after the other,"
  "with its console decoder built on libmpg123, and shows the progress and the"
  "time left. Files join the queue from dropped files and folders, the file"
  "dialog, M3U and PLS playlists or the clipboard. The queue is saved after"
  "every change, so an interrupted batch goes on at the next start.")
set(CPACK_PACKAGE_FILE_NAME tonewright-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
# The archive unpacks into one folder named like the archive.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window system and sound plugins at run time, and the help window opens libchm on demand: no
# linked library names them, so they are not found from the binaries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own translations put standard buttons and file dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libchm1, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageGenerator.cmake)
include(CPack)
