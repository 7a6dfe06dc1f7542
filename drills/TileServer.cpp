/*
 * Serves the tiles of `TileBoard` over HTTP and spoils the replies in a chosen way. Each path gets
 * a handler that builds its reply when the request comes, so `setFault` also changes paths
 * registered earlier. `mutex_` guards the fault and the random generator that the handlers share.
 */
#include "drills/TileServer.h"

#include <algorithm>

#include "base/Text.h"
#include "drills/TileBoard.h"

namespace LUM::drill {
namespace {

using test::Reply;

constexpr int kUnavailable = 503;
constexpr std::size_t kTrickleBytes = 4096;
constexpr std::chrono::milliseconds kTricklePause{40};
constexpr std::size_t kGarbageBytes = 2000;

// Registration and counting both use this path, so they match exactly. The board's URL prefix has
// to end in "/t/" to reach it.
std::string pathOf(int tile, int version) {
    return "/t/" + TileBoard::nameOf(tile, version);
}

}  // namespace

// Both ends are included. The handlers keep `this`, so the object must stay in place as long as
// they can be called.
void TileServer::serveVersions(int first, int last) {
    for (int version = first; version <= last; ++version) {
        for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
            server_.serve(pathOf(tile, version),
                          [this, tile, version](const std::string&) { return replyFor(tile, version); });
        }
    }
}

void TileServer::setFault(ServerFault fault) {
    const std::lock_guard lock(mutex_);
    fault_ = fault;
}

int TileServer::requestCountOf(int tile, int version) const {
    const std::vector<std::string> requests = server_.requests();
    return static_cast<int>(std::count(requests.begin(), requests.end(), pathOf(tile, version)));
}

// Holds the lock until the reply is built, so a change of fault applies to whole replies only.
Reply TileServer::replyFor(int tile, int version) {
    const std::lock_guard lock(mutex_);
    const std::string png = TileBoard::pngOf(tile, version);
    switch (fault_) {
        case ServerFault::None: return Reply::ok(png);
        case ServerFault::Failure: return Reply::status(kUnavailable);
        case ServerFault::CutOff:
            // The header promises the full size but half the bytes follow, so the length gives the
            // cut away. `TruncatedPng` instead passes the half as a complete body, and only its
            // contents show that the end is missing.
            return {formatString("HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n", png.size()) +
                        png.substr(0, png.size() / 2),
                    Reply::Ending::Close,
                    {}};
        case ServerFault::Silence: return Reply::hang();
        case ServerFault::SlowBytes: return Reply::trickle(Reply::ok(png), kTrickleBytes, kTricklePause);
        case ServerFault::Garbage: {
            std::string garbage(kGarbageBytes, '\0');
            for (char& byte : garbage) byte = static_cast<char>(random_());
            return Reply::ok(garbage);
        }
        case ServerFault::TruncatedPng: return Reply::ok(png.substr(0, png.size() / 2));
        case ServerFault::WrongSize: return Reply::ok(TileBoard::oddSizedPngOf(tile, version));
    }
    // Each case returns, so only a value outside the enumerators gets here.
    return Reply::status(kUnavailable);
}

}  // namespace LUM::drill
