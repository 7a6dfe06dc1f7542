#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "stage/services/Job.h"

namespace stage {

struct HttpResponse {
    static constexpr int kOk = 200;

    /// 0 when no whole answer came. The log then says why, and the body is empty.
    int status = 0;
    std::string body;
};

struct HttpOptions {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    /// How long the server may send nothing.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
    /// For a whole request with its redirects, counted from when its turn comes.
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(180);
    std::size_t maxBodyBytes = std::size_t{32} << 20;
    int maxRedirects = 5;
    /// A PEM file of the authorities to trust; empty for the system's.
    std::string certificateFile;
};

/// Fetches http and https URLs on workers. For the rendering thread. Cancelling a job aborts its transfer.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse response)>;

    /// Requests beyond this many wait for one of the others to end.
    static constexpr int kMaxImmediateRequests = 8;

    /// Starts at once, beside other requests.
    Job get(std::string url, Completion completion) const;

    /// Starts when the requests queued before it have ended.
    Job getQueued(std::string url, Completion completion) const;

    /// A change holds for the requests made after it.
    HttpOptions& options() { return options_; }

private:
    HttpOptions options_;
};

HttpClient& http();

/// The URL without its credentials, query and fragment, which may be secret: how to name it in the log.
std::string urlForLog(const std::string& url);

}  // namespace stage
