/*
 * Builds a table of models from the text files in the data folder and hands out models, textures
 * and animations from it. The constructor fills the table; GetModel and GetAnimation then open a
 * model or animation file on its first request. A state number keeps the outcome: -2 for a model
 * that isn't listed, -3 for a failed load, -1 for not tried yet, and from 0 up the number of
 * users. Each successful get is paired with a release, which lowers the count but keeps the loaded
 * object.
 */
#include "client3d/scene/model_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "client3d/device/texture_manager.h"
#include "pixels/image_files.h"
#include "platform/files.h"

namespace {

// Indexed by category, 0 to 4. The lists of animation names below cover only 0 to 3, so category 4
// has none.
constexpr const char* kCategoryFolders[5] = {"Monsters", "SeaCreatures", "Animals", "Humans", "Others"};
const std::string kMissingTexture = "missing.tga";
constexpr const char* kCategoryLists[4] = {"monster.lst", "sea.lst", "animal.lst", "human.lst"};

/// Lines of at most 511 characters; a line whose first character is not a letter or digit is skipped.
template <class Each>
void ForEachLine(std::string_view text, Each each)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::size_t take = std::min<std::size_t>(end - at, 511);
        const std::string line(text.substr(at, take));
        // The rest of an overlong line is read as a line of its own: 600 characters give pieces of
        // 511 and 89, and the second is also judged by its first character.
        at = take < end - at ? at + take : end + 1;
        // The cast matters, since isalnum is undefined for negative char values.
        if (!line.empty() && std::isalnum(static_cast<unsigned char>(line[0])) != 0) {
            each(line);
        }
    }
}

// Both ends of a range belong to it.
bool InRanges(int id, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [id](auto r) { return id >= r.first && id <= r.second; });
}

} // namespace

std::string_view ModelCategoryFolder(int category)
{
    return category >= 0 && category < 5 ? kCategoryFolders[category] : "";
}

std::optional<std::string> ResolveDataPath(const std::string& folder, std::string_view name)
{
    std::string relative(name);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // Refuses names that start at a root, name a drive or stream, or hold a NUL, which would cut
    // the path short once it is used as a C string.
    if (relative.empty() || relative.front() == '/' || relative.find(':') != std::string::npos ||
        relative.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::size_t at = 0;
    // Looks at each part between slashes, so "a/../b" is refused while "a..b" passes. With <=, the
    // empty part after a final slash is visited too, and the step past the end stops the loop.
    while (at <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', at), relative.size());
        if (relative.compare(at, end - at, "..") == 0 && end - at == 2) {
            return std::nullopt;
        }
        at = end + 1;
    }
    // An empty folder gives the checked relative path alone; other code here uses that just to
    // test a name.
    if (folder.empty()) {
        return relative;
    }
    return folder.back() == '/' ? folder + relative : folder + "/" + relative;
}

CTexture* LoadModelTexture(const ModelFileAccess& access, const std::string& name, PixelFormat format)
{
    // The names come from the model files, which are data like any other.
    const std::string& file = ResolveDataPath({}, name) ? name : kMissingTexture;
    // A loader given in the access takes precedence over the texture manager. With neither, the
    // result is null.
    if (access.loadTexture) {
        return access.loadTexture(file, format);
    }
    CTextureManager* textures = CTextureManager::Find();
    return textures != nullptr ? textures->GetTexture(file, format) : nullptr;
}

namespace {

PixelFormat ColourFormat(bool othersModel)
{
    return othersModel ? PixelFormat::Argb1555 : PixelFormat::Argb4444;
}

} // namespace

void CModelRecord::SetTextures(const std::string& name, const std::string& maskFile, const ModelFileAccess& access,
                               bool othersModel)
{
    textureName = name;
    // colour is a plain pointer. Here it points to what the loader gave, so no held picture is
    // needed; after SetHeldTexture it points into heldColour, which must live as long as colour is
    // used.
    heldColour.reset();
    colour = LoadModelTexture(access, name, ColourFormat(othersModel));
    mask = LoadModelTexture(access, maskFile, PixelFormat::Argb1555);
    composite = std::make_unique<CHuedTexture>(256, 256, colour, mask);
}

void CModelRecord::SetHeldTexture(ByteSpan picture, const ModelFileAccess& access, bool othersModel)
{
    std::optional<ArgbImage> decoded = DecodeHeldImage(picture);
    // A picture that can't be decoded gives the model the missing texture as both colour and mask.
    if (!decoded) {
        SetTextures(kMissingTexture, kMissingTexture, access, othersModel);
        return;
    }
    // The picture comes from within the model, so there is no file name to keep.
    textureName.clear();
    heldColour = std::make_unique<CPictureTexture>(std::move(*decoded), ColourFormat(othersModel));
    colour = heldColour.get();
    mask = LoadModelTexture(access, kMissingTexture, PixelFormat::Argb1555);
    composite = std::make_unique<CHuedTexture>(256, 256, colour, mask);
}

CModelManager::CModelManager(ModelFileAccess access) : access_(std::move(access)), models_(kModelIdCount)
{
    // Each of these text files may be absent; its step is then skipped and the defaults stand.
    for (int category = 0; category < 4; ++category) {
        if (const auto text = ReadTextFile(std::string("models\\") + kCategoryLists[category])) {
            LoadCategoryList(category, *text);
        }
    }
    // Must come before LoadModelTable, which fills only entries that are still in the unlisted
    // state, and would be wiped by a later reset.
    ResetModelTable();
    if (const auto text = ReadTextFile("models\\models.txt")) {
        LoadModelTable(*text);
    }
    if (const auto text = ReadTextFile("models\\animationspeeds.txt")) {
        LoadAnimationSpeeds(*text);
    }
    if (const auto text = ReadTextFile("stitchin.def")) {
        LoadStitchingDefs(*text);
    }
}

CModelManager::~CModelManager() = default;

std::optional<std::string> CModelManager::ReadTextFile(const std::string& name) const
{
    // The names are written with backslashes, which ResolveDataPath turns into slashes.
    const auto path = ResolveDataPath(access_.dataFolder, name);
    if (!path) {
        return std::nullopt;
    }
    const auto bytes = ReadWholeFile(*path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

void CModelManager::Report(const std::string& text) const
{
    if (access_.report) {
        access_.report(text);
    }
}

void CModelManager::ReportRefusal(const std::string& file, const std::string& reason, const std::string& what) const
{
    // The reader's reasons may come as several lines, each ended.
    std::string line;
    // Joins the lines with "; " and drops empty ones: "bad header\r\nshort file\n" becomes "bad
    // header; short file". The \n after \r adds nothing because the text already ends in a
    // separator.
    for (const char c : reason) {
        if (c == '\n' || c == '\r') {
            if (!line.empty() && !line.ends_with("; ")) {
                line += "; ";
            }
        } else {
            line += c;
        }
    }
    while (line.ends_with("; ")) {
        line.resize(line.size() - 2);
    }
    Report(file + " is refused (" + (line.empty() ? "unreadable" : line) + "): " + what + " is left out");
}

void CModelManager::LoadCategoryList(int category, std::string_view text)
{
    if (category < 0 || category >= 4) {
        return;
    }
    ForEachLine(text, [&](const std::string& line) {
        unsigned index = 0;
        char name[512] = {};
        // The width of 511 leaves room for the terminator in name. A line without both fields,
        // with an index past the table or with a name over 100 characters is skipped.
        if (std::sscanf(line.c_str(), "%u %511s", &index, name) != 2 || index >= kAnimationIndexCount ||
            std::strlen(name) > 100) {
            return;
        }
        std::string upper(name);
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        // A later line with the same index replaces the earlier name. Names are kept in capitals,
        // which the comparison with "FLY" in GetAnimation relies on.
        animationNames_[static_cast<std::size_t>(category)][index] = upper;
    });
}

void CModelManager::ResetModelTable()
{
    for (int id = 0; id < kModelIdCount; ++id) {
        ModelEntry& entry = models_[static_cast<std::size_t>(id)];
        // Clears whatever the entry held, including loaded models and animations, so records
        // handed out earlier must not be used after a reset.
        entry = ModelEntry{};
        entry.animationSource = id;
    }
    // Entry 0 is set up here as category 3 with that category's animation names. As its state is
    // no longer -2, a row for id 0 in the model table is ignored.
    ModelEntry& zero = models_[0];
    zero.lodState = {-1, -1};
    zero.category = 3;
    zero.names = &animationNames_[3];
    zero.grasp = 0;
}

void CModelManager::LoadModelTable(std::string_view text)
{
    bool first = true;
    std::size_t at = 0;
    // The first line is a heading, whatever it holds.
    while (at < text.size() && first) {
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        first = false;
    }
    ForEachLine(text.substr(at), [&](const std::string& line) {
        unsigned id = 0, category = 0, source = 0;
        unsigned long colour = 0;
        int grasp = 0;
        float sx = 0, sy = 0, sz = 0;
        char name[512] = {};
        // All nine fields must be there; the colour is read as hexadecimal. Ids, category and name
        // length are checked before they index or fill anything.
        if (std::sscanf(line.c_str(), "%u %u %u %lx %d %f %f %f %511s", &id, &category, &source, &colour, &grasp, &sx,
                        &sy, &sz, name) != 9 ||
            id >= kModelIdCount || category >= 5 || source >= kModelIdCount || std::strlen(name) > 100) {
            return;
        }
        ModelEntry& entry = models_[id];
        // The first accepted row for an id wins.
        if (entry.lodState[0] != -2) {
            return;
        }
        // The name becomes part of file names, so it must be a bare name without folders. A
        // refused row leaves the entry unlisted, and a later row with the same id can still fill
        // it.
        if (!ResolveDataPath({}, name) || std::strchr(name, '/') != nullptr || std::strchr(name, '\\') != nullptr) {
            Report("Model " + std::to_string(id) + " is left out: its name \"" + name + "\" is not a file name");
            return;
        }
        entry.name = name;
        entry.category = static_cast<int>(category);
        // Null for category 4, which makes GetAnimation give nothing when such a model is the
        // source.
        entry.names = category < 4 ? &animationNames_[category] : nullptr;
        // Source 0 means the model uses its own animations. A row with id 401 and source 400 plays
        // those of model 400.
        entry.animationSource = source == 0 ? static_cast<int>(id) : static_cast<int>(source);
        entry.colour = static_cast<std::uint32_t>(colour);
        entry.grasp = grasp;
        entry.scale = {sx, sy, sz};
        // Moves the entry from unlisted to not tried yet, for both levels of detail; from here on
        // GetModel will try its files.
        entry.lodState = {-1, -1};
    });
}

void CModelManager::LoadAnimationSpeeds(std::string_view text)
{
    ForEachLine(text, [&](const std::string& line) {
        unsigned id = 0, index = 0;
        float speed = 0;
        // Written as !(speed >= 0) so that NaN is refused along with negative speeds.
        if (std::sscanf(line.c_str(), "%u %u %f", &id, &index, &speed) != 3 || id >= kModelIdCount ||
            index >= kAnimationIndexCount || !(speed >= 0)) {
            return;
        }
        // Id and index share one key: id 2 with index 5 gives 131077. GetAnimationSpeed must build
        // it the same way.
        speeds_[id * 65536 + index] = speed;
    });
}

void CModelManager::LoadStitchingDefs(std::string_view text)
{
    stitching_.Load(text);
}

CTexture* CModelManager::GetBlobTexture()
{
    // Only a texture that was found is kept; after a null result the next call tries again.
    if (blobTexture_ == nullptr) {
        blobTexture_ = LoadModelTexture(access_, "shadow_blob.bmp", PixelFormat::Rgb565);
    }
    return blobTexture_;
}

void CModelManager::AdvanceTime(double seconds)
{
    runtime_.AdvanceTime(seconds);
}

const ModelEntry* CModelManager::Entry(int id) const
{
    return id >= 0 && id < kModelIdCount ? &models_[static_cast<std::size_t>(id)] : nullptr;
}

CModelRecord* CModelManager::GetModel(int id, int level)
{
    // Model 0 has an entry but can't be fetched as a model.
    if (id <= 0 || id >= kModelIdCount || (level != 0 && level != 1)) {
        return nullptr;
    }
    ModelEntry& entry = models_[static_cast<std::size_t>(id)];
    int& state = entry.lodState[static_cast<std::size_t>(level)];
    CModelRecord& record = entry.lods[static_cast<std::size_t>(level)];
    if (state == -2 || state == -3) {
        return nullptr;
    }
    if (state == -1) {
        // Level 0 is the file ending in _LOD1 and level 1 the one in _LOD2: a category 2 model
        // named "dog" at level 1 gives models\Animals\dog_LOD2.grn.
        const std::string name = std::string("models\\") + std::string(ModelCategoryFolder(entry.category)) + "\\" +
                                 entry.name + (level == 0 ? "_LOD1" : "_LOD2") + ".grn";
        const auto path = ResolveDataPath(access_.dataFolder, name);
        auto opened = path ? OpenModelFile(*path) : Opened<Model>{nullptr, "it lies outside the data folder"};
        if (!opened.object) {
            // The failure is remembered, so a broken file is opened and reported once, not on each
            // request.
            state = -3;
            ReportRefusal(name, opened.error, "model " + std::to_string(id));
            return nullptr;
        }
        ++modelsOpened_;
        record.model = std::shared_ptr<const Model>(std::move(opened.object));
        record.level = level;
        // Set before LoadModelTextures, which reads the id to choose the colour format, and needed
        // by ReleaseModel to find the count again.
        record.modelId = id;
        state = 0;
        LoadModelTextures(record, true);
    }
    // Counts this caller, who gives the record back through ReleaseModel.
    ++state;
    return &record;
}

void CModelManager::ReleaseModel(const CModelRecord* record)
{
    if (record == nullptr || record->modelId <= 0 || record->modelId >= kModelIdCount) {
        return;
    }
    int& state = models_[static_cast<std::size_t>(record->modelId)].lodState[static_cast<std::size_t>(record->level)];
    // The count stops at 0, so it can't fall into the negative states. At 0 the model stays loaded
    // and the next GetModel doesn't open the file again.
    if (state > 0) {
        --state;
    }
}

CHuedTexture* CModelManager::GetModelTexture(int id, int level)
{
    if (id < 0 || id >= kModelIdCount || (level != 0 && level != 1)) {
        return nullptr;
    }
    const ModelEntry& entry = models_[static_cast<std::size_t>(id)];
    const auto lod = static_cast<std::size_t>(level);
    // Neither loads nor counts: the result is null until GetModel has opened that level.
    return entry.lodState[lod] >= 0 ? entry.lods[lod].composite.get() : nullptr;
}

void CModelManager::LoadModelTextures(CModelRecord& record, bool use)
{
    const Model& model = *record.model;
    const bool others = IsOthersModel(record.modelId);
    // A model without any texture name or held image gets the missing texture.
    const bool anyTexture = std::any_of(model.meshes.begin(), model.meshes.end(),
                                        [](const ModelMesh& mesh) { return !mesh.texture.empty() || mesh.image >= 0; });
    if (!anyTexture) {
        if (use) {
            record.SetTextures(kMissingTexture, kMissingTexture, access_, others);
        }
        return;
    }
    for (const ModelMesh& mesh : model.meshes) {
        // The first mesh with a usable picture decides for the whole model. A held image goes
        // before a file name; an image index outside the model's images falls through to the name.
        if (mesh.image >= 0 && static_cast<std::size_t>(mesh.image) < model.images.size()) {
            if (use) {
                record.SetHeldTexture(model.images[static_cast<std::size_t>(mesh.image)], access_, others);
            }
            return;
        }
        const std::string& file = mesh.texture;
        if (file == "<null texture>" || file.empty()) {
            continue;
        }
        const std::size_t dot = file.rfind('.');
        std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
        const std::string extension = dot == std::string::npos ? "" : file.substr(dot);
        // After a leading KT in either case, the next three characters become 256: "kt512_arm.tga"
        // is loaded as "kt256_arm.tga", with "kt256_arm_m.tga" as its mask. The length check
        // ensures that those three exist.
        if (stem.size() > 4 && (stem[0] == 'K' || stem[0] == 'k') && (stem[1] == 'T' || stem[1] == 't')) {
            stem.replace(2, 3, "256");
        }
        if (use) {
            std::string mask = stem;
            mask += "_m";
            mask += extension;
            record.SetTextures(stem + extension, mask, access_, others);
        }
        return;
    }
}

std::string CModelManager::AnimationFileName(const ModelEntry& source, const std::string& name)
{
    return std::string("models\\") + std::string(ModelCategoryFolder(source.category)) + "\\" + source.name + "_" +
           name + ".grn";
}

// Returns the reason instead of reporting it, so GetAnimation can try another name before anything
// is reported.
Opened<Animation> CModelManager::OpenAnimationNamed(const ModelEntry& source, const std::string& name) const
{
    const auto path = ResolveDataPath(access_.dataFolder, AnimationFileName(source, name));
    if (!path) {
        return {nullptr, "it lies outside the data folder"};
    }
    return OpenAnimationFile(*path);
}

std::shared_ptr<const Animation> CModelManager::GetAnimation(int id, int index)
{
    if (id < 0 || id >= kModelIdCount || index < 0 || index >= kAnimationIndexCount) {
        return nullptr;
    }
    // Records and counts belong to the source model, so models with the same source share each
    // loaded animation.
    const int sourceId = models_[static_cast<std::size_t>(id)].animationSource;
    ModelEntry& source = models_[static_cast<std::size_t>(sourceId)];
    if (source.names == nullptr) {
        return nullptr;
    }
    // The array is made on the first request, so models that are never animated don't carry one.
    if (!source.animations) {
        source.animations = std::make_unique<std::array<ModelEntry::AnimationRecord, kAnimationIndexCount>>();
    }
    auto& record = (*source.animations)[static_cast<std::size_t>(index)];
    if (record.state == -3) {
        return nullptr;
    }
    if (record.state == -1) {
        const std::string& name = (*source.names)[static_cast<std::size_t>(index)];
        // An index without a name is marked as failed without a report.
        if (name.empty()) {
            record.state = -3;
            return nullptr;
        }
        const std::string what =
            "animation " + std::to_string(index) + " (" + name + ") of model " + std::to_string(sourceId);
        std::string file = AnimationFileName(source, name);
        auto opened = OpenAnimationNamed(source, name);
        // A model without a usable FLY file gets its RUN animation, stored under the index asked
        // for. If both fail, the report gives the file and reason of FLY.
        if (!opened.object && name == "FLY") {
            if (auto run = OpenAnimationNamed(source, "RUN"); run.object) {
                file = AnimationFileName(source, "RUN");
                opened = std::move(run);
            }
        }
        if (!opened.object) {
            record.state = -3;
            ReportRefusal(file, opened.error, what);
            return nullptr;
        }
        std::shared_ptr<const Animation> animation(std::move(opened.object));
        // An animation that moves no bone of the model is as good as missing.
        if (const CModelRecord* model = GetModel(sourceId, 0)) {
            const bool fits = std::any_of(animation->tracks.begin(), animation->tracks.end(), [&](const BoneTrack& t) {
                return model->model->FindBone(t.bone, t.node) >= 0;
            });
            ReleaseModel(model);
            if (!fits) {
                record.state = -3;
                ReportRefusal(file, "it moves none of the model's bones", what);
                return nullptr;
            }
        }
        record.animation = std::move(animation);
        record.state = 0;
    }
    // Counts this caller, who gives it back through ReleaseAnimation.
    ++record.state;
    return record.animation;
}

std::shared_ptr<const Animation> CModelManager::GetAnimationWithFallback(int id, int& index)
{
    // Tries the index asked for, then a substitute chosen by category, then the category's last
    // resort. index is changed to the one tried last, so the caller must use the new value when it
    // releases the animation or asks for its speed.
    if (auto found = GetAnimation(id, index)) {
        return found;
    }
    // An id outside the table is treated as category 3.
    const int category = id >= 0 && id < kModelIdCount ? models_[static_cast<std::size_t>(id)].category : 3;
    int substitute = 0;
    int lastResort = 0;
    const int i = index;
    switch (category) {
    case 0:
        lastResort = 17;
        // In category 0, index 7 tries 4 and then 17; an index without a case of its own goes
        // straight to 17.
        substitute = i == 3                            ? 2
                     : (i >= 5 && i <= 9)              ? 4
                     : (i == 13 || i == 14)            ? 12
                     : (i == 15 || i == 16 || i == 21) ? 10
                     : i == 19                         ? 0
                                                       : 17;
        break;
    case 1:
        lastResort = 3;
        substitute = i == 1 ? 0 : i == 6 ? 5 : 3;
        break;
    case 2:
        lastResort = 9;
        // In category 2, index 12 tries 8 and then 9.
        substitute = i == 1 ? 0 : i == 6 ? 5 : i == 12 ? 8 : 9;
        break;
    // Covers categories 3 and 4.
    default:
        lastResort = 5;
        if ((i >= 1 && i <= 3) || i == 15 || i == 38 || i == 39) {
            substitute = 0;
        } else if (i == 8) {
            substitute = 7;
        } else if (i >= 10 && i <= 14) {
            substitute = 9;
        } else if (i == 17) {
            substitute = 16;
        } else if ((i >= 18 && i <= 20) || i == 22 || i == 31) {
            substitute = 21;
        } else if (i >= 24 && i <= 29) {
            substitute = 23;
        } else if (i >= 44 && i <= 99 && i % 10 >= 4) {
            substitute = i - i % 10 + 3;
        } else {
            substitute = 5;
        }
        break;
    }
    index = substitute;
    if (auto found = GetAnimation(id, index)) {
        return found;
    }
    index = lastResort;
    return GetAnimation(id, index);
}

void CModelManager::ReleaseAnimation(int id, int index)
{
    if (id < 0 || id >= kModelIdCount || index < 0 || index >= kAnimationIndexCount) {
        return;
    }
    // Follows the same redirection to the source as GetAnimation, so the count that was raised is
    // the one lowered.
    ModelEntry& source = models_[static_cast<std::size_t>(models_[static_cast<std::size_t>(id)].animationSource)];
    if (source.animations) {
        int& state = (*source.animations)[static_cast<std::size_t>(index)].state;
        if (state > 0) {
            --state;
        }
    }
}

float CModelManager::GetAnimationSpeed(int id, int index) const
{
    const auto found = speeds_.find(static_cast<std::uint32_t>(id) * 65536 + static_cast<std::uint32_t>(index));
    // A pair that the speeds file doesn't list plays at speed 1.
    return found == speeds_.end() ? 1.0F : found->second;
}

void CModelManager::GetModelScale(int id, float& x, float& y, float& z) const
{
    // An id outside the table gets 1.7 on each axis; one inside gets what its entry holds, listed
    // or not.
    const ModelEntry* entry = id < kModelIdCount ? Entry(id) : nullptr;
    x = entry ? entry->scale[0] : 1.7F;
    y = entry ? entry->scale[1] : 1.7F;
    z = entry ? entry->scale[2] : 1.7F;
}

std::uint32_t CModelManager::GetModelColor(int id) const
{
    const ModelEntry* entry = Entry(id);
    return entry ? entry->colour : 0xFFFFFFFF;
}

int CModelManager::GetModelBody(int id) const
{
    const ModelEntry* entry = Entry(id);
    // Gives the id of the model whose animations this one uses, or the id itself when it is
    // outside the table.
    return entry ? entry->animationSource : id;
}

int CModelManager::GetModelGrasp(int id) const
{
    const ModelEntry* entry = Entry(id);
    return entry ? entry->grasp : -1;
}

std::string CModelManager::GetModelName(int id) const
{
    const ModelEntry* entry = Entry(id);
    return entry ? entry->name : std::string();
}

int CModelManager::GetModelCategory(int id) const
{
    const ModelEntry* entry = Entry(id);
    // The -1 for an id outside the table matches no category, so the tests below are false for it.
    return entry ? entry->category : -1;
}

bool CModelManager::IsHumanModel(int id) const
{
    return GetModelCategory(id) == 3;
}

bool CModelManager::IsOthersModel(int id) const
{
    return GetModelCategory(id) == 4;
}

bool CModelManager::IsCreatureModel(int id) const
{
    const int category = GetModelCategory(id);
    return category >= 0 && category <= 2;
}

bool CModelManager::IsHeldItemModel(int id) const
{
    // The number alone isn't enough: 600 counts only if the table also puts it in category 4.
    return IsOthersModel(id) && InRanges(id, {{500, 505}, {576, 671}, {972, 972}, {980, 985}, {992, 993}});
}

bool CModelManager::IsPlainOthersModel(int id) const
{
    return IsOthersModel(id) && !IsHeldItemModel(id);
}

bool CModelManager::IsSwayingFoliage(int artId)
{
    // These are art ids, not model ids, so the model table plays no part. 3329 and 3331 count, but
    // 3330 between them doesn't.
    return artId < 4000 && (InRanges(artId, {{3473, 3499}, {3274, 3304}}) || artId == 3329 || artId == 3331);
}

namespace {

/// The width of the trail that a held model leaves, by the models' ranges.
struct TrailWidthRow {
    float width;
    // An initializer_list doesn't own its numbers. Those of the table below last because the table
    // is static; a copy of a list from a temporary row would dangle.
    std::initializer_list<std::pair<int, int>> ids;
};

// An id in no row, such as 616, has no trail width.
const TrailWidthRow kTrailWidths[] = {
    {0.1F, {{930, 930}, {934, 934}}},
    {0.25F,
     {{585, 586},
      {590, 590},
      {597, 597},
      {599, 599},
      {602, 602},
      {614, 615},
      {624, 626},
      {631, 631},
      {633, 633},
      {635, 636},
      {639, 641},
      {644, 646},
      {659, 659},
      {662, 663},
      {668, 671},
      {932, 932}}},
    {0.4F, {{933, 933}}},
    {0.5F,
     {{587, 587},
      {591, 591},
      {593, 593},
      {595, 595},
      {598, 598},
      {600, 600},
      {604, 604},
      {611, 613},
      {619, 619},
      {621, 622},
      {629, 629},
      {638, 638},
      {642, 642},
      {653, 654},
      {666, 666},
      {935, 935},
      {937, 937}}},
    {0.7F, {{584, 584}, {630, 630}, {643, 643}, {655, 658}, {660, 660}, {664, 665}, {931, 931}}},
    {0.8F,
     {{588, 589},
      {592, 592},
      {594, 594},
      {596, 596},
      {601, 601},
      {603, 603},
      {617, 618},
      {620, 620},
      {623, 623},
      {627, 628},
      {637, 637},
      {648, 648},
      {940, 940}}},
};

} // namespace

bool CModelManager::GetTrailWidth(int id, float& width)
{
    // The first row that holds the id wins. When none does, width is left as the caller set it.
    for (const TrailWidthRow& row : kTrailWidths) {
        if (InRanges(id, row.ids)) {
            width = row.width;
            return true;
        }
    }
    return false;
}

bool CModelManager::HasSpecular(int id)
{
    // Goes by number alone, without the category. Some ids count again 1000 higher, such as 743
    // and 1743, but not all: 141 does and 1141 doesn't.
    return id == 141 || id == 623 || id == 627 || id == 633 || id == 635 || id == 743 || id == 928 || id == 929 ||
           id == 1743 || id == 1928 || id == 1929 ||
           InRanges(id, {{527, 531},
                         {563, 565},
                         {629, 631},
                         {637, 639},
                         {643, 646},
                         {653, 658},
                         {664, 666},
                         {1527, 1531},
                         {1563, 1565}});
}

bool CModelManager::ShowsNoHeldModels(int m)
{
    static constexpr int kIds[] = {1,   4,   9,   17,  18,  21,  25,  29,  35,  51,  53,  81,  122, 132, 201, 205,
                                   208, 211, 212, 213, 214, 217, 219, 220, 225, 238, 246, 746, 747, 748, 749};
    // Only exact ids count, with no ranges: 211 to 214 are each listed, while 210 isn't.
    return std::find(std::begin(kIds), std::end(kIds), m) != std::end(kIds);
}
