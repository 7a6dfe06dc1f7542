#include "mapview/tiles/URLSprite.h"

#include <cmath>
#include <utility>

#include "mapview/tiles/ImageCache.h"
#include "mapview/tiles/RemoteImage.h"
#include "stage/Director.h"
#include "stage/services/Files.h"
#include "stage/services/Md5.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

constexpr float kFadeInSeconds = 0.25F;
/// How long a sprite that is no longer drawn at all keeps its image. It may be hidden for only a moment.
constexpr float kKeptHiddenSeconds = 1;
/// How many of an image's pixels a cell's pixel keeps at most, along each side. A sharper image than the cell still
/// gives detail when the map is zoomed in, but a needlessly large one must not fill the memory.
constexpr float kPixelsPerCellPixel = 2;

}  // namespace

RefPtr<URLSprite> URLSprite::createWithURL(std::string url, std::string textureKey, std::string version,
                                           LoadedCallback onLoaded) {
    RefPtr<URLSprite> sprite = makeRef<URLSprite>();
    sprite->initWithURL(std::move(url), std::move(textureKey), std::move(version), std::move(onLoaded));
    return sprite;
}

URLSprite::URLSprite() {
    setInView(false);
    setCascadeOpacityEnabled(true);
}

URLSprite::~URLSprite() {
    if (awake_) image_->removeViewer();
}

bool URLSprite::initWithURL(std::string url, std::string textureKey, std::string version, LoadedCallback onLoaded) {
    url_ = std::move(url);
    textureKey_ = std::move(textureKey);
    version_ = std::move(version);
    onLoaded_ = std::move(onLoaded);
    return true;
}

std::string URLSprite::getTextureKey() const {
    return textureKey_.empty() ? stage::md5(url_) + ".png" : textureKey_;
}

std::string URLSprite::getCachePath() const {
    if (!stage::staysInsideFolder(getTextureKey())) return {};
    std::string path = ImageCache::pathOf(getTextureKey());
    stage::createFolders(path.substr(0, path.rfind('/')));
    return path;
}

std::string URLSprite::getBundleImagePath() const {
    return stage::staysInsideFolder(getTextureKey()) ? stage::files().resolve(getTextureKey()) : std::string();
}

void URLSprite::setCellSize(stage::Size points) {
    const std::optional<stage::PixelLimit> limit = pixelLimit();
    cell_ = points;
    if (pixelLimit() == limit) return;
    // The image that it has may be of other pixels.
    sleep();
    image_ = nullptr;
}

std::optional<stage::PixelLimit> URLSprite::pixelLimit() const {
    if (!cell_) return std::nullopt;
    const float pixelsPerPoint = kPixelsPerCellPixel * stage::director().getContentScaleFactor();
    return stage::PixelLimit{static_cast<int>(std::lround(cell_->width * pixelsPerPoint)),
                             static_cast<int>(std::lround(cell_->height * pixelsPerPoint))};
}

RemoteImage* URLSprite::image() {
    if (!image_ && !isRefused_ && !url_.empty()) {
        image_ = RemoteImage::obtain(url_, getTextureKey(), version_.empty() ? url_ : version_, pixelLimit());
        isRefused_ = !image_;
    }
    return image_;
}

void URLSprite::loadCache() {
    if (image()) image_->wantLocalFile();
}

void URLSprite::processHttpResponse(stage::HttpResponse response) {
    if (image()) image_->takeResponse(std::move(response));
}

void URLSprite::setGlobalZOrder(float z) {
    Sprite::setGlobalZOrder(z);
    if (picture_) picture_->setGlobalZOrder(z);
}

void URLSprite::draw(stage::Canvas& canvas, const stage::Placement& at) {
    Sprite::draw(canvas, at);
    wasDrawn_ = true;
    if (isInView() && !awake_ && isRunning()) wake();
}

void URLSprite::update(float seconds) {
    if (!awake_) return;
    hiddenSeconds_ = std::exchange(wasDrawn_, false) ? 0 : hiddenSeconds_ + seconds;
    if (!isInView() || hiddenSeconds_ > kKeptHiddenSeconds) return sleep();
    if (picture_) return;
    image_->fetch();
    if (awake_ && image_->texture()) show(image_->texture());
}

void URLSprite::wake() {
    if (!image()) return;
    awake_ = true;
    image_->addViewer();
    scheduleUpdate();
}

void URLSprite::sleep() {
    if (!std::exchange(awake_, false)) return;
    unscheduleUpdate();
    removeChild(std::exchange(picture_, nullptr).get());
    image_->removeViewer();
}

void URLSprite::show(RefPtr<stage::Texture> texture) {
    picture_ = Sprite::create(std::move(texture));
    picture_->setAnchorPoint(stage::anchor::kBottomLeft);
    picture_->setGlobalZOrder(getGlobalZOrder());
    // A tile's image may have any pixel size; stretched over its cell, it never lies over a neighbour.
    const stage::Size size = cell_.value_or(picture_->getContentSize());
    picture_->setContentSize(size);
    setContentSize(size);
    addChild(picture_);
    if (getOpacity() != stage::kTransparent) {
        picture_->setOpacity(stage::kTransparent);
        picture_->runAction(stage::action::fadeIn(kFadeInSeconds));
    }
    if (const LoadedCallback onLoaded = std::exchange(onLoaded_, nullptr)) onLoaded(this);
}

}  // namespace LUM
