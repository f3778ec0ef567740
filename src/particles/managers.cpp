/*
 * Builds particle objects from IFF data, through one manager for each kind. A loader's
 * PsCreateFromIff goes to the manager of its kind, which either builds the inline FORM with the
 * factory for its tag or follows a "NAME" chunk to another file, whose items may name files in
 * turn. The managers cache file bytes, not objects, so each load builds a new object with its own
 * state. InitParticleLibrary has to run first; without a manager, items are stepped over and come
 * back null.
 */
#include "particles/managers.h"

#include "platform/paths.h"

namespace {

constexpr PsTag kName = PsTagOf("NAME");
constexpr PsTag kMult = PsTagOf("MULT");
constexpr std::int32_t kLongestName = 256;
/// Files that name files: a cycle would never end.
constexpr int kDeepestNesting = 8;

struct Library {
    std::string dataFolder;
    // One count for all kinds, because a cycle may run through files of several kinds.
    int nesting = 0;
    std::unique_ptr<EmitterManager> emitters;
    std::unique_ptr<MoverManager> movers;
    std::unique_ptr<WriterManager> writers;
    std::unique_ptr<TerminatorManager> terminators;
    std::unique_ptr<FloatDistributionManager> floats;
    std::unique_ptr<PointDistributionManager> points;
    std::unique_ptr<ParticleSystemManager> systems;
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

// Compares whole parts between slashes of either sort, so "a/../b" and "..\x" are found but
// "a..b/c" is not.
bool HasParentStep(std::string_view name)
{
    std::size_t start = 0;
    // Equality is allowed so that an empty last part, as in "a/", is still a valid start for
    // substr; the search then finds no separator and the loop ends.
    while (start <= name.size()) {
        const std::size_t stop = name.find_first_of("/\\", start);
        const std::string_view part = name.substr(start, stop == std::string_view::npos ? name.npos : stop - start);
        if (part == "..")
            return true;
        if (stop == std::string_view::npos)
            break;
        start = stop + 1;
    }
    return false;
}

// Lowers the count on each way out of LoadPath. A copy would lower it twice for one raise, hence
// no copying.
class NestingGuard {
public:
    NestingGuard() { ++TheLibrary().nesting; }
    ~NestingGuard() { --TheLibrary().nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    // The guard has already counted its own load, so eight nested loads pass and the ninth is
    // refused.
    bool TooDeep() const { return TheLibrary().nesting > kDeepestNesting; }
};

template <class M>
void Make(std::unique_ptr<M>& manager)
{
    manager = std::make_unique<M>();
    M::SetInstance(manager.get());
}

template <class M>
void Destroy(std::unique_ptr<M>& manager)
{
    // Cleared first, so that Instance() does not lead to a manager being destroyed.
    M::SetInstance(nullptr);
    manager.reset();
}

} // namespace

template <class T>
std::unique_ptr<T> IffResourceManager<T>::CreateOrSkip(PsIff& iff, PsLoadContext context)
{
    // Size and depth are noted together because bytesLeft belongs to the open form: the two sizes
    // compare only once the extra forms are left. If 100 bytes were left and 60 are now, the item
    // was consumed; if still 100, nothing was read and the item is skipped, so loops over items
    // move on.
    const std::int32_t before = iff.bytesLeft();
    const int depth = iff.depth();
    std::unique_ptr<T> result = CreateByTag(iff, context);
    // Whatever a factory did, the item is behind us afterwards and the reader as deep as before.
    while (iff.depth() > depth)
        iff.exitForm();
    if (iff.bytesLeft() == before)
        iff.skipItem();
    return result;
}

template <class T>
std::unique_ptr<T> IffResourceManager<T>::CreateFromIff(PsIff& iff, PsLoadContext context)
{
    if (iff.isCurrentChunk() && iff.getCurrentTag() == kName) {
        iff.enterChunk(kName, true);
        const std::string name = iff.readString(kLongestName);
        // Left before the named file is loaded, so the outer reader is past the item even when
        // that load fails.
        iff.exitChunk();
        return LoadNamed(name, context);
    }
    return CreateOrSkip(iff, context);
}

// Reports through `cached` where the bytes came from but stores nothing itself: the callers keep
// them only once something was built, so a file that yields nothing is read again next time.
template <class T>
std::shared_ptr<const Bytes> IffResourceManager<T>::Fetch(const std::string& path, bool& cached)
{
    const auto found = cache_.find(path);
    cached = found != cache_.end();
    if (cached)
        return found->second;
    PsIff reader;
    if (!reader.open(path))
        return nullptr;
    ++filesRead_;
    return reader.data();
}

// The caller's name is used as it stands, without the data folder and the checks that LoadNamed
// applies to names found inside files.
template <class T>
std::unique_ptr<T> IffResourceManager<T>::Load(std::string_view name, PsLoadContext context)
{
    return LoadPath(std::string(name), context);
}

template <class T>
std::unique_ptr<T> IffResourceManager<T>::LoadNamed(std::string_view name, PsLoadContext context)
{
    const std::string& folder = TheLibrary().dataFolder;
    // The empty test has to come first, since front() on an empty view is undefined. An empty
    // folder is checked as ".".
    if (name.empty() || IsAbsolutePath(name) || name.front() == '\\' || HasParentStep(name) ||
        !LeadsInside(folder.empty() ? "." : folder, name))
        return nullptr;
    return LoadPath(JoinPath(folder, name), context);
}

template <class T>
std::unique_ptr<T> IffResourceManager<T>::LoadPath(const std::string& name, PsLoadContext context)
{
    // Lives to the end of the function, so loads started by CreateOrSkip below count as deeper.
    const NestingGuard nesting;
    if (nesting.TooDeep())
        return nullptr;
    std::string path = name;
    PsTag entry = 0;
    const bool hasEntry = SplitResourceName(name, path, entry);
    bool cached = false;
    std::shared_ptr<const Bytes> bytes = Fetch(path, cached);
    if (!bytes)
        return nullptr;
    PsIff reader(bytes);
    if (hasEntry && !reader.seekMultiEntry(entry))
        return nullptr;
    std::unique_ptr<T> result = CreateOrSkip(reader, context);
    // Kept under the path without its entry, so all entries of one file share the same bytes.
    if (result && !cached)
        Keep(path, std::move(bytes));
    return result;
}

std::size_t ParticleSystemManager::LoadAll(std::vector<std::unique_ptr<ParticleSystem>>& list, std::string_view name,
                                           PsLoadContext context)
{
    list.clear();
    std::string path(name);
    PsTag entry = 0;
    // A name with an entry asks for a single system, so the list ends with one or none.
    if (SplitResourceName(name, path, entry)) {
        if (auto system = Load(name, context))
            list.push_back(std::move(system));
        return list.size();
    }
    bool cached = false;
    std::shared_ptr<const Bytes> bytes = Fetch(path, cached);
    if (!bytes)
        return 0;
    PsIff reader(bytes);
    LoadAllFrom(list, reader, context);
    if (!list.empty() && !cached)
        Keep(path, std::move(bytes));
    return list.size();
}

void ParticleSystemManager::LoadAllFrom(std::vector<std::unique_ptr<ParticleSystem>>& list, PsIff& reader,
                                        PsLoadContext context)
{
    // A file without an outer "MULT" FORM is read as a single system.
    if (reader.enterForm(kMult, true)) {
        while (!reader.atEnd()) {
            if (!reader.isCurrentForm() || !reader.enterForm(0, false)) {
                reader.skipItem();
                continue;
            }
            // Tested inside the wrapper, so an entry holding something other than a known system
            // is passed over; exitForm then leaves the wrapper whatever was read.
            if (HasFactory(reader))
                if (auto system = CreateOrSkip(reader, context))
                    list.push_back(std::move(system));
            reader.exitForm();
        }
        reader.exitForm();
    } else if (auto system = CreateOrSkip(reader, context)) {
        list.push_back(std::move(system));
    }
}

// The member templates are defined in this file, so other files can link only to the kinds
// instantiated here; a new kind needs its own line.
template class IffResourceManager<ParticleSystem>;
template class IffResourceManager<Emitter>;
template class IffResourceManager<Mover>;
template class IffResourceManager<Writer>;
template class IffResourceManager<Terminator>;
template class IffResourceManager<FloatDistribution>;
template class IffResourceManager<PointDistribution>;

namespace {

template <class M, class T>
std::unique_ptr<T> CreateThrough(PsIff& iff, PsLoadContext context)
{
    if (M* manager = M::Instance())
        return manager->CreateFromIff(iff, context);
    // Callers rely on the reader moving on even when there is no manager.
    iff.skipItem();
    return nullptr;
}

} // namespace

template <>
std::unique_ptr<Emitter> PsCreateFromIff<Emitter>(PsIff& iff, PsLoadContext context)
{
    return CreateThrough<EmitterManager, Emitter>(iff, context);
}

template <>
std::unique_ptr<Mover> PsCreateFromIff<Mover>(PsIff& iff, PsLoadContext context)
{
    return CreateThrough<MoverManager, Mover>(iff, context);
}

template <>
std::unique_ptr<Writer> PsCreateFromIff<Writer>(PsIff& iff, PsLoadContext context)
{
    return CreateThrough<WriterManager, Writer>(iff, context);
}

template <>
std::unique_ptr<Terminator> PsCreateFromIff<Terminator>(PsIff& iff, PsLoadContext context)
{
    return CreateThrough<TerminatorManager, Terminator>(iff, context);
}

template <>
std::unique_ptr<FloatDistribution> PsCreateFromIff<FloatDistribution>(PsIff& iff, PsLoadContext context)
{
    return CreateThrough<FloatDistributionManager, FloatDistribution>(iff, context);
}

template <>
std::unique_ptr<PointDistribution> PsCreateFromIff<PointDistribution>(PsIff& iff, PsLoadContext context)
{
    return CreateThrough<PointDistributionManager, PointDistribution>(iff, context);
}

template <>
std::unique_ptr<ParticleSystem> PsCreateFromIff<ParticleSystem>(PsIff& iff, PsLoadContext context)
{
    return CreateThrough<ParticleSystemManager, ParticleSystem>(iff, context);
}

namespace {

/// Registers each kind under its own tag, in the order given, as a maker of `Base`.
template <class Base, class... Kinds, class Manager>
void RegisterKinds(Manager& manager)
{
    (manager.RegisterFactory(Kinds::kTag, PsMakeAndLoad<Kinds, Base>), ...);
}

// A new class has to be listed here too, or its manager has no factory for its tag.
void RegisterFloatKinds(FloatDistributionManager& floats)
{
    RegisterKinds<FloatDistribution, BlendCountFloatDistribution, BlendTimeFloatDistribution, GaussianFloatDistribution,
                  HoldCountFloatDistribution, HoldTimeFloatDistribution, LinearFloatDistribution,
                  MultiCountFloatDistribution, MultiTimeFloatDistribution, PointFloatDistribution,
                  RampCountFloatDistribution, RampTimeFloatDistribution, SinFloatDistribution>(floats);
}

void RegisterPointKinds(PointDistributionManager& points)
{
    RegisterKinds<PointDistribution, BilinearPointDistribution, CirclePointDistribution, CylinderPointDistribution,
                  LinearPointDistribution, PointPointDistribution, SpherePointDistribution, TrilinearPointDistribution>(
        points);
}

} // namespace

// All managers are made before the registrations dereference them. A second call replaces them,
// dropping their factories and cached bytes.
void InitParticleLibrary(std::string_view dataFolder)
{
    Library& library = TheLibrary();
    library.dataFolder = std::string(dataFolder);
    Make(library.emitters);
    Make(library.movers);
    Make(library.writers);
    Make(library.terminators);
    Make(library.floats);
    Make(library.points);
    Make(library.systems);

    library.systems->RegisterFactory(PsTagOf("PSYS"), PsMakeAndLoad<ParticleSystem, ParticleSystem>);
    RegisterKinds<Emitter, RateEmitter, RestoreEmitter, OneShotEmitter, TimedEmitter>(*library.emitters);
    RegisterKinds<Mover, CubeVolumeMover, DragFieldMover, DragMover, NewtonianMover, SphereVolumeMover, AttractMover,
                  BounceMover, SphereBounceMover, VortexMover>(*library.movers);
    RegisterKinds<Terminator, DistanceTerminator, PlaneTerminator, ParticleLifetimeTerminator,
                  SystemLifetimeTerminator>(*library.terminators);
    RegisterFloatKinds(*library.floats);
    RegisterPointKinds(*library.points);
}

// Objects already built belong to their callers and outlive this; later requests through
// PsCreateFromIff give null.
void ShutdownParticleLibrary()
{
    Library& library = TheLibrary();
    Destroy(library.emitters);
    Destroy(library.movers);
    Destroy(library.writers);
    Destroy(library.terminators);
    Destroy(library.floats);
    Destroy(library.points);
    Destroy(library.systems);
}
