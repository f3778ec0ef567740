/*
 * Checks the particle writer alone, without a node: small systems are encoded, read back through
 * the library and written into a plain vertex buffer. Holding builds a system and gives it one
 * tiny update, Write then returns exactly the vertices that one pass produced, and WriterOf gives
 * access to the values read from the file. The tests cover the quad's shape, colours, fades and
 * normals, the end of the buffer, and how stored versions and unusable values are taken.
 */
#include <gtest/gtest.h>

#include <set>

#include "particle_host.h"
#include "sample_data/formats/particle_files.h"
#include "support/files/temp_folder.h"

namespace {

constexpr PsTag kLife = PsTagOf("LIFE");

class ParticleWriterTest : public testing::Test {
protected:
    /// A system that holds `count` particles at `at`, each with `life` seconds left, written by `look`.
    std::unique_ptr<ParticleSystem> Holding(int count, PfPoint at, float life, const PfLook& look)
    {
        auto system = Build(PfSystem(PfRestoreEmitter({}, PfPointAt(at), PfPointAt({})), PfDrag({}, 0),
                                     PfWriter({}, look), PfLifetime({}, PfConstant(life))));
        system->Start(count, CParticleEffectNode::kParticleLimit);
        // A system has no particles until it is updated. The step is so short that they keep
        // practically their whole life, and even those with a life of 0 are still there to be
        // written.
        system->Update(1e-6F);
        return system;
    }

    static std::unique_ptr<ParticleSystem> Build(const ParticleItem& item)
    {
        // The item goes through the real file format, so reading is tested along with writing.
        PsIff iff(std::make_shared<const Bytes>(EncodeParticleFile(item)));
        return PsCreateFromIff<ParticleSystem>(iff, 0);
    }

    // Gives null when the system has no writer of this class, so callers use it only on systems
    // built with one.
    static CParticleWriter* WriterOf(ParticleSystem& system)
    {
        return dynamic_cast<CParticleWriter*>(system.FindWriter(CParticleWriter::kTag, 0));
    }

    /// The vertices that one write gives, with the camera's right along x and its up along y.
    std::vector<ParticleVertex> Write(ParticleSystem& system, int room = CParticleEffectNode::kVertexCapacity)
    {
        std::vector<ParticleVertex> buffer(static_cast<std::size_t>(room));
        ParticleWriteContext context;
        // The context refers to the buffer and does not own it, so the buffer keeps its full size
        // until the write is over.
        context.vertices = buffer;
        context.right = {1, 0, 0};
        context.up = {0, 1, 0};
        system.Write(0, &context);
        lastContext = context;
        // Cut down to what was written, so the size of the result is the number of vertices.
        buffer.resize(context.written);
        return buffer;
    }

    // Opaque pure red with no fade, a neutral start from which each test changes only what it is
    // about.
    static PfLook Plain()
    {
        PfLook look;
        look.hue = PfConstant(0);
        look.saturation = PfConstant(1);
        look.value = PfConstant(1);
        look.size = PfConstant(0.5F);
        look.alpha = PfConstant(1);
        look.textures = {"particle.tga"};
        return look;
    }

    ManualClock clock_;
    RecordingDevice device_;
    TempFolder folder_;
    TestParticleHost host_{device_, folder_.Path()};
    // Kept for its plain figures, such as the blend mode. Its vertices refer to the buffer of a
    // finished call and must not be read.
    ParticleWriteContext lastContext;
};

TEST_F(ParticleWriterTest, AParticleIsTwoCameraFacingTrianglesOfItsColourAndSize)
{
    auto system = Holding(1, {1, 2, 3}, 5, Plain());
    const auto vertices = Write(*system);
    ASSERT_EQ(vertices.size(), 6U);
    // The size is half an edge: 0.5 around (1, 2) spans 0.5 to 1.5 and 1.5 to 2.5. Both triangles
    // start at the top left corner, and v grows downwards.
    const float corners[6][4] = {{0.5F, 2.5F, 0, 0}, {1.5F, 2.5F, 1, 0}, {1.5F, 1.5F, 1, 1},
                                 {0.5F, 2.5F, 0, 0}, {1.5F, 1.5F, 1, 1}, {0.5F, 1.5F, 0, 1}};
    for (int i = 0; i < 6; ++i) {
        const ParticleVertex& v = vertices[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(v.x, corners[i][0]) << i;
        EXPECT_FLOAT_EQ(v.y, corners[i][1]) << i;
        EXPECT_FLOAT_EQ(v.z, 3) << i;
        EXPECT_EQ(v.u, corners[i][2]) << i;
        EXPECT_EQ(v.v, corners[i][3]) << i;
        EXPECT_EQ(v.color, 0xFFFF0000U) << i;
        EXPECT_EQ(v.ny, 1) << i;
    }
}

TEST_F(ParticleWriterTest, ColoursComeFromHueSaturationAndValue)
{
    struct Case {
        float hue, saturation, value;
        std::uint32_t rgb;
    };
    // Hue is counted in whole turns and wraps, so -1/6 is the magenta at 5/6. Saturation and value
    // are clamped to 0 and 1, 0.5 becomes 127 by truncation, and a hue that is not a number acts
    // as 0.
    for (const Case& c :
         {Case{0, 1, 1, 0xFF0000}, Case{1.0F / 3, 1, 1, 0x00FF00}, Case{2.0F / 3, 1, 1, 0x0000FF},
          Case{-1.0F / 6, 1, 1, 0xFF00FF}, Case{0.5F, 0, 0.5F, 0x7F7F7F}, Case{0, 2, -1, 0}, Case{NAN, 1, 1, 0xFF0000}})
        EXPECT_EQ(HsvColor(c.hue, c.saturation, c.value), c.rgb) << c.hue << " " << c.saturation << " " << c.value;
}

TEST_F(ParticleWriterTest, TheFadeFollowsTheLifeLeft)
{
    PfLook look = Plain();
    // Mode 3 fades during the last period of a life: with a period of 1 s, a particle with 0.5 s
    // left is halfway to the target's alpha of 0.
    look.fadeMode = 3;
    look.fadePeriod = 1;
    look.fadeAlpha = true;
    look.targetColor = 0x00FFFFFF;
    // Half of the fade is gone with half a second left; none of it with two seconds.
    EXPECT_EQ(Write(*Holding(1, {}, 0.5F, look))[0].color >> 24, 127U);
    // Before its fade begins a particle still passes through the blend, and 255 * 255 >> 8 is 254,
    // not 255.
    EXPECT_EQ(Write(*Holding(1, {}, 2, look))[0].color >> 24, 254U) << "the blend keeps the shift by 8";

    look.sizeMode = 2;
    look.targetSize = 0;
    // With no life left the fade is complete, so the quad shrinks to a point and its corners
    // coincide.
    const auto gone = Write(*Holding(1, {4, 0, 0}, 0, look));
    EXPECT_FLOAT_EQ(gone[0].x, gone[1].x) << "the whole fade blends the size to 0";
    EXPECT_FLOAT_EQ(gone[0].y, gone[2].y);
}

TEST_F(ParticleWriterTest, NormalsFaceTheFramesCentreAndStayUpOnIt)
{
    PfLook look = Plain();
    look.normalMode = 3;
    const ParticleVertex away = Write(*Holding(1, {2, 0, 0}, 5, look))[0];
    EXPECT_FLOAT_EQ(away.nx, -1);
    EXPECT_FLOAT_EQ(away.ny, 0);
    // On the centre the direction has length zero and cannot be normalised, so the normal stays
    // up.
    const ParticleVertex at = Write(*Holding(1, {}, 5, look))[0];
    EXPECT_EQ(at.nx, 0);
    EXPECT_EQ(at.ny, 1) << "a particle on the centre has no direction to face";
    look.normalMode = 2;
    EXPECT_EQ(Write(*Holding(1, {2, 0, 0}, 5, look))[0].ny, -1);
}

TEST_F(ParticleWriterTest, WritesStopAtTheEndOfTheBuffer)
{
    PfLook look = Plain();
    PfBase twice;
    // The child writes the same particles again. 600 of them take 3600 vertices, the whole buffer,
    // so the pair would need 7200.
    twice.children = {PfWriter({}, Plain())};
    auto system = Build(PfSystem(PfRestoreEmitter({}, PfPointAt({}), PfPointAt({})), PfDrag({}, 0),
                                 PfWriter(twice, look), PfLifetime({}, PfConstant(5))));
    system->Start(CParticleEffectNode::kParticleLimit, CParticleEffectNode::kParticleLimit);
    // These steps add up to 0.6 s, far less than the life of 5 s, so no particle has died when
    // they are counted.
    for (int i = 0; i < 6; ++i)
        system->Update(0.1F);
    ASSERT_EQ(system->GetLiveCount(), 600);
    EXPECT_EQ(Write(*system).size(), 3600U) << "the second writer finds the buffer full";
    // Three vertices of room remain after 600 quads, too few for another six.
    EXPECT_EQ(Write(*system, 3603).size(), 3600U) << "half a quad is not written";
}

TEST_F(ParticleWriterTest, EachVersionStoresItsValuesAndTheRestTakeTheirs)
{
    struct Case {
        int version;
        float a, c, alphaTarget;
        std::uint8_t blend;
        float fadePeriod;
        int fadeMode, sizeMode, blendMode;
        std::uint32_t targetColor;
        bool fadeAlpha;
    };
    // An alpha target of 0.5 becomes the top byte 0x7F, and 2 is clamped to 0xFF. A blend of 5 is
    // kept in version 2 only, and 9 falls back to 0. Where a is not zero, fade mode 3 and size
    // mode 1 are on.
    const Case cases[] = {
        {0, 0, 0, 0, 5, 0, 0, 0, 0, 0x00000000, false},
        {1, 0.5F, 2, 0.5F, 5, 2, 3, 1, 0, 0x7FFFFFFF, true},
        {2, 0, 0, 2, 5, 0, 0, 0, 5, 0xFFFFFFFF, false},
        {2, 1, 0, 0, 9, 1, 3, 1, 0, 0x00FFFFFF, false},
    };
    for (const Case& c : cases) {
        PfLook look = Plain();
        look.version = c.version;
        look.a = c.a;
        look.c = c.c;
        look.alphaTarget = c.alphaTarget;
        look.blendMode = c.blend;
        auto system = Holding(1, {}, 5, look);
        const CParticleWriter& writer = *WriterOf(*system);
        SCOPED_TRACE(c.version);
        EXPECT_FLOAT_EQ(writer.GetFadePeriod(), c.fadePeriod);
        EXPECT_EQ(writer.GetFadeMode(), c.fadeMode);
        EXPECT_EQ(writer.GetSizeMode(), c.sizeMode);
        EXPECT_EQ(writer.GetBlendMode(), c.blendMode);
        EXPECT_EQ(writer.GetTargetColor(), c.targetColor);
        EXPECT_EQ(writer.FadesAlpha(), c.fadeAlpha);
        // These three hold for every case, whatever the version.
        EXPECT_TRUE(writer.GetContextFlag());
        EXPECT_EQ(writer.GetNormalMode(), 1);
        EXPECT_EQ(writer.GetTextures(), std::vector<std::string>{"particle.tga"});
    }
}

TEST_F(ParticleWriterTest, ValuesThatCannotWorkAreMadeHarmless)
{
    PfLook look = Plain();
    look.blendMode = 9;
    look.fadeMode = 9;
    look.fadePeriod = 0;
    look.fadeColor = true;
    look.targetColor = 0;
    auto system = Holding(1, {}, 0, look);
    EXPECT_EQ(WriterOf(*system)->GetBlendMode(), 0);
    EXPECT_EQ(WriterOf(*system)->GetFadeMode(), 0) << "this fade divides by its period";
    // With no life left, a fade that still ran would have reached the target colour of 0. The red
    // shows that it is off.
    EXPECT_EQ(Write(*system)[0].color, 0xFFFF0000U);
    EXPECT_EQ(lastContext.blendMode, 0);
}

TEST_F(ParticleWriterTest, FadesThatNeedNoPeriodRunWithoutOne)
{
    PfLook look = Plain();
    look.fadePeriod = 0;
    look.fadeAlpha = true;
    look.targetColor = 0x00FFFFFF;
    // Mode 2 runs over the whole life, so it needs no period: after 1 s of 2 s the alpha is at
    // half, 127.
    look.fadeMode = 2;
    auto overLife = Holding(1, {}, 2, look);
    overLife->Update(1.0F);
    EXPECT_EQ(Write(*overLife)[0].color >> 24, 127U) << "half the life is gone, and so is half the alpha";

    look.fadeMode = 4;
    auto flicker = Holding(1, {}, 2, look);
    std::set<std::uint32_t> alphas;
    // No update runs between the writes, so the particle does not age and any change comes from
    // the write itself.
    for (int frame = 0; frame < 8; ++frame)
        alphas.insert(Write(*flicker)[0].color >> 24);
    EXPECT_GT(alphas.size(), 1U) << "a flicker takes a new value every frame";
}

TEST_F(ParticleWriterTest, AnUnknownVersionTakesTheDefaults)
{
    auto system = Build(PfSystem(
        PfRestoreEmitter({}, PfPointAt({}), PfPointAt({})), PfDrag({}, 0),
        [](IffWriter& out) {
            // A writer form with an unknown version number and no content. The writer is still
            // created, with nothing from the file to fill it.
            out.BeginForm("D3DL");
            out.BeginForm("0009");
            out.EndForm();
            out.EndForm();
        },
        PfLifetime({}, PfConstant(5))));
    system->Start(1, CParticleEffectNode::kParticleLimit);
    system->Update(1e-6F);
    const CParticleWriter& writer = *WriterOf(*system);
    EXPECT_EQ(writer.GetTextures(), std::vector<std::string>{"particle.tga"});
    EXPECT_EQ(writer.GetStateName(), "particle.sb");
    EXPECT_EQ(writer.GetTargetColor(), 0xFFFFFFFFU);
    const auto vertices = Write(*system);
    ASSERT_EQ(vertices.size(), 6U);
    EXPECT_EQ(vertices[0].color, 0xFF7F0000U) << "hue 0, saturation 1, value 0.5";
    EXPECT_FLOAT_EQ(vertices[1].x - vertices[0].x, 0.2F) << "half-size 0.1";
}

TEST_F(ParticleWriterTest, TheLifeFactorIsKeptOnlyWhereThereIsALife)
{
    PfLook look = Plain();
    look.fadeMode = 3;
    look.fadePeriod = 2;
    auto system = Holding(1, {}, 1, look);
    // The answer is 0 for an attribute that the system does not have, as the lifeless system below
    // shows.
    EXPECT_NE(system->RequestAttribute(PsTagOf("RLIF"), 4, true), 0);
    // A distance item takes the place of the lifetime, so nothing gives these particles a life and
    // the fade has nothing to measure.
    auto lifeless = Build(PfSystem(PfRestoreEmitter({}, PfPointAt({}), PfPointAt({})), PfDrag({}, 0),
                                   PfWriter({}, look), PfDistance({}, 10)));
    lifeless->Start(1, 600);
    lifeless->Update(1e-6F);
    EXPECT_EQ(lifeless->RequestAttribute(kLife, 4, true), 0);
    EXPECT_EQ(lifeless->RequestAttribute(PsTagOf("RLIF"), 4, true), 0);
    EXPECT_EQ(Write(*lifeless)[0].color, 0xFFFF0000U) << "no fade without a life";
}

} // namespace
