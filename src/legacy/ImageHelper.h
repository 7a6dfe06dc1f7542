#pragma once

#include <list>
#include <string>

#include "stage/draw/TextureCache.h"

namespace LUM {

/// Gets textures by URL: from the texture cache, or else by a queued download that ends up there.
class ImageHelper {
public:
    /// Called once: at once for a cached texture, otherwise later, and with null when there is no image to be had.
    using Callback = stage::TextureCache::Completion;

    /// A load that nothing cancels.
    static void loadTextureFormURL(const std::string& url, Callback callback);

    ImageHelper() = default;
    ImageHelper(const ImageHelper&) = delete;
    ImageHelper& operator=(const ImageHelper&) = delete;

    /// A load that ends with this object, without a call.
    void load(const std::string& url, Callback callback);

private:
    std::list<stage::Job> loads_;  ///< Each is a download at first, and then a decoding.
};

}  // namespace LUM
