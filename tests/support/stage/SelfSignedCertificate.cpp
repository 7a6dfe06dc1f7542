/*
 * Builds a throwaway TLS identity in memory: an EC key, a certificate signed with that same key, a
 * server context that holds both, and the certificate's PEM text for a client to trust. Everything
 * happens in the constructor, which throws if the chain of steps fails.
 */
#include "support/stage/SelfSignedCertificate.h"

#include <stdexcept>

#include <openssl/pem.h>

namespace LUM::test {

SelfSignedCertificate::SelfSignedCertificate() : context_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    constexpr long kDaySeconds = 24 * 60 * 60;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);

    X509* certificate = owner.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* host = reinterpret_cast<const unsigned char*>("127.0.0.1");
    // The chain stops at the first failing step. Signing comes after the names, dates and key
    // because the signature covers them. Validity runs from a day ago to a day ahead, which
    // tolerates clocks that differ a little.
    const bool made =
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0) &&
        X509_set_issuer_name(certificate, name) && X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds) &&
        X509_gmtime_adj(X509_getm_notAfter(certificate), kDaySeconds) && X509_set_pubkey(certificate, key.get()) &&
        X509_sign(certificate, key.get(), EVP_sha256()) && SSL_CTX_use_certificate(context_.get(), certificate) &&
        SSL_CTX_use_PrivateKey(context_.get(), key.get()) && PEM_write_bio_X509(text.get(), certificate);
    if (!made) throw std::runtime_error("Cannot make a certificate");

    // The pointer leads into the BIO's own buffer, which has no terminator, so the text is copied
    // by length before the BIO is freed.
    char* bytes = nullptr;
    const long count = BIO_get_mem_data(text.get(), &bytes);
    pem_.assign(bytes, count);
}

}  // namespace LUM::test
