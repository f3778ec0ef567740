// test-server [--plain] [--no-properties] [PORT]: serves the sample town on loopback until it is stopped.

#include <charconv>
#include <cstdio>

#include "data/enabled_features.h"
#include "sample_data/catalog.h"
#include "test_server/test_server.h"

namespace {

// Turns the command line into a port and two switches, builds one TestServer from them and steps
// it on this thread until the process is stopped. The port and the cipher choice go in through the
// constructor, while the other settings are written to the server's fields before the first step.
// A bad argument ends the program with 2 and a port it cannot listen on with 1.
constexpr int kStepWaitMs = 10;

// The number has to fill the whole text: "80x" fails because parsing stops before the end, and
// "70000" because it does not fit 16 bits.
bool ParsePort(std::string_view text, std::uint16_t& port)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv)
{
    std::uint16_t port = kSampleLoginPort;
    bool ciphered = true;
    bool propertyLists = true;
    // The first argument is the program's own name. Whatever is not a switch has to be a port, and
    // the last port given wins.
    for (const std::string_view argument : std::span(argv, argc).subspan(1)) {
        if (argument == "--plain") {
            ciphered = false;
        } else if (argument == "--no-properties") {
            propertyLists = false;
        } else if (!ParsePort(argument, port)) {
            std::fprintf(stderr,
                         "usage: test-server [--plain] [--no-properties] [PORT]\n"
                         "  PORT             %d unless given; 0 takes any free port\n"
                         "  --plain          no ciphers, for a client that has EditServer set\n"
                         "  --no-properties  names and equipment information on a click, in place of property lists\n",
                         kSampleLoginPort);
            return 2;
        }
    }

    TestServer server(port, ciphered);
    if (!server.IsListening()) {
        std::fprintf(stderr, "test-server: cannot listen on port %d. Is another server running there?\n", port);
        return 1;
    }
    server.keepsReceived = false;
    if (!propertyLists)
        server.characterListFlags &= ~static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties);
    // Asks the server for its port, since 0 on the command line leaves the choice to the system.
    std::printf("test-server: listening on %s:%d\n", FormatAddress(kLoopbackAddress).c_str(), server.Port());
    std::printf("test-server: log in with the account \"%s\" and the password \"%s\"\n", kTestAccount, kTestPassword);
    // The loop below never returns, so without the flush these lines could stay in the buffer when
    // the output is a pipe.
    std::fflush(stdout);

    for (;;)
        server.Step(kStepWaitMs);
}
