# The programs look for assets/ and fonts/ beside themselves, in the build folder and when installed.

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
install(DIRECTORY assets DESTINATION .)

file(GLOB_RECURSE installed_fonts /usr/share/fonts/*.ttf /usr/local/share/fonts/*.ttf)
foreach(font Quicksand-Medium.ttf Quicksand-Bold.ttf MaterialIcons-Regular.ttf NotoColorEmoji.ttf)
    set(matches ${installed_fonts})
    list(FILTER matches INCLUDE REGEX "/${font}$")
    if(NOT matches)
        message(FATAL_ERROR "The font ${font} is not installed; scripts/packages.txt names its package.")
    endif()
    list(GET matches 0 path)
    configure_file(${path} ${CMAKE_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()

# The symbol font does not name its characters; the style sheets in its package do.
find_file(SYMBOL_NAMES _variables.scss PATHS /usr/share /usr/local/share
    PATH_SUFFIXES fonts-material-design-icons-iconfont/scss REQUIRED)
file(STRINGS ${SYMBOL_NAMES} symbols REGEX "^[ \t]*\"[a-z0-9_]+\": [0-9a-f]+")
list(TRANSFORM symbols REPLACE "[\t\":,]" "")
list(JOIN symbols "\n" symbols)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fonts/MaterialIcons-Regular.codepoints CONTENT "${symbols}\n")
install(DIRECTORY ${CMAKE_BINARY_DIR}/fonts DESTINATION .)

set_source_files_properties(platform/base/Version.cpp PROPERTIES COMPILE_DEFINITIONS NIMBO_VERSION="${PROJECT_VERSION}")
