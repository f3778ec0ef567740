// `kretd` on the sample data, with a recording device for its window and textures made to the size of their file.
#pragma once

#include <map>

#include "client3d/shell/kretd.h"
#include "support/call_log.h"
#include "support/files/sample_folder.h"
#include "support/files/temp_folder.h"
#include "support3d/recording_device.h"

/// Writes down what the shell asks of its window and renderer, and the draws of every frame it presents.
class RecordingHost : public FrameHost, public CallLog {
public:
    explicit RecordingHost(CallLog& log) : log_(log) {}

    std::optional<InputEvent> PollEvent() override;
    bool StartRenderer(Size size, bool fullScreen) override;
    void StopRenderer() override;
    bool IsFullScreenGranted() const override { return grantsFullScreen || !startedFullScreen; }
    RenderDevice* GetDevice() override { return device.get(); }
    std::string GetFailure() const override { return "no card here"; }
    void PresentFrame() override;
    void SetTitle(std::u16string_view text) override { title = text; }
    Size GetScreenSize() const override { return {1280, 1024}; }
    CUnicodeString GetClipboardText() const override { return clipboard; }
    void SetMaximizable(bool on) override { log_.Log("SetMaximizable", on); }
    bool IsMaximized() const override { return maximized; }
    void Maximize() override
    {
        maximized = true;
        log_.Log("Maximize");
    }
    void PlaceWindow(Point position, Size clientSize) override
    {
        log_.Log("PlaceWindow", position.x, position.y, clientSize.width, clientSize.height);
    }

    bool startFails = false;
    /// Off, as without a window manager: a start in full screen leaves the window as it was.
    bool grantsFullScreen = true;
    /// As the last start asked.
    bool startedFullScreen = false;
    /// As the player's maximize button leaves the window.
    bool maximized = false;
    /// Off, the frames' draws are not kept.
    bool keepsFrames = true;
    std::vector<InputEvent> events;
    std::unique_ptr<RecordingDevice> device;
    /// The draws of each frame presented.
    std::vector<std::vector<RecordedDraw>> frames;
    std::u16string title;
    CUnicodeString clipboard;

private:
    CallLog& log_;
};

/// Textures as big as the image files say in their BMP header.
class FakeImageTextures : public ImageTextures {
public:
    explicit FakeImageTextures(RecordingHost& host) : host_(host) {}

    DeviceTexture* Acquire(std::string_view name) override;
    void Release(DeviceTexture* texture) override;

    std::map<DeviceTexture*, std::string> held;
    std::vector<std::string> acquired;

private:
    RecordingHost& host_;
    std::vector<std::unique_ptr<DeviceTexture>> owned_;
};

struct KretdFixture {
    KretdFixture();
    /// Hooks that write into `log`, a recording host and fake textures.
    KretdPlatform MakePlatform();

    PrivateUser user;
    SampleFolderCopy folder;
    CallLog log;
    RecordingHost* host = nullptr;
    std::unique_ptr<FakeImageTextures> textures;
    bool startFails = false;
    /// Off, as without a window manager: a start in full screen leaves the window as it was.
    bool grantsFullScreen = true;
    /// As the last start asked.
    bool startedFullScreen = false;
    /// The cursor's timer, called by the test in place of a thread; empty while the timer is stopped.
    std::function<void()> cursorTick;
    /// The pictures come from the texture manager, not from the fake.
    bool managedTextures = false;
};

/// A BMP file of that size in one colour.
std::string MakeBmp(Size size, std::uint32_t rgb);
