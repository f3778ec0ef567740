// The picture that stands while the program loads, and the loading screen beneath it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/ids.h"
#include "client3d/shell/image_textures.h"
#include "client3d/shell/screen_overlays.h"

/// The splash for the language and the editions that the account holds.
std::string ChooseSplashImage(std::string_view languageCode, std::uint32_t featureMask);

class OpeningSplash {
public:
    /// `drawFrame` renders the scene with its overlays and presents it.
    OpeningSplash(ImageTextures& textures, ScreenOverlays& overlays, std::function<void()> drawFrame);
    ~OpeningSplash();
    OpeningSplash(const OpeningSplash&) = delete;
    OpeningSplash& operator=(const OpeningSplash&) = delete;

    /// Shows the splash, over a screen of `screen`, and the first loading screen; a missing splash shows neither.
    /// `End` waits until `duration` has passed.
    void Show(Ticks duration, Size screen, const std::string& image);
    /// The loading screen of the stage: "Loading1.bmp" for stage 0 to "Loading4.bmp" for stage 3. Drawn at once.
    void ShowLoadingScreen();
    void SetLoadingStage(int stage) { loadingStage_ = stage; }

    /// Waits out the time that `Show` gave, then takes both pictures away.
    void End();

private:
    struct Picture {
        DeviceTexture* texture = nullptr;
        OverlayQuad quad;
    };
    void Drop(Picture& picture);

    ImageTextures& textures_;
    ScreenOverlays& overlays_;
    std::function<void()> drawFrame_;
    Ticks endTime_ = 0;
    bool shown_ = false;
    Size screen_;
    Picture splash_, loading_;
    int loadingStage_ = 0;
};
