# The portable package: one folder holding the program and every file it finds beside itself (decoder, help
# file, sound), plus a start script, the desktop entry and its icons. `cmake --install` fills such a folder;
# `cpack` packs it into tonewright-VERSION-linux-ARCH.tar.gz.
set(tw_bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

install(TARGETS tonewright utils RUNTIME DESTINATION .)
install(FILES ${tw_bin}/tonewright.chm ${tw_bin}/complete.wav DESTINATION .)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/resources/tonewright.sh DESTINATION .)
install(FILES
    ${PROJECT_SOURCE_DIR}/resources/tonewright.desktop
    ${PROJECT_SOURCE_DIR}/resources/tonewright-64.png
    ${PROJECT_SOURCE_DIR}/resources/tonewright-128.png
  DESTINATION .)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME tonewright)
set(CPACK_PACKAGE_VENDOR Tonewright)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Converts MP3 files to WAV files in batches")
set(CPACK_PACKAGE_FILE_NAME tonewright-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
# The archive unpacks into one folder named like the archive.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
