#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "stage/draw/Sprite.h"
#include "stage/services/HttpClient.h"
#include "stage/services/Image.h"

namespace LUM {

class RemoteImage;

/// An image that lives at a URL. It is fetched while the sprite is in view, fades in, and is let go when the sprite
/// leaves the view. The sprite takes the image's size, and keeps it; one with a cell keeps the cell's size instead.
///
/// Out of view it does nothing at all: being drawn inside the window is what wakes it.
class URLSprite : public stage::Sprite {
public:
    /// Called once, when the image first shows.
    using LoadedCallback = std::function<void(URLSprite*)>;

    /// `textureKey` names the packaged and the cached file; an empty one is made from the URL. An empty `version`
    /// stands for the URL. With an empty URL the sprite never loads.
    static RefPtr<URLSprite> createWithURL(std::string url, std::string textureKey, std::string version,
                                           LoadedCallback onLoaded = {});
    static RefPtr<URLSprite> create() { return createWithURL({}, {}, {}); }

    URLSprite();
    ~URLSprite() override;

    bool initWithURL(std::string url, std::string textureKey, std::string version, LoadedCallback onLoaded);

    const std::string& getURL() const { return url_; }
    /// Holds if the sprite has not been in view yet.
    void setURL(std::string url) { url_ = std::move(url); }

    /// Points that the image fills, stretched or shrunk, whatever its pixel size. For a tile, whose cell is known. It
    /// holds from the next time that the image shows. An image with more than twice the pixels that the cell shows
    /// along a side is shrunk as it is decoded.
    void setCellSize(stage::Size points);

    std::string getTextureKey() const;
    /// Creates the folders that lead to it. Empty for a key that is refused.
    std::string getCachePath() const;
    /// Empty when the search paths have no such file.
    std::string getBundleImagePath() const;

    /// The child that shows the image, or null while there is none.
    stage::Sprite* getImage() const { return picture_; }

    /// Shows the best local file, whatever its version.
    void loadCache();
    /// Takes `response` as the answer to the image's download.
    void processHttpResponse(stage::HttpResponse response);
    void onStartHttpRequest() {}

    void update(float seconds) override;
    void setGlobalZOrder(float z) override;

protected:
    void draw(stage::Canvas& canvas, const stage::Placement& at) override;
    void onExit() override { sleep(); }

private:
    /// Null for a sprite that never loads.
    RemoteImage* image();
    std::optional<stage::PixelLimit> pixelLimit() const;
    void wake();
    void sleep();
    void show(RefPtr<stage::Texture> texture);

    bool awake_ = false;
    bool wasDrawn_ = false;  ///< Since the last update.
    bool isRefused_ = false;
    float hiddenSeconds_ = 0;
    RefPtr<stage::Sprite> picture_;
    RefPtr<RemoteImage> image_;  ///< Kept while asleep, so that a download under way goes on.

    std::string url_;
    std::string textureKey_;
    std::string version_;
    std::optional<stage::Size> cell_;
    LoadedCallback onLoaded_;
};

}  // namespace LUM
