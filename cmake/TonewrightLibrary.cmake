# Warnings are errors in the project's own checks (scripts/test.sh, the fuzz and benchmark builds), which
# turn this on; a packager's build with another compiler must not stop on a warning that compiler adds.
option(TONEWRIGHT_WERROR "Treat compiler warnings as errors" OFF)

# The rules every target of the calling folder and its subfolders is built by: the warnings (errors with
# TONEWRIGHT_WERROR), and Qt's strict string and container rules (no silent conversions between 8-bit text
# and QString or QUrl, no foreach, QStringBuilder for concatenation); in targets without Qt the latter
# change nothing.
macro(tw_build_rules)
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>)
  if(TONEWRIGHT_WERROR)
    add_compile_options(-Werror)
  endif()
  add_compile_definitions(
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER
    QT_NO_URL_CAST_FROM_STRING QT_NO_FOREACH)
endmacro()

# One static library per source folder, made of the source files its CMakeLists.txt lists.
function(tw_folder_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()
