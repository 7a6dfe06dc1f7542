#pragma once

#include <array>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/gl/Renderer.h"

/// The library's life inside the host. A call out of this order logs an error and does nothing:
///
///     configure, setScreenInfo  -->  surfaceCreated (launches)  -->  frames, input, pauses, further contexts
class MapApplication {
public:
    static constexpr float kContentScaleFactor = 2;
    static constexpr float kFrameSeconds = 1.0F / 30;
    /// Bits of red, green, blue, alpha, depth and stencil.
    static constexpr std::array<int, 6> kContextAttributes{8, 8, 8, 8, 24, 8};

    /// Plugs the host into the layers below.
    MapApplication();

    void configure(const std::string& assetFolder, const std::string& writableFolder,
                   const std::vector<std::string>& fontFiles, std::string shareKeyText);
    /// Only the launch reads it.
    void setScreenInfo(int widthPixels, int heightPixels, float density);

    void surfaceCreated(int widthPixels, int heightPixels);
    void surfaceChanged(int widthPixels, int heightPixels) const;
    void drawFrame(float seconds);

    void applicationDidEnterBackground() const;
    void applicationWillEnterForeground() const;

    /// False, and an error in the log under the name `call`, before the launch.
    bool requireLaunch(const char* call) const;

private:
    void launch();

    bool configured_ = false;
    bool launched_ = false;
    float androidScreenWidth_ = 0;  ///< In points, like the height.
    float androidScreenHeight_ = 0;
    stage::Renderer renderer_;
};

MapApplication& mapApplication();
