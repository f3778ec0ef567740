#include "platform/media/ffmpeg.h"

#include <dlfcn.h>

#include <mutex>

namespace {

constexpr const char* kLibraries[] = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), // Brings libavcodec and libavutil with it.
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
};

#if defined(__SANITIZE_ADDRESS__)
// The leak check cannot follow what a library allocated for itself once the library is unmapped, and would report it
// as lost: under it the libraries stay mapped when closed.
constexpr int kOpenMode = RTLD_LAZY | RTLD_NODELETE;
#else
constexpr int kOpenMode = RTLD_LAZY;
#endif

/// The libraries' handles, each opened once and closed with the functions found in them.
struct LoadedFfmpeg : Ffmpeg {
    LoadedFfmpeg() = default;
    LoadedFfmpeg(const LoadedFfmpeg&) = delete;
    LoadedFfmpeg& operator=(const LoadedFfmpeg&) = delete;
    ~LoadedFfmpeg()
    {
        for (void* handle : handles)
            if (handle != nullptr)
                dlclose(handle);
    }

    template <class Function>
    bool Find(Function& function, const char* name) const
    {
        for (void* handle : handles)
            if (function == nullptr && handle != nullptr)
                function = reinterpret_cast<Function>(dlsym(handle, name));
        return function != nullptr;
    }

    void* handles[std::size(kLibraries)] = {};
};

std::shared_ptr<const Ffmpeg> Load()
{
    auto ffmpeg = std::make_shared<LoadedFfmpeg>();
    for (std::size_t i = 0; i != std::size(kLibraries); ++i)
        ffmpeg->handles[i] = dlopen(kLibraries[i], kOpenMode);
#define FFMPEG_FIND(name)                                                                                              \
    if (!ffmpeg->Find(ffmpeg->name, #name))                                                                            \
        return nullptr;
    FFMPEG_FUNCTIONS(FFMPEG_FIND)
#undef FFMPEG_FIND
    ffmpeg->av_log_set_level(AV_LOG_QUIET);
    return ffmpeg;
}

} // namespace

std::shared_ptr<const Ffmpeg> LoadFfmpeg()
{
    static std::mutex loading;
    static std::weak_ptr<const Ffmpeg> loaded;
    const std::scoped_lock lock(loading);
    std::shared_ptr<const Ffmpeg> ffmpeg = loaded.lock();
    if (!ffmpeg) {
        ffmpeg = Load();
        loaded = ffmpeg;
    }
    return ffmpeg;
}
