#include "drills/TileServer.h"

#include "base/Text.h"
#include "drills/TileBoard.h"
#include "support/stage/TestImages.h"

namespace LUM::drill {
namespace {

using test::Reply;

constexpr int kUnavailable = 503;
constexpr std::size_t kTrickleBytes = 4096;
constexpr std::chrono::milliseconds kTricklePause{40};
constexpr std::size_t kGarbageBytes = 2000;
constexpr int kWrongPixels = 150;

}  // namespace

void TileServer::serveVersions(int first, int last) {
    for (int version = first; version <= last; ++version) {
        for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
            server_.serve("/t/" + TileBoard::nameOf(tile, version),
                          [this, tile, version](const std::string&) { return replyFor(tile, version); });
        }
    }
}

void TileServer::setFault(ServerFault fault) {
    const std::lock_guard lock(mutex_);
    fault_ = fault;
}

Reply TileServer::replyFor(int tile, int version) {
    const std::lock_guard lock(mutex_);
    const std::string png = TileBoard::pngOf(tile, version);
    switch (fault_) {
        case ServerFault::None: return Reply::ok(png);
        case ServerFault::Failure: return Reply::status(kUnavailable);
        case ServerFault::CutOff:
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
        case ServerFault::WrongSize:
            return Reply::ok(test::pngOf(test::plainImage(kWrongPixels, kWrongPixels, stage::color::kMagenta)));
    }
    return Reply::status(kUnavailable);
}

}  // namespace LUM::drill
