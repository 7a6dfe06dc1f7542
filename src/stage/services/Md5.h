#pragma once

#include <string>
#include <string_view>

namespace stage {

/// The MD5 digest as 32 upper-case hexadecimal digits. It names files; it protects nothing.
std::string md5(std::string_view bytes);

}  // namespace stage
