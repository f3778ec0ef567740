// The painted skins of human figures. A figure's skin is the texture that its layers compose; figures whose layers
// are the same (the same size and, in every layer, the same pictures, tint and hue) would compose the same texels, so
// they hold one texture between them. A figure that is painted anew lets go of the one it held and finds the one its
// new layers give; a texture that no figure holds any more is freed.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "client3d/device/textures.h"

/// The skins that figures hold, by what they are made of. The model manager keeps one for its figures.
class CSkinCache {
public:
    CSkinCache();

    /// The skin that those layers give at that size, shared with every figure that holds it; a new one (composed
    /// on its first use) when no figure does.
    std::shared_ptr<CLayeredTexture> Find(Size size, const CLayeredTexture::Layers& layers);
    /// How many skins figures hold.
    std::size_t Count() const { return entries_->size(); }

private:
    struct Key {
        Size size;
        CLayeredTexture::Layers layers;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Entries = std::unordered_map<Key, std::weak_ptr<CLayeredTexture>, KeyHash>;

    // Shared, so that a skin that outlives the cache can still be freed.
    std::shared_ptr<Entries> entries_;
};

/// One figure's skin: the layers it is painted with, and the shared texture that they give.
class CFigureSkin {
public:
    CFigureSkin(CSkinCache& cache, int width, int height);

    /// Layers outside 0 to 24 are ignored, as the texture ignores them.
    void SetLayer(int layer, CTexture* colour, CTexture* mask);
    void SetLayerColor(int layer, DeviceColor tint, HueId hue);
    void ResetLayerSlot(int layer);

    /// The texture that the layers give as they are now.
    CLayeredTexture& Texture();
    /// Composes the texture first when it is new or was unloaded.
    void Bind() { Texture().Bind(); }

private:
    /// The layer as `edit` leaves it; the texture is let go of where that changes it. Layers outside 0 to 24 are
    /// left alone.
    template <class Edit>
    void Change(int layer, Edit edit);

    CSkinCache& cache_;
    Size size_;
    CLayeredTexture::Layers layers_{};
    std::shared_ptr<CLayeredTexture> texture_;
};
