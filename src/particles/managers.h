// The seven resource managers that build every object of the library from particle files, and the library's start.
//
// A manager keeps the factories of its kind by class tag and the bytes of every file it has read, by path; each load
// reads those bytes with a reader of its own. An item is an inline FORM, or a chunk "NAME" naming a file inside the
// data folder (absolute names and ".." are refused). A name "path#TAG.ext" picks the entry TAG of a FORM "MULT".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/byte_reader.h"
#include "particles/distributions.h"
#include "particles/emitters.h"
#include "particles/movers.h"
#include "particles/particle_system.h"
#include "particles/terminators.h"
#include "particles/writer.h"

template <class T>
class IffResourceManager {
public:
    using Factory = std::unique_ptr<T> (*)(PsIff& iff, PsLoadContext context);

    IffResourceManager() = default;
    virtual ~IffResourceManager() = default;
    IffResourceManager(const IffResourceManager&) = delete;
    IffResourceManager& operator=(const IffResourceManager&) = delete;

    /// Null, with the item stepped over, when it cannot be built.
    virtual std::unique_ptr<T> CreateFromIff(PsIff& iff, PsLoadContext context);
    virtual std::unique_ptr<T> CreateByTag(PsIff& iff, PsLoadContext context) = 0;
    virtual bool HasFactory(const PsIff& iff) = 0;

    /// One object from a file the program names, or from one entry of a multi-resource file.
    std::unique_ptr<T> Load(std::string_view name, PsLoadContext context);
    /// The same for a name read from a file: it must lead inside the data folder.
    std::unique_ptr<T> LoadNamed(std::string_view name, PsLoadContext context);

    /// How many times a file was read from the disk.
    int GetFilesRead() const { return filesRead_; }

protected:
    /// The bytes of the file, from the cache or the disk; null when it cannot be read.
    std::shared_ptr<const Bytes> Fetch(const std::string& path, bool& cached);
    void Keep(const std::string& path, std::shared_ptr<const Bytes> bytes) { cache_.emplace(path, std::move(bytes)); }
    std::unique_ptr<T> CreateOrSkip(PsIff& iff, PsLoadContext context);

private:
    std::unique_ptr<T> LoadPath(const std::string& name, PsLoadContext context);

    std::unordered_map<std::string, std::shared_ptr<const Bytes>> cache_;
    int filesRead_ = 0;
};

template <class T, class M>
class SingletonResourceManager : public IffResourceManager<T> {
public:
    using typename IffResourceManager<T>::Factory;

    static M* Instance() { return instance_; }
    static void SetInstance(M* manager) { instance_ = manager; }

    /// Inserts or replaces.
    void RegisterFactory(PsTag tag, Factory factory) { factories_[tag] = factory; }
    std::unique_ptr<T> CreateByTag(PsIff& iff, PsLoadContext context) override
    {
        const auto found = factories_.find(iff.getCurrentTag());
        return found != factories_.end() ? found->second(iff, context) : nullptr;
    }
    bool HasFactory(const PsIff& iff) override { return factories_.contains(iff.getCurrentTag()); }

private:
    static inline M* instance_ = nullptr;
    std::unordered_map<PsTag, Factory> factories_;
};

class EmitterManager : public SingletonResourceManager<Emitter, EmitterManager> {};
class MoverManager : public SingletonResourceManager<Mover, MoverManager> {};
class WriterManager : public SingletonResourceManager<Writer, WriterManager> {};
class TerminatorManager : public SingletonResourceManager<Terminator, TerminatorManager> {};
class FloatDistributionManager : public SingletonResourceManager<FloatDistribution, FloatDistributionManager> {};
class PointDistributionManager : public SingletonResourceManager<PointDistribution, PointDistributionManager> {};

class ParticleSystemManager : public SingletonResourceManager<ParticleSystem, ParticleSystemManager> {
public:
    /// Every system of a file (each entry of a FORM "MULT", or the one system of a plain file), into a cleared list.
    std::size_t LoadAll(std::vector<std::unique_ptr<ParticleSystem>>& list, std::string_view name,
                        PsLoadContext context);
    /// The same from a file in memory, appended to the list.
    void LoadAllFrom(std::vector<std::unique_ptr<ParticleSystem>>& list, PsIff& reader, PsLoadContext context);
};

/// The factory of a class that builds itself with `Load`.
template <class C, class T>
std::unique_ptr<T> PsMakeAndLoad(PsIff& iff, PsLoadContext context)
{
    auto made = std::make_unique<C>();
    made->Load(iff, context);
    return made;
}

/// Makes the managers and registers the library's classes. Names read from files are looked up in `dataFolder`.
void InitParticleLibrary(std::string_view dataFolder = {});
void ShutdownParticleLibrary();
