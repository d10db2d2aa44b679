#include "platform/services/UrlOpener.h"

#include "platform/base/Log.h"

#include <SDL.h>

namespace Nimbo {

void UrlOpener::Open(const std::string& url)
{
    if (url.empty())
        return;
    _lastOpened = url;
    // SDL passes the address as one argument of the system's opener, with no shell between.
    if (_mode == Mode::Launch && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Unable to open {}: {}", url, SDL_GetError());
}

} // namespace Nimbo
