/*
 * Checks that settings are stored before a change is announced, and how the game decides whether
 * consent rules apply. For the second part a small HTTP server plays the consent host: the
 * settings run their query as a task while the wait condition polls the server between frames.
 * Each query gets a server and settings of its own, so no answer carries over.
 */
#include "game/core/GameSettings.h"

#include "platform/services/Device.h"
#include "platform/services/SettingsStore.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TemporaryFolder.h"

#include <array>
#include <netinet/in.h>
#include <unistd.h>

namespace Nimbo {
namespace {

// Takes one request on the loopback interface. It is polled, like the game, so the test needs no thread.
class ConsentServer
{
public:
    explicit ConsentServer(std::string response) : _response(std::move(response))
    {
        _address.sin_family = AF_INET;
        _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(_address);
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        // The zeroed address asks for port 0, which lets the system choose a free one; getsockname
        // then writes the chosen port into _address for host() to use.
        EXPECT_TRUE(bind(_listener, address, size) == 0 && listen(_listener, 1) == 0 &&
                    getsockname(_listener, address, &size) == 0);
        // Keeps an HTTP client that honours this variable from sending the loopback request to a
        // configured proxy.
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~ConsentServer()
    {
        close(_client);
        close(_listener);
    }

    std::string host() const { return fmt::format("http://127.0.0.1:{}", ntohs(_address.sin_port)); }
    const std::string& request() const { return _request; }

    // With an empty response, the client is left waiting.
    void Poll()
    {
        // The listener does not block, so accept gives -1 until a client connects. The recv below
        // then fails too and the poll ends without effect.
        if (_client < 0)
            _client = accept(_listener, nullptr, nullptr);
        std::array<char, 1024> block{};
        // An accepted socket does not take over the listener's non-blocking mode on Linux, so the
        // flag is needed to keep a poll from stalling the frame.
        const ssize_t count = recv(_client, block.data(), block.size(), MSG_DONTWAIT);
        if (count <= 0)
            return;
        _request.append(block.data(), count);
        // A request may arrive in pieces over several polls. A GET has no body, so the empty line
        // marks its end.
        if (_request.ends_with("\r\n\r\n") && !_response.empty())
        {
            send(_client, _response.data(), _response.size(), MSG_NOSIGNAL);
            // The responses carry no Content-Length, so the client knows the body is complete only
            // when the stream ends.
            shutdown(_client, SHUT_WR);
        }
    }

private:
    std::string _response;
    std::string _request;
    sockaddr_in _address{};
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _client = -1;
};

class GameSettingsTest : public RuntimeTest
{
protected:
    bool DoConsentRulesApply(const std::string& region, ConsentServer* server)
    {
        Runtime::Service<Device>().region = region;
        auto& settings = runtime.MakeAsset<GameSettings>(server != nullptr ? server->host() : "");
        const TaskHandle query = AddObject().Add<Component>().StartTask(settings.FetchData());
        const auto hasEnded = [&] {
            if (server != nullptr)
                server->Poll();
            return !query.isRunning();
        };
        // The limit also has to cover the silent host, where the query must give up by itself.
        EXPECT_TRUE(RunUntil(hasEnded, 6s));
        return settings.isGDRPApplicable();
    }
};

// The listener opens a second store on the same path, so it sees only what has reached the disk;
// -1 would mean that nothing was written. Of the four calls the first and third change nothing,
// which leaves 1 and 0.
TEST_F(GameSettingsTest, OnlyARealChangeIsAnnouncedAndItIsOnDiskByThen)
{
    const TemporaryFolder folder;
    runtime.Provide<SettingsStore>(std::make_shared<SettingsStore>(folder / "settings"));
    GameSettings settings;
    std::vector<int> storedWhenAnnounced;
    settings.onAnalyticsEnabled.Add(
        [&] { storedWhenAnnounced.push_back(SettingsStore(folder / "settings").GetInt("analytics", -1)); });

    for (const bool on : {false, true, true, false})
        settings.SetAnalytics(on);
    EXPECT_THAT(storedWhenAnnounced, testing::ElementsAre(1, 0));

    // With no stored choice the answer depends on the operating system, and the same settings
    // object follows the change.
    EXPECT_FALSE(settings.notifications());
    Runtime::Service<Device>().system = OperatingSystem::Android;
    EXPECT_TRUE(settings.notifications());
}

TEST_F(GameSettingsTest, WithoutAConsentHostTheRegionDecides)
{
    EXPECT_TRUE(DoConsentRulesApply("FR", nullptr));
    EXPECT_FALSE(DoConsentRulesApply("US", nullptr));
}

// In the first two cases the region alone would say the opposite, so the result must come from the
// host. An object without the key counts as a no, whereas text that is not JSON, an error status
// or silence falls back to the region.
TEST_F(GameSettingsTest, TheConsentHostDecidesUnlessItsAnswerIsBadOrNeverComes)
{
    const std::string ok = "HTTP/1.1 200 OK\r\n\r\n";
    const struct
    {
        std::string response;
        const char* region;
        bool applies;
    } cases[] = {
        {ok + R"({"is_request_in_eea_or_unknown": true})", "US", true},
        {ok + R"({"is_request_in_eea_or_unknown": false})", "FR", false},
        {ok + "{}", "FR", false},
        {ok + "<html>", "FR", true},
        {"HTTP/1.1 503 Busy\r\n\r\n{}", "FR", true},
        {"", "FR", true},
    };
    for (const auto& [response, region, applies] : cases)
    {
        SCOPED_TRACE(response);
        ConsentServer server(response);
        EXPECT_EQ(DoConsentRulesApply(region, &server), applies);
        EXPECT_THAT(server.request(), testing::StartsWith("GET /getconfig/pubvendors "));
    }
}

} // namespace
} // namespace Nimbo
