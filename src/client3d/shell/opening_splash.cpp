/*
 * Shows the splash and a loading picture over the frame while the program loads. Show starts the
 * clock and puts up both pictures, SetLoadingStage with ShowLoadingScreen changes the lower one,
 * and End waits out the remaining time and removes them. Each picture is a texture borrowed from
 * ImageTextures together with a quad attached to ScreenOverlays, and the two are always given back
 * together.
 */
#include "client3d/shell/opening_splash.h"

#include <array>

#include "base/text.h"
#include "data/file_manager.h"
#include "platform/clock.h"

namespace {

constexpr Size kSplashSize{640, 480};
/// From the bottom of the screen to the middle of the loading picture.
constexpr int kLoadingScreenRise = 104;

struct EditionSplash {
    std::uint32_t feature;
    const char* image;
};

/// The newest edition first.
constexpr std::array<EditionSplash, 4> kEditionSplashes{{
    {0x200, "models\\maps\\SplashEdition4.bmp"},
    {0x100, "models\\maps\\SplashEdition3.bmp"},
    {0x80, "models\\maps\\SplashEdition2.bmp"},
    {0x40, "models\\maps\\SplashEdition1.bmp"},
}};

// Asked before Acquire, so that a picture that is not installed is passed over and not requested.
bool FileExists(std::string_view name)
{
    return FileManager::findInSearchPath(name).has_value();
}

} // namespace

std::string ChooseSplashImage(std::string_view languageCode, std::uint32_t featureMask)
{
    // Only the first three letters count, in either case, and they win over any edition bit.
    if (EqualsNoCase(languageCode.substr(0, 3), "jpn"))
        return "models\\maps\\SplashJapanese.bmp";
    // The first match wins: a mask of 0x300 has the bits of two entries and gets
    // SplashEdition4.bmp.
    for (const EditionSplash& edition : kEditionSplashes)
        if ((featureMask & edition.feature) != 0)
            return edition.image;
    return "models\\maps\\Splash.bmp";
}

OpeningSplash::OpeningSplash(ImageTextures& textures, ScreenOverlays& overlays, std::function<void()> drawFrame)
    : textures_(textures), overlays_(overlays), drawFrame_(std::move(drawFrame))
{
}

OpeningSplash::~OpeningSplash()
{
    Drop(loading_);
    Drop(splash_);
}

void OpeningSplash::Drop(Picture& picture)
{
    if (picture.texture == nullptr)
        return;
    // Detached before the release, because the attached quad still holds pointers to the texture's
    // tiles.
    overlays_.Detach(picture.texture);
    textures_.Release(picture.texture);
    picture = {};
}

void OpeningSplash::Show(Ticks duration, Size screen, const std::string& image)
{
    // Set before the file is looked for, so End waits out the duration even when no splash could
    // be shown.
    endTime_ = GetTimeMs() + duration;
    shown_ = true;
    screen_ = screen;
    if (!FileExists(image))
        return;
    splash_.texture = textures_.Acquire(image);
    if (splash_.texture == nullptr)
        return;
    splash_.quad = {
        splash_.texture, kSplashSize, {screen.width / 2, screen.height / 2}, textures_.LayoutOf(*splash_.texture)};
    overlays_.Attach(splash_.quad);
    ShowLoadingScreen();
}

void OpeningSplash::ShowLoadingScreen()
{
    // The old stage goes first; if the new picture is missing, none stands in its place and no
    // frame is drawn.
    Drop(loading_);
    const std::string name = Format("models\\maps\\Loading%d.bmp", loadingStage_ + 1);
    if (!FileExists(name))
        return;
    loading_.texture = textures_.Acquire(name);
    if (loading_.texture == nullptr)
        return;
    ImageTextures::Layout layout = textures_.LayoutOf(*loading_.texture);
    // On a 640 by 480 screen the middle falls at 320, 376. The braces are evaluated from left to
    // right, so layout.size is read before the layout is moved away.
    loading_.quad = {
        loading_.texture, layout.size, {screen_.width / 2, screen_.height - kLoadingScreenRise}, std::move(layout)};
    // Attaching again moves the splash above the other overlays, and the loading picture then goes
    // on top of it.
    if (splash_.texture != nullptr)
        overlays_.Attach(splash_.quad);
    overlays_.Attach(loading_.quad);
    drawFrame_();
}

void OpeningSplash::End()
{
    // Sleeping, not spinning: nothing else runs before the splash goes.
    if (shown_) {
        // Read as a signed number, a time already past comes out negative, such as -200, and does
        // not turn into a very long sleep.
        if (const auto left = static_cast<std::int32_t>(endTime_ - GetTimeMs()); left > 0)
            SleepMs(static_cast<Ticks>(left));
    }
    shown_ = false;
    Drop(splash_);
    Drop(loading_);
    loadingStage_ = 0;
}
