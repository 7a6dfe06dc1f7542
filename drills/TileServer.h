#pragma once

#include <mutex>
#include <random>
#include <string>

#include "support/stage/LoopbackServer.h"

namespace LUM::drill {

enum class ServerFault {
    None,
    Failure,       ///< 503
    CutOff,        ///< Closes the connection halfway through the body.
    Silence,       ///< Sends nothing.
    SlowBytes,     ///< Sends the right image, a little at a time.
    Garbage,       ///< Random bytes.
    TruncatedPng,  ///< The first half of the right image.
    WrongSize,     ///< The tile's odd-sized image of that version, which is no fault once it is drawn over its cell.
};

/// Serves the versions of a `TileBoard`, or a fault in their place.
class TileServer {
public:
    /// Where the board's tiles are.
    std::string urlPrefix() const { return server_.url("/t/"); }

    /// Serves the tiles of these versions, `last` included.
    void serveVersions(int first, int last);
    void setFault(ServerFault fault);
    /// How many times that tile of that version has been asked for.
    int requestCountOf(int tile, int version) const;

private:
    test::Reply replyFor(int tile, int version);

    test::LoopbackServer server_;
    std::mutex mutex_;
    ServerFault fault_ = ServerFault::None;
    std::minstd_rand random_;
};

}  // namespace LUM::drill
