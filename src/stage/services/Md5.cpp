/*
 * Hashes the bytes in one call to OpenSSL and writes the digest as text; a failure is logged and
 * gives an empty string, which no digest can be.
 */
#include "stage/services/Md5.h"

#include <array>

#include <openssl/evp.h>
#include <openssl/md5.h>

#include "base/Log.h"
#include "base/Text.h"

namespace stage {

std::string md5(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        LUM::logError("MD5 is not available");
        return {};
    }
    std::string text;
    // Keeps the leading zero, so a byte of 10 gives 0A and the length stays fixed.
    for (const unsigned char byte : digest) text += LUM::formatString("%02X", byte);
    return text;
}

}  // namespace stage
