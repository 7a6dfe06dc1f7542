/*
 * Answers from the texture cache, or else runs a download and then a decoding, which share one
 * entry of `loads_`.
 */
#include "legacy/ImageHelper.h"

#include <utility>

#include "base/Immortal.h"
#include "stage/services/HttpClient.h"

namespace LUM {

void ImageHelper::loadTextureFormURL(const std::string& url, Callback callback) {
    static Immortal<ImageHelper> shared;
    shared.get()->load(url, std::move(callback));
}

void ImageHelper::load(const std::string& url, Callback callback) {
    if (const RefPtr<stage::Texture> cached = stage::textures().find(url)) {
        callback(cached);
        return;
    }
    // The entry comes first because the callbacks need its iterator, which stays valid in a list
    // while other loads come and go.
    const auto job = loads_.emplace(loads_.end());
    const auto finish = [this, job, callback = std::move(callback)](const RefPtr<stage::Texture>& texture) {
        loads_.erase(job);
        callback(texture);
    };
    *job = stage::http().getQueued(url, [job, url, finish](stage::HttpResponse response) {
        if (response.status == stage::HttpResponse::kOk) {
            *job = stage::textures().decode(url, std::move(response.body), finish);
        } else {
            finish(nullptr);
        }
    });
}

}  // namespace LUM
