// Model files from outside through the model manager: hostile ones are refused, or read without opening anything
// outside the data folder, and every refusal names the file and the reason.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include "client3d/device/textures.h"
#include "client3d/scene/model_manager.h"
#include "data/file_manager.h"
#include "pixels/surface.h"
#include "support/files/temp_folder.h"
#include "support/pixels/screenshot.h"
#include "support3d/gltf_fixtures.h"
#include "support3d/model_pictures.h"
#include "support3d/recording_device.h"

namespace {

// Make writes the same numbers into the model list, as a 5 followed by two digits, so it can name
// at most 100 files this way.
constexpr int kFirstId = 500;

/// Counts what is opened or read in a folder while it lives.
class OpenWatch {
public:
    // Non-blocking, so that reading an empty queue fails at once instead of waiting. The check in
    // the body matters: without a working watch, a count of 0 would prove nothing.
    explicit OpenWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK))
    {
        EXPECT_GE(inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ACCESS), 0);
    }
    ~OpenWatch() { close(fd_); }
    // A copy would close the same descriptor a second time.
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Reading takes the events out of the queue, so a second call counts only what happened since
    // the first.
    int Events() const
    {
        int events = 0;
        // Aligned for inotify_event, because the records are read in place through a cast pointer.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got = 0; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                ++events;
                // Records differ in length: a fixed head is followed by len bytes of name, and the
                // next record starts after both.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return events;
    }

private:
    int fd_;
};

Bytes PictureOf(Pixel colour)
{
    PixelBuffer picture({8, 8});
    picture.View().Fill(Rect{0, 0, 8, 8}, colour);
    return EncodePng(picture.View());
}

Bytes BytesOf(std::string_view text)
{
    const ByteSpan bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

// Answers "(none)" for a null texture and for one that is not a CFileTexture. That text is static
// because the function returns a reference.
const std::string& NameOf(const CTexture* texture)
{
    static const std::string none = "(none)";
    const auto* file = dynamic_cast<const CFileTexture*>(texture);
    return file != nullptr ? file->GetName() : none;
}

struct ModelFilesTest : testing::Test {
    /// Writes the files as models kFirstId onwards, "others" models named M0, M1 ..., and the manager over them.
    void Make(const std::vector<Bytes>& files, const std::string& more = {})
    {
        std::string table = "heading\n" + more;
        for (std::size_t i = 0; i < files.size(); ++i) {
            table += "5" + std::to_string(i / 10) + std::to_string(i % 10) + " 4 0 FFFFFFFF 0 1 1 1 M" +
                     std::to_string(i) + "\n";
            data.Write("models/Others/M" + std::to_string(i) + "_LOD1.grn", files[i]);
        }
        data.Write("models/models.txt", table);
        // The files and the list are written first, then the file manager and the models are made
        // over them.
        files_.emplace(data.Path());
        models.emplace(device, data.Path());
    }

    TempFolder data, outside;
    RecordingDevice device{{64, 64}};
    std::optional<FileManager> files_;
    std::optional<SampleModels> models;
};

} // namespace

TEST_F(ModelFilesTest, HostileFilesAreRefusedOnceOrReadWithoutOpeningAnythingOutsideTheDataFolder)
{
    // A proper picture, so a model that reached it could really show it.
    outside.Write("secret.png", PictureOf(0x7C00));
    const auto hostile = HostileModelFiles(outside / "secret.png");
    std::vector<Bytes> files;
    for (const auto& h : hostile) {
        files.push_back(h.file);
    }
    Make(files);
    CModelManager& manager = models->manager;
    // Begins after the picture is written, so that the test's own writing is not counted.
    const OpenWatch watch(outside.Path());
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        const int id = kFirstId + static_cast<int>(i);
        const std::string file = "models\\Others\\M" + std::to_string(i) + "_LOD1.grn";
        // Reports pile up over the loop, so each model is measured against the count just before
        // it.
        const std::size_t reportsBefore = models->reports.size();
        CModelRecord* record = manager.GetModel(id, 0);
        // An empty refusal marks a file that must load, with its textures replaced by the missing
        // one; any other text must appear in the report.
        if (!hostile[i].refusal.empty()) {
            EXPECT_EQ(record, nullptr) << hostile[i].what;
            ASSERT_EQ(models->reports.size(), reportsBefore + 1) << hostile[i].what;
            const std::string& report = models->reports.back();
            EXPECT_NE(report.find(file), std::string::npos) << report;
            EXPECT_NE(report.find(hostile[i].refusal), std::string::npos) << report;
            EXPECT_NE(report.find("model " + std::to_string(id)), std::string::npos) << report;
            EXPECT_EQ(manager.GetModel(id, 0), nullptr);
            EXPECT_EQ(models->reports.size(), reportsBefore + 1) << "a refused model is not tried again";
            continue;
        }
        ASSERT_NE(record, nullptr) << hostile[i].what;
        EXPECT_EQ(NameOf(record->colour), "missing.tga") << hostile[i].what;
        EXPECT_EQ(NameOf(record->mask), "missing.tga") << hostile[i].what;
        // Binding and the lookup by name below use the textures as drawing would, so a file opened
        // as late as that is still seen by the watch.
        record->composite->Bind();
        // Worn models bind their meshes' textures by name while they are drawn.
        const std::string& named = record->model->meshes.front().texture;
        EXPECT_EQ(NameOf(LoadModelTexture(manager.Access(), named, PixelFormat::Argb4444)), "missing.tga") << named;
        EXPECT_EQ(models->reports.size(), reportsBefore) << hostile[i].what;
    }
    EXPECT_EQ(watch.Events(), 0) << "a file outside the data folder was opened";
}

TEST_F(ModelFilesTest, APictureThatTheFileHoldsIsTheModelsTextureAndOneThatCannotBeDecodedIsMissing)
{
    GltfFigure pictured;
    pictured.heldImage = PictureOf(0x03E0);
    GltfFigure broken;
    broken.heldImage = BytesOf("not a picture at all");
    Make({MakeGltfFigure(pictured), MakeGltfFigure(broken)});
    CModelManager& manager = models->manager;

    CModelRecord* record = manager.GetModel(kFirstId, 0);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->colour, nullptr);
    // The colour points at the texture that the record itself holds, not at one found by name.
    EXPECT_EQ(record->colour, record->heldColour.get());
    CTextureSurface* surface = record->colour->GetLoadedSurface();
    ASSERT_NE(surface, nullptr);
    // The picture made above is 8 pixels wide, so this width shows that it was decoded.
    EXPECT_EQ(surface->GetWidth(), 8);
    EXPECT_EQ(NameOf(record->mask), "missing.tga") << "a held picture has no mask, as a file without its mask";

    record = manager.GetModel(kFirstId + 1, 0);
    ASSERT_NE(record, nullptr) << "an unreadable picture leaves the model whole";
    EXPECT_EQ(NameOf(record->colour), "missing.tga");
    EXPECT_TRUE(models->reports.empty()) << models->reports.front();
}

TEST_F(ModelFilesTest, RefusedModelsAndAnimationsAreReportedWithTheirFileAndTheReason)
{
    // Three animations, each failing in its own way: WALK gets no file, BROKEN nests 1000 levels
    // deep where 64 are allowed, and ELSEWHERE moves joints that the model does not have.
    data.Write("models/monster.lst", "0 WALK\n1 BROKEN\n2 ELSEWHERE\n");
    const Bytes figure = MakeGltfFigure({});
    data.Write("models/Monsters/BEAST_LOD1.grn", figure);
    GltfFigure deep;
    deep.assetExtras = DeeplyNested(1000);
    data.Write("models/Monsters/BEAST_BROKEN.grn", MakeGltfFigure(deep));
    data.Write("models/Monsters/BEAST_ELSEWHERE.grn",
               MakeGltfFigure({.jointNames = {"tail", "wing"}, .bendChest = true}));
    Make({BytesOf("glTF, but only its name")}, "10 0 0 FFFFFFFF 0 1 1 1 BEAST\n");
    CModelManager& manager = models->manager;

    // The order of these calls fixes the order of the reports, which are compared by index below.
    // Model 10 itself loads without a report, so the four come from model 500 and the three
    // animations.
    EXPECT_EQ(manager.GetModel(kFirstId, 0), nullptr);
    EXPECT_EQ(manager.GetAnimation(10, 0), nullptr);
    EXPECT_EQ(manager.GetAnimation(10, 1), nullptr);
    EXPECT_EQ(manager.GetAnimation(10, 2), nullptr);
    ASSERT_EQ(models->reports.size(), 4U);
    // The first row asks only for an opening bracket, which leaves the wording of that reason
    // open.
    const struct {
        const char* file;
        const char* reason;
        const char* what;
    } expected[] = {
        {"models\\Others\\M0_LOD1.grn", "(", "model 500 is left out"},
        {"models\\Monsters\\BEAST_WALK.grn", "(cannot be read)", "animation 0 (WALK) of model 10 is left out"},
        {"models\\Monsters\\BEAST_BROKEN.grn", "(nests deeper than 64 levels)", "animation 1 (BROKEN) of model 10"},
        {"models\\Monsters\\BEAST_ELSEWHERE.grn", "(it moves none of the model's bones)", "animation 2 (ELSEWHERE)"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const std::string& report = models->reports[i];
        // Position 0 means that the report starts with the file's name.
        EXPECT_EQ(report.find(expected[i].file), 0U) << report;
        EXPECT_NE(report.find(expected[i].reason), std::string::npos) << report;
        EXPECT_NE(report.find(expected[i].what), std::string::npos) << report;
        // Each report has to stay on one line.
        EXPECT_EQ(report.find('\n'), std::string::npos) << report;
    }
    EXPECT_EQ(manager.GetAnimation(10, 1), nullptr);
    EXPECT_EQ(models->reports.size(), 4U) << "a refused animation is not tried again";
}
