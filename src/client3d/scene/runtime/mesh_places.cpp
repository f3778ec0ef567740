// The places of a mesh's corners, each once: a vertex is posed from its place, its bones and their weights alone, so
// vertices that share all three are posed to the same place, to the bit.
#include <array>
#include <cstring>
#include <unordered_map>

#include "client3d/scene/runtime/model_runtime.h"

namespace {

/// What a vertex is posed from, as bits: two vertices with the same are posed alike.
struct PlaceKey {
    std::array<std::uint32_t, 3> position{};
    std::array<std::uint8_t, 4> joints{};
    std::array<std::uint32_t, 4> weights{};
    bool operator==(const PlaceKey&) const = default;
};

struct PlaceKeyHash {
    std::size_t operator()(const PlaceKey& key) const
    {
        std::uint64_t hash = 1469598103934665603ULL;
        const auto mix = [&hash](std::uint32_t value) { hash = (hash ^ value) * 1099511628211ULL; };
        for (const std::uint32_t value : key.position)
            mix(value);
        std::uint32_t joints = 0;
        std::memcpy(&joints, key.joints.data(), sizeof(joints));
        mix(joints);
        for (const std::uint32_t value : key.weights)
            mix(value);
        return static_cast<std::size_t>(hash);
    }
};

PlaceKey KeyOf(const ModelMesh& mesh, std::size_t v)
{
    PlaceKey key;
    std::memcpy(key.position.data(), &mesh.positions[v], sizeof(key.position));
    if (v < mesh.joints.size())
        key.joints = mesh.joints[v];
    if (v < mesh.weights.size())
        std::memcpy(key.weights.data(), mesh.weights[v].data(), sizeof(key.weights));
    return key;
}

} // namespace

void FindPlaces(ModelMesh& mesh)
{
    mesh.places.clear();
    mesh.placeIndices.clear();
    const std::size_t count = mesh.positions.size();
    std::unordered_map<PlaceKey, std::uint16_t, PlaceKeyHash> first;
    first.reserve(count);
    std::vector<std::uint16_t>& placeOf = mesh.placeOf;
    placeOf.assign(count, 0);
    for (std::size_t v = 0; v < count; ++v) {
        const auto [at, added] = first.try_emplace(KeyOf(mesh, v), static_cast<std::uint16_t>(mesh.places.size()));
        if (added)
            mesh.places.push_back(static_cast<std::uint16_t>(v));
        placeOf[v] = at->second;
    }
    // Whole triangles whose corners are all vertices of the mesh, their corners in the same order.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= count || b >= count || c >= count)
            continue;
        mesh.placeIndices.insert(mesh.placeIndices.end(), {placeOf[a], placeOf[b], placeOf[c]});
    }
}
