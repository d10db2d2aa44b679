// How the game asks its host to end the program, as if the window had been closed. A service.
#pragma once

namespace Nimbo {

struct QuitRequest
{
    bool made = false;
};

} // namespace Nimbo
