# A target is a folder: every .cpp file below the folder belongs to it.

# Parsing the standard library and GLM would otherwise be most of each file's compile time.
set(NIMBO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(nimbo_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# nimbo_layer(<folder> <arguments of target_link_libraries>) makes the library nimbo_<folder>.
function(nimbo_layer folder)
    add_library(nimbo_${folder} STATIC)
    nimbo_add_sources(nimbo_${folder} ${folder})
    target_link_libraries(nimbo_${folder} ${ARGN})
    target_precompile_headers(nimbo_${folder} PRIVATE ${NIMBO_COMMON_HEADERS})
endfunction()

# nimbo_program(<name> <folder> <libraries>...)
function(nimbo_program name folder)
    add_executable(${name})
    nimbo_add_sources(${name} ${folder})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
