# The rules every target of the calling folder and its subfolders is built by: warnings are errors, and
# Qt's strict string and container rules (no silent conversions between 8-bit text and QString or QUrl, no
# foreach, QStringBuilder for concatenation); in targets without Qt the latter change nothing.
macro(tw_build_rules)
  add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wshadow $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>)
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
