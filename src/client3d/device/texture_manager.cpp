/*
 * Owns the shared textures in two maps and also tracks plain pointers, to the textures the watcher
 * reports and to those bound for drawing. UseTexture binds a texture, which loads its surface if
 * it has none, and stamps the time; UnloadIdle later walks the bound ones and drops the surfaces
 * left idle. Textures report through the watcher when they are made and destroyed, which takes
 * dead ones out of the pointer sets. The watcher's callbacks hold this manager, so the constructor
 * sets them and the destructor clears them.
 */
#include "client3d/device/texture_manager.h"

#include <algorithm>

#include "client3d/device/render_states.h"
#include "data/client_paths.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/freed_memory.h"
#include "platform/paths.h"

namespace {

constexpr std::size_t kInitialBuckets = 100;
constexpr char kParticleFolder[] = "Particles\\";

bool IsTgaName(std::string_view name)
{
    // A name of exactly four characters, ".tga", still passes; the case of the letters does not
    // matter.
    if (name.size() < 4)
        return false;
    std::string extension(name.substr(name.size() - 4));
    UpperCaseString(extension);
    return extension == ".TGA";
}

} // namespace

CTextureManager::CTextureManager() : lastSweep_(GetTimeMs()), giveBack_(ReturnFreedMemory)
{
    byName_.reserve(kInitialBuckets);
    byNumber_.reserve(kInitialBuckets);
    TheTextureWatcher() = {[this](CTexture* texture) { AddLive(texture); },
                           [this](CTexture* texture) { RemoveLive(texture); },
                           [this](const std::string& name, const CTexture* texture) { ForgetName(name, texture); }};
}

CTextureManager::~CTextureManager()
{
    ReleaseAll();
    bound_.clear();
    // The textures are taken out of the maps before they go, so that none erases from a map that is being walked.
    auto byName = std::move(byName_);
    auto byNumber = std::move(byNumber_);
    byName_.clear();
    byNumber_.clear();
    byName.clear();
    byNumber.clear();
    // Cleared last: the textures destroyed above still take themselves out of live_, while one
    // owned elsewhere that dies later finds no callback into a manager that is gone.
    TheTextureWatcher() = {};
}

CTexture* CTextureManager::GetTexture(const std::string& name, PixelFormat format, bool absolutePath)
{
    std::unique_ptr<CTexture>& slot = byName_[name];
    if (!slot)
        slot = std::make_unique<CFileTexture>(name, format, absolutePath);
    return slot.get();
}

CTexture* CTextureManager::GetSizedTexture(const std::string& name, Size size, PixelFormat layout, PixelFormat format,
                                           bool absolutePath)
{
    // Shares byName_ with GetTexture, so a name already cached there comes back as it was made,
    // whatever size is asked for here.
    std::unique_ptr<CTexture>& slot = byName_[name];
    if (!slot)
        slot = std::make_unique<CSizedFileTexture>(name, size, layout, format, absolutePath);
    return slot.get();
}

CTexture* CTextureManager::GetTextureById(GumpArtId art)
{
    std::unique_ptr<CTexture>& slot = byNumber_[art];
    if (!slot) {
        slot = std::make_unique<CGumpTexture>(art);
        // Only a new texture is loaded here. One whose surface was dropped since is returned
        // without it and loads on its next use.
        slot->Load();
    }
    return slot.get();
}

CTexture* CTextureManager::FindTexture(const std::string& name) const
{
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second.get() : nullptr;
}

void CTextureManager::UseTexture(CTexture* texture)
{
    if (texture == nullptr) {
        SetDeviceTexture(nullptr);
        return;
    }
    texture->Bind();
    if (!tracking_)
        return;
    bound_.erase(texture);
    bound_.insert(texture);
    texture->SetLastUse(GetTimeMs());
}

void CTextureManager::UnloadIdle()
{
    if (!tracking_)
        return;
    const Ticks now = GetTimeMs();
    if (now - lastSweep_ < kSweepInterval)
        return;
    lastSweep_ = now;
    for (auto it = bound_.begin(); it != bound_.end();) {
        CTexture* texture = *it;
        // A texture last used at 1000 survives a sweep at 4000, since 3000 is not above kIdleTime,
        // and loses its surface in one at 4001 or later.
        if (texture->HasSurface() && !texture->IsResident() && now - texture->GetLastUse() > kIdleTime) {
            it = bound_.erase(it);
            texture->Unload();
        } else {
            ++it;
        }
    }
    // What went since the last run, the surfaces and whatever else the frames and the world let go of.
    if (giveBack_)
        giveBack_();
}

// Resident textures lose their surfaces too, which is why Resume runs the particle preload again.
void CTextureManager::ReleaseAll()
{
    // Every texture that lives, also one loaded without being bound and kept in no map of ours.
    for (CTexture* texture : live_)
        texture->Unload();
    if (giveBack_)
        giveBack_();
}

void CTextureManager::Resume()
{
    PreloadParticleTextures();
    lastSweep_ = GetTimeMs();
}

void CTextureManager::PreloadParticleTextures()
{
    if (!particlePreload_)
        return;
    const std::string folder = MakeClientPath(kParticleFolder);
    for (const std::string& file : ListFolder(folder)) {
        if (!IsTgaName(file))
            continue;
        const std::string path = folder + file;
        CTexture* texture = FindTexture(path);
        if (texture == nullptr) {
            std::unique_ptr<CTexture>& slot = byName_[path];
            slot = std::make_unique<CFileTexture>(path, PixelFormat::Argb4444, true);
            texture = slot.get();
        }
        // Also brings back the surface of a texture that is cached already but was emptied by
        // ReleaseAll.
        texture->GetLoadedSurface();
        texture->SetResident(true);
    }
}

void CTextureManager::RemoveLive(CTexture* texture)
{
    live_.erase(texture);
    bound_.erase(texture);
}

void CTextureManager::ForgetName(const std::string& name, const CTexture* texture)
{
    auto found = byName_.find(name);
    // The key can differ from the texture's own name: a file that was not found is cached under
    // the name asked for but calls itself missing.tga. The search by pointer then finds the entry.
    if (found == byName_.end() || found->second.get() != texture)
        found = std::find_if(byName_.begin(), byName_.end(),
                             [texture](const auto& entry) { return entry.second.get() == texture; });
    if (found == byName_.end())
        return;
    // The texture is being destroyed by someone else; the entry lets go without deleting it a second time.
    (void)found->second.release();
    byName_.erase(found);
}
