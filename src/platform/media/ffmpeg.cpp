#include "platform/media/ffmpeg.h"

#include <dlfcn.h>

#include <optional>

namespace {

constexpr const char* kLibraries[] = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), // Brings libavcodec and libavutil with it.
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
};

template <class Function>
bool Find(Function& function, const char* name)
{
    for (const char* library : kLibraries) {
        if (void* handle = function ? nullptr : dlopen(library, RTLD_LAZY))
            function = reinterpret_cast<Function>(dlsym(handle, name));
    }
    return function != nullptr;
}

std::optional<Ffmpeg> Load()
{
    Ffmpeg ffmpeg;
#define FFMPEG_FIND(name)                                                                                              \
    if (!Find(ffmpeg.name, #name))                                                                                     \
        return std::nullopt;
    FFMPEG_FUNCTIONS(FFMPEG_FIND)
#undef FFMPEG_FIND
    ffmpeg.av_log_set_level(AV_LOG_QUIET);
    return ffmpeg;
}

} // namespace

const Ffmpeg* LoadFfmpeg()
{
    static const std::optional<Ffmpeg> kFfmpeg = Load();
    return kFfmpeg ? &*kFfmpeg : nullptr;
}
