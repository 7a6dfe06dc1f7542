#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "stage/Create.h"
#include "stage/Geometry.h"
#include "stage/draw/GpuName.h"
#include "stage/services/Image.h"

namespace stage {

/// An image that can be drawn. It needs no GL context to exist, and outlives the loss of one.
class Texture : public Ref {
public:
    /// Makes the pixels again, or logs why it cannot.
    using Source = std::function<std::optional<Image>()>;

    struct Usage {
        std::size_t count = 0;
        std::size_t bytes = 0;  ///< Of one copy of the pixels, without mipmaps.
    };

    /// For pixels that come from no file. The texture keeps them.
    static RefPtr<Texture> create(Image image, float pixelsPerPoint);

    /// All the textures that are alive.
    static Usage usage();

    /// With a `source`, the pixels are kept only until the renderer has them.
    Texture(Image image, float pixelsPerPoint, Source source);
    ~Texture() override;

    /// In points.
    Size getSize() const { return size_; }
    Size getPixelSize() const { return pixelSize_; }
    /// Whether more of the outermost pixels are opaque than translucent, as in a map tile.
    bool hasSolidRim() const { return solidRim_; }

private:
    friend class Painter;

    /// Hands the pixels to `upload`, unless there are none to be had.
    void providePixels(const std::function<void(const Image&)>& upload);

    std::optional<Image> image_;
    Source source_;
    Size pixelSize_;
    Size size_;
    std::size_t bytes_;
    bool solidRim_;
    GpuName gpuName_;
};

}  // namespace stage
