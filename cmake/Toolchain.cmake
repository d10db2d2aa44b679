# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's own string and vector code once it is inlined.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
    # It also mistakes a guard that unlinks itself in its destructor, as in Event::Raise, for a dangling pointer.
    add_compile_options(-Wno-dangling-pointer)
endif()

# Prices and rates depend on exact rounding.
add_compile_options(-ffp-contract=off)

set(NIMBO_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(NIMBO_SANITIZE)
    add_compile_options(-fsanitize=${NIMBO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${NIMBO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings, precompiled headers are cached and checkouts in different folders share results.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
