/*
 * Answers HTTP or HTTPS requests from real sockets, so that client code can be tested against
 * slow, hanging, endless or broken-off replies. One thread accepts clients, and each client gets a
 * Connection with its own thread, which alternates between reading a request and sending the reply
 * chosen for it. Handlers, the request log and the count of open replies are shared under one
 * mutex, and a condition variable wakes tests that wait for them. Shutdown goes from the listener
 * to the acceptor and then to the connections, so no thread outlives the state it uses.
 */
#include "support/stage/LoopbackServer.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Text.h"
#include "stage/services/Files.h"
#include "support/stage/Jobs.h"
#include "support/stage/SelfSignedCertificate.h"

namespace LUM::test {
namespace {

constexpr std::size_t kChunkBytes = 16384;

// "/a%20b" becomes "/a b". A '%' with fewer than two characters after it stays as it is, and so
// does a '+'.
std::string unescape(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size()) {
            plain += static_cast<char>(std::strtol(text.substr(at + 1, 2).c_str(), nullptr, 16));
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

Reply replyFromFolder(const std::string& folder, const std::string& path) {
    // The path is already unescaped here, so dots written as %2e are checked as dots. The test for
    // an empty path comes before substr(1), which would throw on one.
    const bool isThere = !folder.empty() && !path.empty() && stage::staysInsideFolder(path.substr(1)) &&
                         stage::fileExists(folder + path);
    const auto bytes = isThere ? stage::readFile(folder + path) : std::nullopt;
    return bytes ? Reply::ok(*bytes) : Reply::status(404);
}

}  // namespace

Reply Reply::status(int code, const std::string& body) {
    // The length tells the client where the body ends, which lets the connection stay open. The
    // body is appended, not formatted, so zero bytes in it survive.
    return {formatString("HTTP/1.1 %d Reply\r\nContent-Length: %zu\r\n\r\n", code, body.size()) + body,
            Ending::KeepAlive,
            {}};
}

Reply Reply::redirect(const std::string& location) {
    return {"HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + location + "\r\n\r\n", Ending::KeepAlive, {}};
}

Reply Reply::endless() {
    // Without a Content-Length the client has to read on until the connection closes.
    return {"HTTP/1.1 200 OK\r\n\r\n", Ending::Repeat, std::string(kChunkBytes, 'x')};
}

// Only sets the pace; the ending stays that of the given reply. A reply of 100 bytes sent 30 at a
// time takes four sends, the last of 10.
Reply Reply::trickle(Reply reply, std::size_t bytes, std::chrono::milliseconds pause) {
    reply.trickleBytes = bytes;
    reply.tricklePause = pause;
    return reply;
}

/// One client, and the thread that talks to it.
class LoopbackServer::Connection {
public:
    Connection(LoopbackServer& server, int socket) : socket_(socket) {
        if (server.certificate_) {
            tls_.reset(SSL_new(server.certificate_->serverContext()));
            SSL_set_fd(tls_.get(), socket_);
            // Only the role is set here. The handshake takes place in the first SSL_read, on the
            // connection's own thread, so a slow client does not hold up the acceptor.
            SSL_set_accept_state(tls_.get());
        }
        // Started last, since the thread uses the socket and the TLS state at once. It keeps
        // `this`, so a Connection must not move, which a std::list guarantees.
        thread_ = std::thread([this, &server] {
            server.converse(*this);
            // Tells the client that the reply is over but keeps the descriptor, whose number could
            // otherwise be reused before the destructor shuts it down again.
            shutdown(socket_, SHUT_RDWR);
            ended_ = true;
        });
    }

    ~Connection() {
        // Wakes the thread from a blocking read or write. The join has to precede the close, so
        // that the thread never touches a closed descriptor.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    bool hasEnded() const { return ended_; }

    /// The target of the next request; nothing once the client has gone.
    std::optional<std::string> nextRequest() {
        // Everything read is searched again each time, so a blank line split over two reads is
        // found. Bytes after it are dropped with this string: clients must send no body and wait
        // for a reply before asking again.
        std::string head;
        while (head.find("\r\n\r\n") == std::string::npos) {
            char bytes[kChunkBytes];
            const long count = tls_ ? SSL_read(tls_.get(), bytes, sizeof bytes) : read(socket_, bytes, sizeof bytes);
            if (count <= 0) return std::nullopt;
            head.append(bytes, count);
        }
        std::string method, target;
        std::istringstream(head) >> method >> target;
        return target;
    }

    /// True if another request may follow.
    bool send(const Reply& reply) {
        // Repeat writes until a write fails, and Hang swallows further requests, unrecorded, until
        // the client leaves. Both therefore end up disconnected and return false.
        bool connected = reply.trickleBytes ? trickle(reply) : send(reply.bytes);
        while (connected && reply.ending == Reply::Ending::Repeat) connected = send(reply.refrain);
        while (connected && reply.ending == Reply::Ending::Hang) connected = nextRequest().has_value();
        return connected && reply.ending == Reply::Ending::KeepAlive;
    }

private:
    bool trickle(const Reply& reply) {
        std::string_view rest = reply.bytes;
        bool connected = true;
        while (connected && !rest.empty()) {
            std::this_thread::sleep_for(reply.tricklePause);
            connected = send(rest.substr(0, reply.trickleBytes));
            // Removing more than is left would be undefined, hence the minimum for the last piece.
            rest.remove_prefix(std::min(reply.trickleBytes, rest.size()));
        }
        return connected;
    }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const long count = tls_ ? SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()))
                                    : write(socket_, bytes.data(), bytes.size());
            if (count <= 0) return false;
            // A write may take only part of the bytes; the loop sends the rest.
            bytes.remove_prefix(count);
        }
        return true;
    }

    const int socket_;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls_{nullptr, SSL_free};
    std::atomic<bool> ended_{false};
    std::thread thread_;
};

LoopbackServer::LoopbackServer(const SelfSignedCertificate* certificate)
    : certificate_(certificate), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is left at 0, so the system picks a free one and getsockname reads it back. A
    // failed socket() is noticed here too, because bind rejects its descriptor.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptConnections(); });
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept fail, which ends the acceptor. Only after its join may this thread
    // touch the connections, and clearing them joins their threads while the mutex and the
    // handlers still exist.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    connections_.clear();
    close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return formatString("%s://127.0.0.1:%d", certificate_ ? "https" : "http", port_) + path;
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    serve(path, [reply = std::move(reply)](const std::string&) { return reply; });
}

// Replaces an earlier handler for the path. Paths are looked up unescaped and without their query,
// so register "/a b", not "/a%20b".
void LoopbackServer::serve(const std::string& path, Handler handler) {
    const std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

void LoopbackServer::serveFolder(const std::string& folder) {
    const std::lock_guard lock(mutex_);
    folder_ = folder;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackServer::connectionsAccepted() const {
    const std::lock_guard lock(mutex_);
    return connectionsAccepted_;
}

bool LoopbackServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return requests_.size() >= count; });
}

// Also true before the first request has come in, so a test that expects one calls waitForRequests
// first.
bool LoopbackServer::waitUntilIdle() const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return openReplies_ == 0; });
}

void LoopbackServer::acceptConnections() {
    // The connections' threads inherit this, so a client that goes away is a failed write and not a signal.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    for (;;) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // These errors concern a single attempt. Any other one, such as that from the listener's
        // shutdown, ends the loop.
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        if (socket < 0) return;
        // Removing a connection joins its thread, which has nothing left to do once it has ended.
        // The list needs no lock, as only this thread uses it while it runs.
        connections_.remove_if([](const Connection& connection) { return connection.hasEnded(); });
        const std::lock_guard lock(mutex_);
        ++connectionsAccepted_;
        connections_.emplace_back(*this, socket);
    }
}

void LoopbackServer::converse(Connection& connection) {
    while (const auto target = connection.nextRequest()) {
        const bool goesOn = connection.send(beginReply(*target));
        // Runs whether or not sending succeeded, so each reply that was begun is also counted as
        // ended.
        endReply();
        if (!goesOn) return;
    }
}

Reply LoopbackServer::beginReply(const std::string& target) {
    const std::string path = unescape(target.substr(0, target.find('?')));
    std::unique_lock lock(mutex_);
    requests_.push_back(target);
    // Counted under the same lock as the request is logged, so a test that has seen the request
    // cannot find the server idle before its reply ends.
    ++openReplies_;
    changed_.notify_all();
    const auto found = handlers_.find(path);
    // Handler and folder are copied so that the reply is made without the lock. A handler may thus
    // call the server's own methods, and a slow one does not block other clients. It must not
    // throw, as that would end the process.
    const Handler handler = found == handlers_.end() ? nullptr : found->second;
    const std::string folder = folder_;
    lock.unlock();
    return handler ? handler(target) : replyFromFolder(folder, path);
}

void LoopbackServer::endReply() {
    const std::lock_guard lock(mutex_);
    --openReplies_;
    changed_.notify_all();
}

}  // namespace LUM::test
