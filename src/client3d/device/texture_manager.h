// The one cache of shared textures: file textures by name, gump textures by number. Each texture object is made once
// and kept until the manager goes; only its surface comes and goes. A surface bound through the manager that has
// not been used for three seconds is dropped by the sweep, which runs at most every two seconds. Each run of the sweep,
// and a release of every surface, gives the memory that was freed back to the system.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "base/singleton.h"
#include "client3d/device/textures.h"

class CTextureManager : public Singleton<CTextureManager> {
public:
    static constexpr Ticks kSweepInterval = 2000;
    static constexpr Ticks kIdleTime = 3000;

    CTextureManager();
    virtual ~CTextureManager();

    /// The texture of that name; made, unloaded, on the first request, whatever format is asked for later.
    CTexture* GetTexture(const std::string& name, PixelFormat format, bool absolutePath = false);
    CTexture* GetSizedTexture(const std::string& name, Size size, PixelFormat layout, PixelFormat format,
                              bool absolutePath = false);
    /// Made and loaded on the first request; art that does not exist gives a texture without a surface.
    CTexture* GetTextureById(GumpArtId art);
    CTexture* FindTexture(const std::string& name) const;

    /// Binds for drawing and notes the use; null unbinds stage 0.
    void UseTexture(CTexture* texture);
    /// After every present.
    void UnloadIdle();
    /// Drops every surface of every texture that lives, the manager's or not.
    void ReleaseAll();
    /// Once a device exists again: textures load on their next use; the particle textures at once.
    void Resume();
    /// The .tga files of "Particles\", loaded and kept resident. Only once the game world has started.
    void PreloadParticleTextures();
    void EnableParticlePreload(bool on) { particlePreload_ = on; }

    /// When off, nothing is noted and the sweep does nothing.
    void SetTracking(bool on) { tracking_ = on; }
    /// What gives freed memory back; `ReturnFreedMemory` unless set.
    void SetMemoryReturn(std::function<void()> giveBack) { giveBack_ = std::move(giveBack); }
    bool IsBound(const CTexture* texture) const { return bound_.contains(const_cast<CTexture*>(texture)); }
    std::size_t LiveTextureCount() const { return live_.size(); }

    // Told by the textures themselves, through the watcher that the manager sets.
    void AddLive(CTexture* texture) { live_.insert(texture); }
    void RemoveLive(CTexture* texture);
    void ForgetName(const std::string& name, const CTexture* texture);

private:
    bool particlePreload_ = false;
    Ticks lastSweep_ = 0;
    std::set<CTexture*> bound_;
    bool tracking_ = true;
    std::unordered_map<std::string, std::unique_ptr<CTexture>> byName_;
    std::unordered_map<GumpArtId, std::unique_ptr<CTexture>> byNumber_;
    std::set<CTexture*> live_;
    std::function<void()> giveBack_;
};
