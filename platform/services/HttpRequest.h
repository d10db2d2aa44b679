// An HTTP GET request that never blocks: its owner polls it once a frame.
#pragma once

#include <memory>
#include <string>

namespace Nimbo {

// Destroying a request abandons it, which is how its owner times it out.
class HttpRequest
{
public:
    explicit HttpRequest(const std::string& url);
    ~HttpRequest();

    // Moves the transfer on, and tells whether it has ended.
    bool Poll();

    // Once it has ended: false after a network error or an HTTP error status.
    bool succeeded() const { return _done && _error.empty(); }
    const std::string& body() const { return _body; }
    const std::string& error() const { return _error; }

private:
    struct Transfer;

    bool _done = false;
    std::string _body;
    std::string _error;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace Nimbo
