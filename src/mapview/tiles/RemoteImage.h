#pragma once

#include <memory>
#include <optional>
#include <string>

#include "stage/draw/Texture.h"
#include "stage/services/HttpClient.h"
#include "stage/services/Image.h"

namespace LUM {

/// One version of an image that lives at a URL, with at most so many pixels. All the sprites that show it share this,
/// and with it one download and one texture. The file keeps the bytes as they came; only what is drawn is shrunk.
///
///     cached version matches? -- yes --> load the file --- missing or damaged: forget the version
///                 | no
///             download --- 200 --> decode, store, show
///                 | failed
///             load any local file, or try again later
class RemoteImage : public Ref {
public:
    /// Null, and an error in the log, for a key that would leave the cache folder.
    static RefPtr<RemoteImage> obtain(const std::string& url, const std::string& key, const std::string& version,
                                      std::optional<stage::PixelLimit> limit = std::nullopt);

    RemoteImage(std::string url, std::string key, std::string version, std::optional<stage::PixelLimit> limit);
    ~RemoteImage() override;

    /// The texture is kept for as long as the image has a viewer. A download goes on without one.
    void addViewer() { ++viewers_; }
    void removeViewer();

    /// Null until it has been fetched.
    stage::Texture* texture() const { return texture_; }
    /// Takes the next step toward a texture, if one is due. For every frame in which a viewer waits.
    void fetch();

    /// Makes the next step a load of the best local file, whatever its version.
    void wantLocalFile() { wantsLocalFile_ = true; }
    void takeResponse(stage::HttpResponse response);

private:
    struct Decoded {
        std::shared_ptr<const std::string> bytes;
        std::optional<stage::Image> image;
    };

    /// For a worker.
    static Decoded decode(std::optional<std::string> bytes, const std::string& name,
                          std::optional<stage::PixelLimit> limit);
    void loadLocalFile();
    void download();
    void storeAndShow(Decoded decoded);
    void show(Decoded decoded);
    void finishStep();

    std::string url_;
    std::string key_;
    std::string version_;
    std::optional<stage::PixelLimit> limit_;
    int viewers_ = 0;
    RefPtr<stage::Texture> texture_;

    stage::Job step_;
    bool isLoading_ = false;      ///< It holds one of the places for loads,
    bool isDownloading_ = false;  ///< or one of the tile loader's.
    bool wantsLocalFile_ = false;
    bool wasOutranked_ = false;
    std::optional<double> requestedAtSeconds_;  ///< Frame time.
};

}  // namespace LUM
