// The names of classes, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Nimbo {

// Without namespaces or template arguments, as in "Tanker".
std::string TypeName(const std::type_info& type);

// The name of the object's most derived class.
template <class T>
std::string TypeName(const T& object)
{
    return TypeName(typeid(object));
}

} // namespace Nimbo
