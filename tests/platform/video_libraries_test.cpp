/*
 * Checks that the decoding libraries are in the process only while a video is open: two videos
 * share them, closing the first must not take them from the second, and closing the last lets them
 * go. A build with the address sanitizer expects them to stay mapped instead.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/media/ffmpeg.h"
#include "platform/media/video_file.h"
#include "support/files/sample_folder.h"

namespace {

constexpr Size kPicture{32, 16};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnmapped = false; // Kept mapped for the leak check.
#else
constexpr bool kUnmapped = true;
#endif

/// Whether the decoding library is in the process now, without loading it.
bool IsLoaded()
{
    // RTLD_NOLOAD yields a handle only if the library is already there. That handle counts as a
    // use, so it is closed again, or the check itself would keep the library loaded.
    void* handle = dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace

TEST(VideoLibraries, StayLoadedWhileAVideoIsOpenAndGoWithTheLast)
{
    const std::string path = SampleDataFolder() + "/music/intro.bik";
    ASSERT_FALSE(IsLoaded());
    std::vector<Pixel> pixels(static_cast<std::size_t>(kPicture.width * kPicture.height));
    // The second round shows that the libraries can be loaded again after they were let go.
    for (int round = 0; round != 2; ++round) {
        std::unique_ptr<VideoFile> first = VideoFile::Open(path, kPicture, nullptr);
        std::unique_ptr<VideoFile> second = VideoFile::Open(path, kPicture, nullptr);
        ASSERT_TRUE(first && second);
        EXPECT_TRUE(IsLoaded());
        first.reset();
        EXPECT_TRUE(second->DecodeFrame(pixels.data())) << "the other video still decodes";
        second.reset();
        EXPECT_EQ(IsLoaded(), !kUnmapped) << "round " << round;
    }
    // An open that fails must not leave the libraries behind either.
    EXPECT_EQ(VideoFile::Open(SampleDataFolder() + "/music/missing.bik", kPicture, nullptr), nullptr);
    EXPECT_EQ(IsLoaded(), !kUnmapped);
}
