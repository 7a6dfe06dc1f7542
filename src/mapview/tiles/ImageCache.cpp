#include "mapview/tiles/ImageCache.h"

#include <map>
#include <utility>

#include "base/Immortal.h"
#include "mapview/MapHost.h"
#include "stage/services/Files.h"
#include "stage/services/Settings.h"
#include "stage/services/Workers.h"

namespace LUM::ImageCache {
namespace {

struct Writer {
    stage::Workers thread{1};  ///< One, so that two versions of a file reach the disk in the order in which they came.
    std::map<std::string, std::string> lastVersionByKey;
    std::string sweptFolder;
};

Writer& writer() {
    static Immortal<Writer> instance;
    return *instance;
}

/// A process that was killed while it wrote a file leaves its temporary file behind.
void sweepOnce(const std::string& folder) {
    if (folder.empty() || writer().sweptFolder == folder) return;
    writer().sweptFolder = folder;
    writer().thread.post([folder] { stage::removeLeftovers(folder); });
}

}  // namespace

std::string pathOf(const std::string& key) {
    const std::string& folder = stage::files().getWritablePath();
    sweepOnce(folder);
    return folder + key;
}

bool holdsVersion(const std::string& key, const std::string& version) {
    return !version.empty() && stage::settings().getText(key) == version;
}

void forgetVersion(const std::string& key) {
    if (stage::settings().getText(key).empty()) return;
    stage::settings().remove(key);
    stage::settings().flush();
}

std::string bestLocalFile(const std::string& key) {
    std::string cached = pathOf(key);
    return !mapHost().isBundleDataLatest() && stage::fileExists(cached) ? cached : stage::files().resolve(key);
}

stage::Job store(const std::string& key, const std::string& version, std::string bytes,
                 std::function<void(bool)> completion) {
    forgetVersion(key);
    writer().lastVersionByKey[key] = version;
    // Were the old version still on the disk, it would vouch for the new file after a crash.
    auto write = [path = pathOf(key), bytes = std::move(bytes), isForgotten = stage::settings().durableFlush()] {
        return isForgotten() && stage::writeFile(path, bytes);
    };
    return writer().thread.run(std::move(write), [key, version, completion = std::move(completion)](bool stored) {
        if (stored && writer().lastVersionByKey[key] == version) {
            stage::settings().setText(key, version);
            stage::settings().flush();
        }
        completion(stored);
    });
}

}  // namespace LUM::ImageCache
