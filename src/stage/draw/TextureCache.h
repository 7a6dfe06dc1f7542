#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "stage/draw/Texture.h"
#include "stage/services/Job.h"

namespace stage {

/// Keeps textures under a key (an image name, a path or a URL) until they are removed. For the rendering thread only.
class TextureCache {
public:
    /// Gets null when there is no texture to be had. It is never called before the call that it was given to returns.
    using Completion = std::function<void(const RefPtr<Texture>&)>;

    /// The image of that name on the search paths. One that is missing or damaged gives null, and one error the first
    /// time.
    RefPtr<Texture> get(std::string_view name);
    /// Null unless the texture is already here.
    RefPtr<Texture> find(std::string_view key) const;

    /// Reads and decodes a file on a worker, once for all who wait for it.
    Job load(const std::string& path, Completion completion);
    /// Decodes a PNG or a JPEG on a worker, unless `key` already has a texture or is getting one.
    Job decode(const std::string& key, std::string bytes, Completion completion);

    // Whoever holds a removed texture keeps it. A load under way still completes, but is neither kept nor joined by
    // later ones, so a file that was rewritten is read afresh once its key is removed.

    void remove(std::string_view key);
    void remove(const Texture* texture);
    void removeAll();

private:
    struct Load;

    Job start(const std::string& key, Texture::Source source, Completion completion);
    std::shared_ptr<Load> joinOrBegin(const std::string& key, Texture::Source source);
    void complete(const std::string& key, Load& load);
    void removeIf(const std::function<bool(const Texture*)>& matches);
    const std::string& asKey(std::string_view text) const;

    std::unordered_map<std::string, RefPtr<Texture>> textures_;  ///< Null for a name that gave an error.
    std::unordered_map<std::string, std::weak_ptr<Load>> loads_;
    mutable std::string keyBuffer_;  ///< Spares each lookup an allocation.
};

TextureCache& textures();

}  // namespace stage
