// The videos of the start: the studio's logo and the intro, each over the whole screen while nothing else of the
// interface is drawn, each leading to the next step when it ends: the next video or the account login.
//
// An element holds the video's scene node and shows it in the interface's scene each frame until the node has shown
// the last frame; its captions and subtitles are drawn over the video as ordinary elements.
#pragma once

#include <memory>

#include "client3d/scene/scene_view.h"
#include "client3d/scene/video_node.h"
#include "client3d/ui/decorations.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"

/// What follows a video.
namespace StartStep {
constexpr int kNothing = 0;
constexpr int kLogoThenIntro = 1;
constexpr int kIntroThenLogin = 2;
constexpr int kLogin = 3;
constexpr int kLogoThenLogin = 4;
} // namespace StartStep

class CLogoVideo : public CElement {
public:
    /// `sequence` is a file in the data's "music" folder; a name the program does not know plays nothing.
    CLogoVideo(std::string_view sequence, int next, bool canSkip);

    void OnLeftClick(int px, int py) override;
    void OnMiddleClick(int px, int py) override;
    bool OnRightClick(int px, int py) override;
    bool OnKey(int code) override;
    bool HitTest(int /*px*/, int /*py*/, bool /*force*/) override { return true; }
    void Draw(const std::optional<Rect>& clip) override;
    void OnClosing() override;

    int nextStep = StartStep::kNothing;
    bool playing = false;
    /// Opened by the element; it goes with the element, and the video closes with it.
    std::unique_ptr<CVideoNode> videoNode;
    bool savedMusicEnabled = false;
    bool done = false;
    bool skippable = false;
    /// A video played again from the login gives the keys back to the entry that had them.
    BorrowedKeyboard keys;
    WeakHandle<CDecorationBlank> caption;
    int captionFirstFrame = 0;
    int captionLastFrame = 0;

protected:
    /// Shows the video's node until it has finished, and the caption while its frames run.
    void ShowVideo();
    /// After each frame has been shown, before the children are drawn.
    virtual void OnFrameShown() {}

private:
    void Skip();

    /// The interface's scene for the node: over the whole screen.
    CSceneView scene_{1};
};

class CIntroVideo : public CLogoVideo {
public:
    static constexpr int kFirstSubtitledFrame = 127;
    /// The table's times count from this many frames before the video's first.
    static constexpr int kSubtitleTimeOffset = 554;

    CIntroVideo(int next, bool canSkip);
    void OnClosing() override;

    WeakHandle<CTextArea> subtitle;

protected:
    /// The subtitle follows the frame just shown.
    void OnFrameShown() override;
};

/// Starts whatever the step names; the account login for `kLogin`.
void StartStep3D(int step);
