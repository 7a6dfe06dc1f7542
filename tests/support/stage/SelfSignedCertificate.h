#pragma once

#include <memory>
#include <string>

#include <openssl/ssl.h>

namespace LUM::test {

/// A new key, and a certificate for 127.0.0.1 that nobody vouches for.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();

    /// For a client that is to trust it.
    const std::string& pem() const { return pem_; }

    SSL_CTX* serverContext() const { return context_.get(); }

private:
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_;
    std::string pem_;
};

}  // namespace LUM::test
