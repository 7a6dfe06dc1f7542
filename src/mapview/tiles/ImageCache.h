#pragma once

#include <functional>
#include <string>

#include "stage/services/Job.h"

/// Downloaded images on disk. The file is the writable path followed by the key, and the settings store holds its
/// version under that key. Keys must have passed `stage::staysInsideFolder`.
namespace LUM::ImageCache {

std::string pathOf(const std::string& key);

bool holdsVersion(const std::string& key, const std::string& version);
void forgetVersion(const std::string& key);

/// The packaged file if the host says that it is the latest, else the cached one, else the packaged one. It may be of
/// any version. Empty when there is none.
std::string bestLocalFile(const std::string& key);

/// Writes the file on a worker. The version is noted only afterwards, so it never vouches for another file.
stage::Job store(const std::string& key, const std::string& version, std::string bytes,
                 std::function<void(bool stored)> completion);

}  // namespace LUM::ImageCache
