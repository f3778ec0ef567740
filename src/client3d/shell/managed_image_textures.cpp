#include "client3d/shell/managed_image_textures.h"

#include <string>

#include "client3d/device/client_paths.h"
#include "client3d/device/texture_manager.h"
#include "client3d/device/texture_surface.h"

DeviceTexture* ManagedImageTextures::Acquire(std::string_view name)
{
    CTextureManager* manager = CTextureManager::Find();
    if (manager == nullptr)
        return nullptr;
    CTexture* texture = manager->GetTexture(MakeClientPath(std::string(name)), PixelFormat::Argb1555, true);
    CTextureSurface* surface = texture->GetLoadedSurface();
    DeviceTexture* device = surface != nullptr ? surface->GetSingle() : nullptr;
    if (device != nullptr)
        held_[device] = texture;
    return device;
}

void ManagedImageTextures::Release(DeviceTexture* texture)
{
    const auto found = held_.find(texture);
    if (found == held_.end())
        return;
    CTexture* owner = found->second;
    held_.erase(found);
    owner->Unload();
}
