// The application's version, as set in CMakeLists.txt.
#pragma once

#include <string_view>

namespace Nimbo {

std::string_view ApplicationVersion();

} // namespace Nimbo
