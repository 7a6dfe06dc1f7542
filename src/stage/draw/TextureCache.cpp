/*
 * Maps keys to textures, and lets those who ask for the same key share one decoding. `get` works
 * at once on the calling thread; `load` and `decode` go through `start`, which joins or begins a
 * `Load`, runs its `Decoding` on a worker, and finishes in a completion that makes the texture.
 * `textures_` holds the outcomes, while `loads_` refers only weakly to what is under way, so a
 * load that nobody waits for disappears.
 */
#include "stage/draw/TextureCache.h"

#include <iterator>
#include <mutex>
#include <utility>

#include "base/Immortal.h"
#include "base/Log.h"
#include "stage/Director.h"
#include "stage/services/Files.h"
#include "stage/services/Workers.h"

namespace stage {
namespace {

Texture::Source fileSource(const std::string& path) {
    // The path is captured by value, because the texture keeps this function and may call it long
    // after the load.
    return [path] {
        const std::optional<std::string> bytes = readFile(path);
        return bytes ? decodeImage(*bytes, path) : std::nullopt;
    };
}

/// Pixels on their way. Everyone who waits has a job of their own to cancel; the first of those to run does the work.
class Decoding {
public:
    explicit Decoding(Texture::Source source) : source_(std::move(source)) {}

    void run() {
        const std::lock_guard lock(mutex_);
        // A second worker waits at the lock until the first has finished decoding, then finds
        // `begun_` set. So the outcome is there after any `run`, and a failed decoding is not
        // tried again.
        if (!std::exchange(begun_, true)) image_ = source_();
    }

    /// Once, on the rendering thread, after a `run`.
    RefPtr<Texture> takeTexture() {
        if (!image_) return nullptr;
        // The source moves along with the pixels. A later `run` does not miss it, since `begun_`
        // stays set.
        return makeRef<Texture>(std::move(*image_), director().getContentScaleFactor(), std::move(source_));
    }

private:
    std::mutex mutex_;
    bool begun_ = false;
    Texture::Source source_;
    std::optional<Image> image_;
};

RefPtr<Texture> loadNow(const std::string& name) {
    const std::string path = files().resolve(name);
    if (path.empty()) {
        LUM::logError("The image \"%s\" is missing", name.c_str());
        return nullptr;
    }
    Decoding decoding(fileSource(path));
    decoding.run();
    return decoding.takeTexture();
}

}  // namespace

/// The rendering thread's side of a `Decoding`. It lives as long as anyone waits.
struct TextureCache::Load {
    std::shared_ptr<Decoding> decoding;  ///< Null once the outcome is known.
    RefPtr<Texture> texture;
};

RefPtr<Texture> TextureCache::get(std::string_view name) {
    if (const auto found = textures_.find(asKey(name)); found != textures_.end()) return found->second;
    const std::string key(name);
    // A null result is stored as well, which is why a missing image is searched for and logged
    // only once.
    return textures_[key] = loadNow(key);
}

RefPtr<Texture> TextureCache::find(std::string_view key) const {
    const auto found = textures_.find(asKey(key));
    return found == textures_.end() ? nullptr : found->second;
}

Job TextureCache::load(const std::string& path, Completion completion) {
    return start(path, fileSource(path), std::move(completion));
}

Job TextureCache::decode(const std::string& key, std::string bytes, Completion completion) {
    // The encoded bytes live as long as the texture that takes this source, so that it can be
    // decoded again. Sharing them keeps copies of the function cheap.
    const auto source = [key, kept = std::make_shared<const std::string>(std::move(bytes))] {
        return decodeImage(*kept, key);
    };
    return start(key, source, std::move(completion));
}

void TextureCache::remove(std::string_view key) {
    textures_.erase(asKey(key));
    loads_.erase(asKey(key));
}

void TextureCache::remove(const Texture* texture) {
    if (texture) removeIf([texture](const Texture* kept) { return kept == texture; });
}

void TextureCache::removeAll() {
    // Null entries stay, so names that failed are still not tried again by `get`. Removing such a
    // name by its key forgets the failure.
    removeIf([](const Texture* kept) { return kept != nullptr; });
    loads_.clear();
}

void TextureCache::removeIf(const std::function<bool(const Texture*)>& matches) {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        entry = matches(entry->second) ? textures_.erase(entry) : std::next(entry);
    }
}

Job TextureCache::start(const std::string& key, Texture::Source source, Completion completion) {
    const std::shared_ptr<Load> load = joinOrBegin(key, std::move(source));
    // The worker gets the `Decoding` and not the `Load`, whose fields change on the rendering
    // thread. If the texture was already there, the job has nothing to do but still delivers the
    // completion later.
    const auto work = [decoding = load->decoding] {
        if (decoding) decoding->run();
        return true;
    };
    return workers().run(work, [this, key, load, completion = std::move(completion)](bool) {
        // The first completion to arrive makes the texture and clears `decoding`; the others find
        // it null and take the same texture, or the same null.
        if (load->decoding) complete(key, *load);
        completion(load->texture);
    });
}

std::shared_ptr<TextureCache::Load> TextureCache::joinOrBegin(const std::string& key, Texture::Source source) {
    // A null entry left by a failed `get` does not count as found, so a load tries again.
    if (const RefPtr<Texture> texture = find(key)) return std::make_shared<Load>(Load{nullptr, texture});
    // `lock` gives null for a key without a load and for a load that everyone has abandoned. Both
    // are replaced by a new one below.
    if (auto underWay = loads_[key].lock()) return underWay;

    auto load = std::make_shared<Load>(Load{std::make_shared<Decoding>(std::move(source)), nullptr});
    loads_[key] = load;
    return load;
}

void TextureCache::complete(const std::string& key, Load& load) {
    load.texture = std::exchange(load.decoding, nullptr)->takeTexture();

    const auto entry = loads_.find(key);
    // The entry is gone or belongs to a newer load if the key was removed meanwhile. Those waiting
    // still get this texture, but it must not enter the cache as if it were current.
    if (entry == loads_.end() || entry->second.lock().get() != &load) return;
    loads_.erase(entry);
    if (load.texture) textures_[key] = load.texture;
}

const std::string& TextureCache::asKey(std::string_view text) const {
    // The result is valid only until the next call, which overwrites the same buffer.
    return keyBuffer_.assign(text);
}

TextureCache& textures() {
    static LUM::Immortal<TextureCache> instance;
    return *instance;
}

}  // namespace stage
