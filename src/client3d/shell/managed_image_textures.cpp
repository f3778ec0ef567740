/*
 * Lends out textures of the texture manager and remembers in held_ which CTexture each device
 * texture came from. Acquire adds the entry, LayoutOf looks through it for the tiles, and Release
 * removes it and unloads the surface.
 */
#include "client3d/shell/managed_image_textures.h"

#include <string>

#include "client3d/device/texture_manager.h"
#include "client3d/device/texture_surface.h"
#include "data/client_paths.h"

DeviceTexture* ManagedImageTextures::Acquire(std::string_view name)
{
    CTextureManager* manager = CTextureManager::Find();
    if (manager == nullptr)
        return nullptr;
    CTexture* texture = manager->GetTexture(MakeClientPath(std::string(name)), PixelFormat::Argb1555, true);
    CTextureSurface* surface = texture->GetLoadedSurface();
    DeviceTexture* device = nullptr;
    // A tiled picture is known by its first tile, and that pointer is the key under which LayoutOf
    // finds the others.
    if (surface != nullptr)
        device = surface->IsTiled() ? surface->GetTile(0, 0) : surface->GetSingle();
    if (device != nullptr)
        held_[device] = texture;
    return device;
}

ImageTextures::Layout ManagedImageTextures::LayoutOf(DeviceTexture& texture) const
{
    const auto found = held_.find(&texture);
    const CTextureSurface* surface = found != held_.end() ? found->second->GetSurface() : nullptr;
    if (surface == nullptr || !surface->IsTiled())
        return ImageTextures::LayoutOf(texture);
    Layout layout{{}, surface->TilesAcross(), {surface->GetWidth(), surface->GetHeight()}};
    // Row by row, because ScreenOverlays::Draw works out a tile's place from its index: with 3
    // across, tile 4 is column 1 of row 1.
    for (int row = 0; row < surface->TilesDown(); ++row)
        for (int column = 0; column < surface->TilesAcross(); ++column)
            layout.tiles.push_back(surface->GetTile(column, row));
    return layout;
}

void ManagedImageTextures::Release(DeviceTexture* texture)
{
    const auto found = held_.find(texture);
    if (found == held_.end())
        return;
    // Copied out first, since erasing the entry makes the iterator invalid.
    CTexture* owner = found->second;
    held_.erase(found);
    owner->Unload();
}
