#pragma once

#include <string>

namespace LUM {

/// Base64, which hides nothing. Links do not use it: they go through the host's cipher.
class Encryptor {
public:
    virtual ~Encryptor() = default;

    virtual std::string encrypt(const std::string& text) const;
    /// What is not Base64 is logged and gives the empty text.
    virtual std::string decrypt(const std::string& text) const;
};

}  // namespace LUM
