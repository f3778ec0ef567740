/*
 * Gives figures with the same size and layers one composed texture between them. A CFigureSkin
 * edits its own layers through Change, which drops its texture only when something differs, and
 * the next call to Texture asks the cache for the match. The cache's map holds weak pointers, so
 * the figures own the textures and each texture's deleter takes its entry out of the map.
 */
#include "client3d/scene/figure_skins.h"

#include <functional>

namespace {

using Layer = CLayeredTexture::Layer;

bool IsLayer(int layer)
{
    return layer >= 0 && layer < CLayeredTexture::kLayers;
}

void Combine(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

// CSkinCache

CSkinCache::CSkinCache() : entries_(std::make_shared<Entries>()) {}

// Pictures and masks count by address, not by content. Whatever is hashed here must also take part
// in Key's equality, or equal keys could land in different buckets.
std::size_t CSkinCache::KeyHash::operator()(const Key& key) const
{
    std::size_t seed = std::hash<int>{}(key.size.width);
    Combine(seed, std::hash<int>{}(key.size.height));
    for (const Layer& layer : key.layers) {
        Combine(seed, std::hash<const void*>{}(layer.colour));
        Combine(seed, std::hash<const void*>{}(layer.mask));
        Combine(seed, std::hash<DeviceColor>{}(layer.tint));
        Combine(seed, std::hash<HueId>{}(layer.hue));
    }
    return seed;
}

std::shared_ptr<CLayeredTexture> CSkinCache::Find(Size size, const CLayeredTexture::Layers& layers)
{
    Key key{size, layers};
    // Adds an empty entry for a new key, so a new key and an expired one take the same path below.
    // References into an unordered_map survive a rehash.
    std::weak_ptr<CLayeredTexture>& entry = (*entries_)[key];
    if (std::shared_ptr<CLayeredTexture> held = entry.lock()) {
        return held;
    }
    // The last figure to let go frees the skin and takes its entry out.
    const auto forget = [entries = std::weak_ptr<Entries>(entries_), key](CLayeredTexture* texture) {
        if (const std::shared_ptr<Entries> live = entries.lock()) {
            // The use count is already zero when a deleter runs, so the entry reads as expired;
            // one that points to a living skin is kept.
            if (const auto found = live->find(key); found != live->end() && found->second.expired()) {
                live->erase(found);
            }
        }
        delete texture;
    };
    // Built with new because make_shared takes no deleter.
    std::shared_ptr<CLayeredTexture> skin(new CLayeredTexture(size.width, size.height), forget);
    for (int layer = 0; layer < CLayeredTexture::kLayers; ++layer) {
        const Layer& from = layers[static_cast<std::size_t>(layer)];
        skin->SetLayer(layer, from.colour, from.mask);
        skin->SetLayerColor(layer, from.tint, from.hue);
    }
    entry = skin;
    return skin;
}

// CFigureSkin

CFigureSkin::CFigureSkin(CSkinCache& cache, int width, int height) : cache_(cache), size_{width, height} {}

template <class Edit>
void CFigureSkin::Change(int layer, Edit edit)
{
    if (!IsLayer(layer)) {
        return;
    }
    Layer& slot = layers_[static_cast<std::size_t>(layer)];
    // The edit works on a copy, so setting the values a layer already has keeps the shared
    // texture.
    Layer wanted = slot;
    edit(wanted);
    if (slot == wanted) {
        return;
    }
    slot = wanted;
    // Another figure may hold the texture: it keeps it as it is, and this one finds its own on its next use.
    texture_.reset();
}

void CFigureSkin::SetLayer(int layer, CTexture* colour, CTexture* mask)
{
    Change(layer, [&](Layer& wanted) {
        wanted.colour = colour;
        wanted.mask = mask;
    });
}

void CFigureSkin::SetLayerColor(int layer, DeviceColor tint, HueId hue)
{
    Change(layer, [&](Layer& wanted) {
        wanted.tint = tint;
        wanted.hue = hue;
    });
}

void CFigureSkin::ResetLayerSlot(int layer)
{
    Change(layer, [](Layer& wanted) { wanted = Layer{}; });
}

CLayeredTexture& CFigureSkin::Texture()
{
    // Looked up only on use, so several layer changes in a row cost one search.
    if (!texture_) {
        texture_ = cache_.Find(size_, layers_);
    }
    return *texture_;
}
