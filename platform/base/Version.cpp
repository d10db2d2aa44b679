/*
 * Hands out NIMBO_VERSION as a view, so nothing is copied.
 */
#include "platform/base/Version.h"

namespace Nimbo {

std::string_view ApplicationVersion()
{
    return NIMBO_VERSION;
}

} // namespace Nimbo
