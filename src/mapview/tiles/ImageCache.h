#pragma once

#include <functional>
#include <string>

#include "stage/services/Job.h"

/// Downloaded images on disk. The file is the writable path followed by the key, and the settings store holds its
/// version under that key. Keys must have passed `stage::staysInsideFolder`. The first use of a writable path sweeps
/// away what writes of killed processes left in it.
namespace LUM::ImageCache {

std::string pathOf(const std::string& key);

bool holdsVersion(const std::string& key, const std::string& version);
void forgetVersion(const std::string& key);

/// The packaged file if the host says that it is the latest, else the cached one, else the packaged one. It may be of
/// any version. Empty when there is none.
std::string bestLocalFile(const std::string& key);

/// Writes the file on a worker, once the old version is off the disk, and notes the new version only afterwards: no
/// version ever vouches for another file, even in a process that is killed. Fails if the old one stays on the disk.
stage::Job store(const std::string& key, const std::string& version, std::string bytes,
                 std::function<void(bool stored)> completion);

}  // namespace LUM::ImageCache
