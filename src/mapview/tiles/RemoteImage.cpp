/*
 * Brings an image from the disk or the network to a texture, one step at a time, on behalf of all
 * the sprites that share it. While there is neither a texture nor a pending job, `fetch` picks the
 * next step; a job's callback then shows the image, starts the following step, or leaves the state
 * such that a later `fetch` picks another. Limits shared by all images bound the loads and
 * downloads in flight, and `finishStep` gives the places back.
 */
#include "mapview/tiles/RemoteImage.h"

#include <map>
#include <tuple>
#include <utility>

#include "base/Immortal.h"
#include "base/Log.h"
#include "mapview/tiles/ImageCache.h"
#include "mapview/tiles/TileLoader.h"
#include "stage/Director.h"
#include "stage/services/Files.h"
#include "stage/services/Workers.h"

namespace LUM {
namespace {

constexpr int kMaxLoads = 3;
constexpr double kSecondsBetweenRequests = 5;

/// Images with no limit and with one are told apart.
using Identity = std::tuple<std::string, std::string, std::string, std::optional<std::pair<int, int>>>;

Identity identityOf(const std::string& url, const std::string& key, const std::string& version,
                    std::optional<stage::PixelLimit> limit) {
    if (!limit) return {url, key, version, std::nullopt};
    return {url, key, version, std::pair(limit->width, limit->height)};
}

struct Shared {
    // Plain pointers, so that the table keeps no image alive; the constructor enters an image and
    // the destructor takes it out.
    std::map<Identity, RemoteImage*> living;
    int loadsInFlight = 0;
};

Shared& shared() {
    static Immortal<Shared> instance;
    return *instance;
}

}  // namespace

RefPtr<RemoteImage> RemoteImage::obtain(const std::string& url, const std::string& key, const std::string& version,
                                        std::optional<stage::PixelLimit> limit) {
    if (!stage::staysInsideFolder(key)) {
        logError("Refused the image \"%s\": its file would lie outside the cache", key.c_str());
        return nullptr;
    }
    const auto found = shared().living.find(identityOf(url, key, version, limit));
    if (found != shared().living.end()) return found->second;
    return makeRef<RemoteImage>(url, key, version, limit);
}

RemoteImage::RemoteImage(std::string url, std::string key, std::string version, std::optional<stage::PixelLimit> limit)
    : url_(std::move(url)), key_(std::move(key)), version_(std::move(version)), limit_(limit) {
    shared().living[identityOf(url_, key_, version_, limit_)] = this;
}

RemoteImage::~RemoteImage() {
    // The callbacks hold a bare `this`, so the pending step must be cancelled before the members
    // go.
    finishStep();
    shared().living.erase(identityOf(url_, key_, version_, limit_));
}

void RemoteImage::removeViewer() {
    if (--viewers_ > 0) return;
    texture_ = nullptr;
    // Without this, a viewer that comes back within five seconds of the last request would have to
    // wait.
    requestedAtSeconds_.reset();
}

void RemoteImage::fetch() {
    if (texture_ || step_.isPending()) return;
    if (wantsLocalFile_ || ImageCache::holdsVersion(key_, version_)) {
        loadLocalFile();
    } else {
        download();
    }
}

RemoteImage::Decoded RemoteImage::decode(std::optional<std::string> bytes, const std::string& name,
                                         std::optional<stage::PixelLimit> limit) {
    if (!bytes) return {};
    // Decoded before the next line moves the bytes away. They are kept so that they can be stored
    // and decoded again.
    auto image = stage::decodeImage(*bytes, name, limit);
    return {std::make_shared<const std::string>(std::move(*bytes)), std::move(image)};
}

void RemoteImage::loadLocalFile() {
    // `wantsLocalFile_` stays set here, so the load is tried again at the next `fetch`.
    if (shared().loadsInFlight >= kMaxLoads) return;
    const RefPtr<RemoteImage> self(this);  // The host is asked, and may drop the sprites.
    const std::string path = ImageCache::bestLocalFile(key_);
    wantsLocalFile_ = false;
    // With the version forgotten, the next `fetch` turns to the download instead of looking for
    // the file again.
    if (path.empty()) return ImageCache::forgetVersion(key_);

    finishStep();
    isLoading_ = true;
    ++shared().loadsInFlight;
    const auto read = [path, limit = limit_] { return decode(stage::readFile(path), path, limit); };
    step_ = stage::workers().run(read, [this](Decoded decoded) {
        finishStep();
        decoded.image ? show(std::move(decoded)) : ImageCache::forgetVersion(key_);
    });
}

void RemoteImage::download() {
    const double now = stage::director().getTotalSeconds();
    // After a request at second 10, the next one starts only once the clock is past 15. A refusal
    // by the tile loader sets no time, so that one is retried at the next `fetch`.
    if (requestedAtSeconds_ && now - *requestedAtSeconds_ <= kSecondsBetweenRequests) return;
    if (!TileLoader::getInstance()->addToQueue(url_)) return;
    isDownloading_ = true;
    requestedAtSeconds_ = now;
    // Early, so that the old version is off the disk well before a new file can be on it.
    ImageCache::forgetVersion(key_);
    step_ = stage::http().get(url_, [this](stage::HttpResponse response) { takeResponse(std::move(response)); });
}

void RemoteImage::takeResponse(stage::HttpResponse response) {
    // Gives up the download's place before the decoding, so that another URL can use it meanwhile.
    finishStep();
    if (response.status != stage::HttpResponse::kOk) return wantLocalFile();

    auto check = [body = std::move(response.body), name = stage::urlForLog(url_), limit = limit_]() mutable {
        return decode(std::move(body), name, limit);
    };
    step_ = stage::workers().run(std::move(check), [this](Decoded decoded) {
        decoded.image ? storeAndShow(std::move(decoded)) : logDebug("fail to write file : invalid image format");
    });
}

void RemoteImage::storeAndShow(Decoded decoded) {
    const auto kept = std::make_shared<Decoded>(std::move(decoded));
    step_ = ImageCache::store(key_, version_, *kept->bytes, [this, kept](bool stored) {
        const RefPtr<RemoteImage> self(this);
        if (!stored) logDebug("fail to write file");
        // A packaged copy that is the latest wins even now, and the next step loads it. Should that fail, the second
        // download is shown.
        const bool isOutranked = stored && ImageCache::bestLocalFile(key_) != ImageCache::pathOf(key_);
        // The first time that it is outranked, nothing is shown: the stored version now matches,
        // so the next `fetch` loads the packaged file. A failed store still shows the image.
        if (!isOutranked || std::exchange(wasOutranked_, true)) show(std::move(*kept));
    });
}

void RemoteImage::show(Decoded decoded) {
    // The last viewer has already left, so nobody would be there to release a texture made now.
    if (viewers_ == 0) return;
    // After a lost GL context the pixels come from these bytes, whatever has become of the file.
    const auto again = [bytes = std::move(decoded.bytes), key = key_, limit = limit_] {
        return stage::decodeImage(*bytes, key, limit);
    };
    texture_ = makeRef<stage::Texture>(std::move(*decoded.image), stage::director().getContentScaleFactor(), again);
}

void RemoteImage::finishStep() {
    step_.cancel();
    // Clearing each flag as it is read returns a place once, however often this runs.
    if (std::exchange(isLoading_, false)) --shared().loadsInFlight;
    if (std::exchange(isDownloading_, false)) TileLoader::getInstance()->removeQueue(url_);
}

}  // namespace LUM
