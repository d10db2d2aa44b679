/*
 * Turns a type's mangled name into a short readable one, without namespaces or template arguments.
 */
#include "platform/base/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Nimbo {

std::string TypeName(const std::type_info& type)
{
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));

    std::string_view name = readable ? readable.get() : type.name();
    // Arguments go first, as they may contain "::" too: Nimbo::Handle<Nimbo::Ray> must give
    // Handle, not "Ray>".
    name = name.substr(0, name.find('<'));
    const std::size_t scope = name.rfind("::");
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

} // namespace Nimbo
