#include "platform/media/mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

#include "base/report.h"

namespace {

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...)
{
}

/// ALSA's library prints its own errors on stderr, eight lines on a machine without a sound card, while SDL looks for a
/// device; SDL reports the failure to us anyway. SDL loads the library at run time, so it is loaded here first, as the
/// same instance, and kept loaded, so that the handler set here is the one SDL's calls meet. Null is ALSA's own, which
/// prints. Nothing happens where the library is missing.
void SetAlsaErrorHandler(AlsaErrorHandler handler)
{
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    static void* const setHandler = alsa != nullptr ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler != nullptr)
        reinterpret_cast<int (*)(AlsaErrorHandler)>(setHandler)(handler);
}

bool StartAudio()
{
    SetAlsaErrorHandler(IgnoreAlsaError);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

class SystemMixer : public Mixer {
public:
    SystemMixer() : systemUp_(StartAudio())
    {
        constexpr int kFramesPerCall = 1024;
        const SDL_AudioSpec format{.freq = kRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = 2,
                                   .samples = kFramesPerCall,
                                   .callback = Feed,
                                   .userdata = this};
        if (systemUp_)
            device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (!IsOpen())
            return;
        // A device that plays reports its troubles as it did before the search was silenced.
        SetAlsaErrorHandler(nullptr);
        SDL_PauseAudioDevice(device_, 0);
    }

    ~SystemMixer() override
    {
        if (IsOpen())
            SDL_CloseAudioDevice(device_);
        if (systemUp_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }

    bool IsOpen() const { return device_ != 0; }

private:
    static void Feed(void* self, Uint8* bytes, int length)
    {
        static_cast<SystemMixer*>(self)->Mix({reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
    }

    bool systemUp_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace

void Mixer::Attach(SoundSource& source)
{
    const auto lock = Lock();
    sources_.push_back(&source);
}

void Mixer::Detach(SoundSource& source)
{
    const auto lock = Lock();
    std::erase(sources_, &source);
}

void Mixer::Mix(std::span<std::int16_t> stereo)
{
    const auto lock = Lock();
    sum_.assign(stereo.size(), 0);
    for (SoundSource* source : sources_)
        source->AddTo(sum_);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = static_cast<std::int16_t>(std::clamp<float>(sum_[i], INT16_MIN, INT16_MAX));
}

std::shared_ptr<Mixer> OpenSystemMixer()
{
    auto mixer = std::make_shared<SystemMixer>();
    if (mixer->IsOpen())
        return mixer;
    ReportToConsole("There is no sound device (%s): the game plays without sound.", SDL_GetError());
    return nullptr;
}
