#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace LUM::test {

class SelfSignedCertificate;

/// What a `LoopbackServer` does about a request.
struct Reply {
    enum class Ending { Close, KeepAlive, Hang, Repeat };

    static Reply ok(const std::string& body) { return status(200, body); }
    static Reply status(int code, const std::string& body = {});
    static Reply redirect(const std::string& location);
    /// Sends nothing until the client gives up.
    static Reply hang() { return {{}, Ending::Hang, {}}; }
    /// Sends a body that never ends.
    static Reply endless();
    /// Sends `reply` a few bytes at a time, with a pause before each.
    static Reply trickle(Reply reply, std::size_t bytes, std::chrono::milliseconds pause);

    /// Sent as they are, the status line and the headers included.
    std::string bytes;
    Ending ending = Ending::Close;
    /// With `Ending::Repeat`: what is sent over and over after them.
    std::string refrain;
    /// How many bytes go at a time; 0 for all at once.
    std::size_t trickleBytes = 0;
    std::chrono::milliseconds tricklePause{};
};

/// A real HTTP server on 127.0.0.1, on a free port, for as long as it lives. A path that it does not know gets 404.
class LoopbackServer {
public:
    /// Called on a thread of the server, with the path and the query.
    using Handler = std::function<Reply(const std::string& target)>;

    /// With a certificate, which must outlive it, it speaks https.
    explicit LoopbackServer(const SelfSignedCertificate* certificate = nullptr);
    ~LoopbackServer();

    /// `path` begins with "/".
    std::string url(const std::string& path = "/") const;

    void serve(const std::string& path, Reply reply);
    void serve(const std::string& path, Handler handler);
    /// Answers the paths that have no handler with the files below a folder.
    void serveFolder(const std::string& folder);

    /// The path and query of every request so far, oldest first.
    std::vector<std::string> requests() const;
    int connectionsAccepted() const;

    /// Blocks until this many requests have come in all. False if that takes too long.
    bool waitForRequests(std::size_t count) const;
    /// Blocks until every reply has ended; one that hangs or is endless ends when its client goes.
    bool waitUntilIdle() const;

private:
    class Connection;

    void acceptConnections();
    void converse(Connection& connection);
    Reply beginReply(const std::string& target);
    void endReply();

    const SelfSignedCertificate* const certificate_;
    const int listener_;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Handler> handlers_;
    std::string folder_;
    std::vector<std::string> requests_;
    int connectionsAccepted_ = 0;
    int openReplies_ = 0;

    /// The acceptor's own while it runs.
    std::list<Connection> connections_;
    std::thread acceptor_;
};

}  // namespace LUM::test
