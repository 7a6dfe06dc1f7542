/*
 * Turns text into Base64 and back; a failed decode is logged without the text and reaches the
 * caller as an empty string.
 */
#include "navigation/share/Encryptor.h"

#include "base/Base64.h"
#include "base/Log.h"

namespace LUM {

std::string Encryptor::encrypt(const std::string& text) const {
    return encodeBase64(text);
}

std::string Encryptor::decrypt(const std::string& text) const {
    const auto bytes = decodeBase64(text);
    if (!bytes) logError("Could not decode a text: it is not Base64");
    return bytes.value_or("");
}

}  // namespace LUM
