/*
 * Downloads over HTTP with libcurl on worker threads and passes each job a completion for the
 * result. The two public requests differ only in the lane of workers they use. On the worker,
 * `fetch` runs one `Transfer` on the thread's own `Session`; its loop alternates between driving
 * the library and looking for a cancellation or a stall, while the library's callbacks gather the
 * body and enforce the size limits. A failure ends as a default-made response and one log line, in
 * which `urlForLog` has stripped the URL of its private parts.
 */
#include "stage/services/HttpClient.h"

#include <csignal>
#include <memory>
#include <optional>
#include <utility>

#include <curl/curl.h>
#include <pthread.h>

#include "base/Immortal.h"
#include "base/Log.h"
#include "base/Text.h"
#include "stage/services/Workers.h"

namespace stage {
namespace {

using Clock = std::chrono::steady_clock;

// Set for the first URL and for redirects alike, so a server cannot lead the transfer on to
// another scheme.
constexpr const char* kProtocols = "http,https";
// 256 * 1024 = 262,144 bytes, summed over all header lines of a transfer, those of its redirects
// included.
constexpr std::size_t kMaxHeaderBytes = std::size_t{256} << 10;

/// How soon a silent transfer notices that it was cancelled or has stalled.
constexpr int kPollIntervalMs = 20;

template <typename T, auto Release>
struct Releaser {
    void operator()(T* object) const { Release(object); }
};

template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

using Url = Owned<CURLU, curl_url_cleanup>;

/// Null for a malformed one. Spaces and letters beyond ASCII are escaped, as a browser would.
Url parseUrl(const std::string& text) {
    // An unknown scheme is let through here so that the transfer itself refuses it, which lets
    // `finish` name the precise reason.
    constexpr unsigned kFlags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE | CURLU_URLENCODE;
    Url url(curl_url());
    // `c_str()` would end at a NUL, and a different URL would be fetched.
    const bool parsed = url && text.find('\0') == std::string::npos &&
                        curl_url_set(url.get(), CURLUPART_URL, text.c_str(), kFlags) == CURLUE_OK;
    return parsed ? std::move(url) : nullptr;
}

/// Each worker keeps one, and with it the connections that its next request can use again.
class Session {
public:
    Session() {
        // A write to a connection that the server has closed must not end the host's process.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        // The mask belongs to the calling thread alone, so a session has to be constructed on the
        // thread that will use it, as the `thread_local` in `fetch` ensures.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    }

    CURLM* get() const { return multi_.get(); }

private:
    // The connection pool belongs to the multi handle, so connections outlive the easy handle of a
    // single transfer.
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
};

/// One request, from start to end on one worker.
class Transfer {
public:
    // The options are kept by reference and must outlive the transfer.
    Transfer(const Session& session, const HttpOptions& options) : multi_(session.get()), options_(options) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle has to leave the multi handle before it is freed. This body runs before the
    // members are destroyed, which gives that order.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    /// Nothing if it failed or was cancelled.
    std::optional<HttpResponse> run(const std::string& url, const Cancellation& cancellation) {
        // A failed start leaves its reason in `failure_`, so the loop below is not entered.
        start(url);
        while (failure_.empty() && !cancellation.isRequested()) {
            if (const auto result = advance()) return finish(*result);
            // The silence is measured from the last header or body bytes, or from construction
            // when none have come, so time spent connecting counts as well.
            if (Clock::now() - lastHeard_ > options_.stallTimeout) fail("the server has gone silent");
        }
        return std::nullopt;
    }

    const std::string& failure() const { return failure_; }

private:
    /// The first reason is the cause; later ones follow from it.
    void fail(std::string reason) {
        // When a body grows too large, for example, `admit` records that first; the write error
        // that the library then reports is dropped.
        if (failure_.empty()) failure_ = std::move(reason);
    }

    void check(CURLMcode code) {
        if (code != CURLM_OK) fail(curl_multi_strerror(code));
    }

    template <typename Value>
    void set(CURLoption option, Value value) {
        // The library reads the value as a variadic argument, so its type must be exactly what the
        // option expects: `1L`, not `1`.
        if (const CURLcode code = curl_easy_setopt(easy_.get(), option, value)) fail(curl_easy_strerror(code));
    }

    void start(const std::string& url) {
        // First: without it, even freeing an unused handle swaps the process's SIGPIPE handler.
        set(CURLOPT_NOSIGNAL, 1L);
        // The library is given only a pointer to this handle, so it is kept in a member for as
        // long as the transfer lasts.
        url_ = parseUrl(url);
        if (!url_) return fail("the URL is malformed");
        set(CURLOPT_CURLU, url_.get());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, long{options_.maxRedirects});
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options_.certificateFile.empty()) set(CURLOPT_CAINFO, options_.certificateFile.c_str());
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTimeout.count()));
        set(CURLOPT_HEADERFUNCTION, onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, onBody);
        set(CURLOPT_WRITEDATA, this);
        check(curl_multi_add_handle(multi_, easy_.get()));
    }

    /// The result, once the transfer has ended.
    std::optional<CURLcode> advance() {
        int count = 0;
        // Waits until there is something to do or the interval has passed, so the loop neither
        // spins nor keeps a cancellation waiting long.
        check(curl_multi_poll(multi_, nullptr, 0, kPollIntervalMs, nullptr));
        check(curl_multi_perform(multi_, &count));
        // The multi handle carries one transfer at a time, so any message is about this one.
        // `count` is only there because the calls demand it.
        if (const CURLMsg* message = curl_multi_info_read(multi_, &count)) return message->data.result;
        return std::nullopt;
    }

    std::optional<HttpResponse> finish(CURLcode result) {
        if (result != CURLE_OK) {
            // The library's more detailed texts can quote the URL.
            fail(result == CURLE_UNSUPPORTED_PROTOCOL ? "it leads to something other than http or https"
                                                      : curl_easy_strerror(result));
            return std::nullopt;
        }
        long status = 0;
        // An HTTP error such as 404 is a completed transfer too: it is returned with its status
        // and body, and nothing is logged.
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{static_cast<int>(status), std::move(body_)};
    }

    bool admit(std::size_t totalBytes, std::size_t limit, const char* part) {
        lastHeard_ = Clock::now();
        if (totalBytes > limit) fail(LUM::formatString("the %s is larger than %zu bytes", part, limit));
        // The limit itself is still admitted; one byte more is not.
        return totalBytes <= limit;
    }

    static std::size_t onHeader(char*, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.headerBytes_ += count;
        // Returning anything but `count` makes the library abort the transfer.
        return transfer.admit(transfer.headerBytes_, kMaxHeaderBytes, "header") ? count : 0;
    }

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Checked before the append, so the body never grows beyond the limit.
        if (!transfer.admit(transfer.body_.size() + count, transfer.options_.maxBodyBytes, "body")) return 0;
        try {
            transfer.body_.append(bytes, count);
        } catch (const std::bad_alloc&) {  // It must not unwind through the library.
            // No reason is recorded here; `finish` supplies the library's text for the failed
            // write.
            return 0;
        }
        return count;
    }

    CURLM* const multi_;
    const HttpOptions& options_;
    std::string body_;
    std::string failure_;
    std::size_t headerBytes_ = 0;
    Clock::time_point lastHeard_ = Clock::now();
    // Declared before `easy_` and therefore destroyed after it, since the easy handle refers to
    // this URL.
    Url url_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

HttpResponse fetch(const std::string& url, const HttpOptions& options, const Cancellation& cancellation) {
    // Made at a thread's first request and kept until the thread ends.
    thread_local const Session session;
    Transfer transfer(session, options);
    if (auto response = transfer.run(url, cancellation)) return std::move(*response);
    // A cancelled request is not an error, so it leaves no trace in the log.
    if (!cancellation.isRequested()) {
        LUM::logError("Cannot download %s: %s", urlForLog(url).c_str(), transfer.failure().c_str());
    }
    return {};
}

struct Network {
    // It runs while `network()` makes its instance, so it is complete before a job can reach
    // either lane.
    Network() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    Workers immediate{HttpClient::kMaxImmediateRequests};
    // A lane of its own, so queued downloads take no place from the immediate ones.
    Workers queued{1};
};

Network& network() {
    static LUM::Immortal<Network> instance;
    return *instance;
}

Job request(Workers& lane, std::string url, const HttpOptions& options, HttpClient::Completion completion) {
    // The job runs later on another thread, so it owns copies of the URL and the options. They
    // also back the reference that `Transfer` holds.
    auto work = [url = std::move(url), options](const Cancellation& cancellation) {
        return fetch(url, options, cancellation);
    };
    return lane.run(std::move(work), std::move(completion));
}

}  // namespace

Job HttpClient::get(std::string url, Completion completion) const {
    return request(network().immediate, std::move(url), options_, std::move(completion));
}

Job HttpClient::getQueued(std::string url, Completion completion) const {
    return request(network().queued, std::move(url), options_, std::move(completion));
}

HttpClient& http() {
    static LUM::Immortal<HttpClient> instance;
    return *instance;
}

std::string urlForLog(const std::string& url) {
    char* text = nullptr;
    if (const Url parts = parseUrl(url)) {
        for (const auto secret :
             {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
            // A null value removes the part: "/a?key=1#top" is shown as "/a".
            curl_url_set(parts.get(), secret, nullptr, 0);
        }
        curl_url_get(parts.get(), CURLUPART_URL, &text, 0);
    }
    // The library allocated the text, so `curl_free` must release it. The returned string is a
    // copy made before that happens.
    const Owned<char, curl_free> owner(text);
    // Where the parts cannot be told apart, any of them may be the secret.
    return text ? text : "(a URL that cannot be shown)";
}

}  // namespace stage
