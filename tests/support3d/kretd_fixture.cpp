/*
 * Gives the shell a platform whose events, renderer, textures and cursor timer a test controls.
 * MakePlatform hands the host over to the returned platform and keeps a plain pointer to it,
 * through which the texture fake reaches the host's device; the renderer must therefore be started
 * before a texture can be made. MakeBmp builds image files whose header the fake can read back.
 */
#include "support3d/kretd_fixture.h"

#include <cstring>

#include "data/file_manager.h"

std::optional<InputEvent> RecordingHost::PollEvent()
{
    if (events.empty())
        return std::nullopt;
    InputEvent event = events.front();
    events.erase(events.begin());
    return event;
}

bool RecordingHost::StartRenderer(Size size, bool fullScreen)
{
    log_.Log("StartRenderer", size.width, size.height, fullScreen);
    // A refused start is still logged, but it leaves the device and `startedFullScreen` as they
    // were.
    if (startFails)
        return false;
    startedFullScreen = fullScreen;
    device = std::make_unique<RecordingDevice>(size);
    return true;
}

void RecordingHost::StopRenderer()
{
    log_.Log("StopRenderer");
    device.reset();
}

void RecordingHost::PresentFrame()
{
    // The draws are copied before Present, so the record does not depend on what the device does
    // with its list afterwards.
    if (keepsFrames)
        frames.push_back(device->draws);
    device->Present();
}

DeviceTexture* FakeImageTextures::Acquire(std::string_view name)
{
    acquired.emplace_back(name);
    const auto path = FileManager::findInSearchPath(name);
    const auto bytes = path ? FileManager::readWholeFile(name) : std::nullopt;
    // The height field ends at byte 26, so a shorter file would be read past its end. The name is
    // already in `acquired` by then, even when no texture results.
    if (!bytes || bytes->size() < 26)
        return nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::memcpy(&width, bytes->data() + 18, 4);
    std::memcpy(&height, bytes->data() + 22, 4);
    owned_.push_back(host_.device->CreateTexture({width, height}, PixelFormat::Rgb565, false));
    held[owned_.back().get()] = std::string(name);
    return owned_.back().get();
}

void FakeImageTextures::Release(DeviceTexture* texture)
{
    held.erase(texture);
    // Matches by address, so a texture that is not held here changes nothing.
    std::erase_if(owned_, [texture](const auto& owned) { return owned.get() == texture; });
}

KretdFixture::KretdFixture()
{
    // The intro of the first start would stand between each test and the account screen.
    folder.Write("kr.cfg", folder.Read("kr.cfg") + "ClientFirstLaunch=no\r\n");
}

KretdPlatform KretdFixture::MakePlatform()
{
    auto recording = std::make_unique<RecordingHost>(log);
    recording->startFails = startFails;
    // Taken before the move below; it stays valid only as long as the platform keeps the host
    // alive.
    host = recording.get();
    textures = std::make_unique<FakeImageTextures>(*host);
    KretdPlatform platform;
    platform.host = std::move(recording);
    platform.textures = managedTextures ? nullptr : textures.get();
    platform.splashTime = 5000;
    platform.startCursorTimer = [this](Ticks /*period*/, std::function<void()> tick) {
        /// Stopping the timer takes the test's handle on it away.
        struct TestTimer : PeriodicTimer {
            explicit TestTimer(std::function<void()>& held) : held_(held) {}
            ~TestTimer() override { held_ = nullptr; }
            std::function<void()>& held_;
        };
        cursorTick = std::move(tick);
        // The timer holds a reference to the fixture's member, so the fixture must outlive it.
        return std::make_unique<TestTimer>(cursorTick);
    };
    KretdHooks& hooks = platform.hooks;
    hooks.keyInput = [this](char16_t unit) { log.Log("KeyInput", static_cast<int>(unit)); };
    return platform;
}

std::string MakeBmp(Size size, std::uint32_t rgb)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and takes 12.
    const int rowBytes = (size.width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * size.height);
    std::string file(54 + pixelBytes, '\0');
    const auto put32 = [&file](std::size_t at, std::uint32_t value) { std::memcpy(file.data() + at, &value, 4); };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, 54 + pixelBytes);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(size.width));
    put32(22, static_cast<std::uint32_t>(size.height));
    file[26] = 1;
    file[28] = 24;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::size_t at = 54 + static_cast<std::size_t>(y * rowBytes + x * 3);
            // Bytes go blue, green, red, so 0xFF8000 is stored as 00 80 FF. With one colour
            // throughout, the format's bottom-up row order makes no difference.
            file[at] = static_cast<char>(rgb & 0xFF);
            file[at + 1] = static_cast<char>((rgb >> 8) & 0xFF);
            file[at + 2] = static_cast<char>((rgb >> 16) & 0xFF);
        }
    }
    return file;
}
