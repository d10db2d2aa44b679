/*
 * Drives one curl easy handle through a multi handle of its own, so the transfer advances only
 * inside Poll. Received bytes gather in the body through a callback, and a failure leaves its text
 * in the error. Once the request is done, further polls return at once.
 */
#include "platform/services/HttpRequest.h"

#include <curl/curl.h>

namespace Nimbo {
namespace {

constexpr size_t kMaxBodySize = 1 << 20;

size_t AppendToBody(char* data, size_t size, size_t count, void* target)
{
    // Returning less than was offered makes curl abort the transfer, so a body over 1,048,576
    // bytes ends as a failure. With 1,048,000 bytes held, a block of 1,000 is refused whole, and
    // the earlier bytes stay.
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size * count > kMaxBodySize)
        return 0;
    body.append(data, size * count);
    return size * count;
}

} // namespace

struct HttpRequest::Transfer
{
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
};

HttpRequest::HttpRequest(const std::string& url) : _transfer(std::make_unique<Transfer>())
{
    CURL* easy = _transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendToBody);
    // curl keeps this raw address, so the request must stay where it is while the transfer exists.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
    if (const CURLMcode code = curl_multi_add_handle(_transfer->multi.get(), easy); code != CURLM_OK)
    {
        _error = curl_multi_strerror(code);
        _done = true;
    }
}

HttpRequest::~HttpRequest()
{
    curl_multi_remove_handle(_transfer->multi.get(), _transfer->easy.get());
}

bool HttpRequest::Poll()
{
    if (_done)
        return true;

    int pending = 0;
    if (const CURLMcode code = curl_multi_perform(_transfer->multi.get(), &pending); code != CURLM_OK)
    {
        _error = curl_multi_strerror(code);
        _done = true;
    }
    else if (const CURLMsg* message = curl_multi_info_read(_transfer->multi.get(), &pending))
    {
        // An HTTP status of 400 or above arrives here as an error too, because of
        // CURLOPT_FAILONERROR.
        if (message->data.result != CURLE_OK)
            _error = curl_easy_strerror(message->data.result);
        _done = true;
    }
    return _done;
}

} // namespace Nimbo
