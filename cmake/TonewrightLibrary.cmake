# The warnings every build of our code treats as errors.
macro(tw_warnings)
  add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wshadow $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>)
endmacro()

# One static library per source folder, made of the source files its CMakeLists.txt lists.
function(tw_folder_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  tw_strict_qt(${name})
endfunction()

# Qt's strict string and container rules: no silent conversions between 8-bit text and QString or QUrl, no
# foreach, QStringBuilder for concatenation. Every C++ target gets them, tests and tools too; in the ones
# without Qt they change nothing.
function(tw_strict_qt target)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER
    QT_NO_URL_CAST_FROM_STRING QT_NO_FOREACH)
endfunction()
