/*
 * Writes particle files into a temporary folder and loads them back through the managers. Write
 * encodes an item to disk, and Load or LoadAll reads it and builds systems or emitters from it.
 * The tests cover what is kept between loads, what happens to parts that cannot be built, and
 * which names inside a file are followed. The library and the file handlers are global, so the
 * fixture sets them up and takes them down for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "particle_fixture.h"
#include "particles/ps_file.h"
#include "support/files/temp_folder.h"

namespace {

class ParticleFiles : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so temp_ must stand before
    // folder_ and folder_ before library_. The data folder lies one level inside the temporary
    // one, which leaves a place outside it for files that must not be reached.
    ParticleFiles() : folder_(temp_ / "data"), library_(folder_)
    {
        std::filesystem::create_directories(folder_);
        PsRegisterFileHandler(std::make_unique<PsCrtFileHandler>());
    }
    ~ParticleFiles() override { PsRemoveAllFileHandlers(); }

    std::string Write(const std::string& name, const ParticleItem& top)
    {
        std::string path = folder_ + "/" + name;
        // Names may contain subfolders, which a stream does not create.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const Bytes bytes = EncodeParticleFile(top);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The writer in the middle is of an unknown class, so a terminator that is still found shows
    // that reading went on behind it.
    static ParticleItem System(const ParticleItem& emitter)
    {
        return PfSystem(emitter, PfDrag({}, 0.5F), PfUnknown("D3DL"), PfLifetime({}, PfConstant(1)));
    }

    // Tests run side by side, so each has a folder of its own.
    TempFolder temp_;
    std::string folder_;
    ParticleLibraryTest library_;
};

TEST_F(ParticleFiles, AFileIsReadOnceAndBuiltAfreshEachTime)
{
    const std::string path = Write("fx.pbg", PfMulti({{"AB", System(PfOneShotEmitter({}))}}));
    ParticleSystemManager& manager = *ParticleSystemManager::Instance();
    // Cutting off the four characters of ".pbg" turns fx.pbg into fx#AB.pbg, which names the entry
    // AB of fx.pbg.
    auto first = manager.Load(path.substr(0, path.size() - 4) + "#AB.pbg", 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetEmitter());
    EXPECT_TRUE(first->GetMover());
    EXPECT_FALSE(first->GetWriter()) << "no writer is registered";
    EXPECT_TRUE(first->GetTerminator());
    std::vector<std::unique_ptr<ParticleSystem>> all;
    EXPECT_EQ(manager.LoadAll(all, path, 0), 1U);
    EXPECT_NE(all[0].get(), first.get());
    // Two loads have given two separate systems, but the bytes were read from disk once.
    EXPECT_EQ(manager.GetFilesRead(), 1);
    EXPECT_FALSE(manager.Load(path.substr(0, path.size() - 4) + "#NO.pbg", 0));
    EXPECT_EQ(manager.LoadAll(all, folder_ + "/missing.pbg", 0), 0U);
}

TEST_F(ParticleFiles, AllSystemsOfAMultiFileThatCanBeBuiltAreLoaded)
{
    const std::string path = Write("three.pbg", PfMulti({{"ONE", System(PfOneShotEmitter({}))},
                                                         {"TWO", PfUnknown("XSYS")},
                                                         {"TRE", System(PfOneShotEmitter({}))}}));
    std::vector<std::unique_ptr<ParticleSystem>> all;
    // The entry in the middle cannot be built; it is left out of the count and does not stop the
    // one after it.
    EXPECT_EQ(ParticleSystemManager::Instance()->LoadAll(all, path, 0), 2U);
}

TEST_F(ParticleFiles, NamesAreFollowedInsideTheDataFolderOnly)
{
    Write("Particles/shared.pbg", PfOneShotEmitter({}));
    // This file does exist, so a refusal below is due to its place and not to its absence.
    Write("../outside.pbg", PfOneShotEmitter({}));
    const auto emitterNamed = [&](const std::string& name) {
        const std::string path = Write("named.pbg", System(PfName(name)));
        std::vector<std::unique_ptr<ParticleSystem>> all;
        ParticleSystemManager::Instance()->LoadAll(all, path, 0);
        // The mover is stored behind the emitter, so asking for it as well shows that following
        // the name did not upset the reading of the rest.
        return !all.empty() && all[0]->GetEmitter() != nullptr && all[0]->GetMover() != nullptr;
    };
    // Each file is read once, so every name gets a file of its own.
    EXPECT_TRUE(emitterNamed("Particles\\shared.pbg"));
    for (const char* refused : {"..\\outside.pbg", "Particles/../../outside.pbg", "/etc/hostname", "missing.pbg"}) {
        std::filesystem::remove(folder_ + "/named.pbg");
        // The file named.pbg is written again under the same path, and the restart makes the
        // library forget what it read there; otherwise the accepted first name would be served
        // again.
        ShutdownParticleLibrary();
        InitParticleLibrary(folder_);
        EXPECT_FALSE(emitterNamed(refused)) << refused;
    }
}

TEST_F(ParticleFiles, AFileThatNamesItselfEnds)
{
    const std::string path = Write("loop.pbg", PfOneShotEmitter(PfBase{.children = {PfName("loop.pbg")}}));
    auto emitter = EmitterManager::Instance()->Load(path, 0);
    ASSERT_TRUE(emitter);
    int depth = 0;
    // Goes down the first children until one has none. A depth above 0 shows that the name was
    // followed, one below 20 that the recursion was cut off.
    for (Emitter* e = emitter.get(); !e->GetChildren().empty(); e = e->GetChildren().front().get())
        ++depth;
    EXPECT_GT(depth, 0);
    EXPECT_LT(depth, 20);
}

TEST_F(ParticleFiles, AnUnknownClassIsSteppedOverAndTheNextBuilt)
{
    // The rate and the first point are of unknown classes. If the reader did not step over both of
    // them whole, the second point would not arrive as the velocity 7.
    auto emitter = Build<Emitter>(PfRateEmitter({}, PfUnknown("XXFD"), PfUnknown("XXPD"), PfPointAt({0, 7, 0})));
    ParticleSystem system;
    system.SetEmitter(std::move(emitter));
    system.Start(1, 600);
    system.Update(1.0F);
    ASSERT_EQ(system.GetLiveCount(), 1) << "the rate is the default of 1";
    // The size of 12 bytes is that of three floats, x, y and z.
    const int velocity = system.RequestAttribute(PsTagOf("VEL "), 12, true);
    EXPECT_EQ(system.First().GetRaw(velocity).y, 7.0F);
}

} // namespace
