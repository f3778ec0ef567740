/*
 * Tests the reading side of particle files: the PsIff reader on bytes in memory, the splitting of
 * resource names, the layer of file handlers and the random generator. The reader keeps a stack of
 * nested items, which enterForm and enterChunk push and exitChunk pops, and reads stay within the
 * innermost item. Handlers are registered globally, so the FileLayer fixture takes them down after
 * each test.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "particles/ps_file.h"
#include "particles/ps_iff.h"
#include "particles/ps_random.h"
#include "sample_data/formats/particle_files.h"

namespace {

// The reader shares ownership of the bytes, so the temporary they came from may end.
PsIff Reader(Bytes bytes)
{
    return PsIff(std::make_shared<const Bytes>(std::move(bytes)));
}

// The form's header and type take bytes 0 to 11. The chunk "ODD " has its header at 12, with the
// size in 16 to 19, its three bytes at 20 and one byte of padding at 23; NEXT begins at 24 and
// ends at 36.
Bytes TwoChunksInAForm()
{
    IffWriter out;
    out.BeginForm("TEST");
    out.BeginChunk("ODD ");
    out.Raw(AsBytes("abc"));
    out.EndChunk();
    out.BeginChunk("NEXT");
    out.Int32(-2);
    out.EndChunk();
    out.EndForm();
    return out.Finish();
}

TEST(ParticleReader, OddChunksArePaddedAndItemsFollowInOrder)
{
    PsIff iff = Reader(TwoChunksInAForm());
    ASSERT_TRUE(iff.enterForm(PsTagOf("TEST"), true));
    ASSERT_TRUE(iff.enterChunk(PsTagOf("ODD "), true));
    EXPECT_EQ(iff.bytesLeft(), 3);
    // The padding is not part of the three bytes, yet leaving the chunk must step over it, or the
    // next header would be read one byte early.
    iff.exitChunk();
    ASSERT_TRUE(iff.enterChunk(PsTagOf("NEXT"), true));
    EXPECT_EQ(iff.readInt32(), -2);
    // Here the end is that of the chunk; after exitChunk the same question is about the form.
    EXPECT_TRUE(iff.atEnd());
    iff.exitChunk();
    EXPECT_TRUE(iff.atEnd());
}

TEST(ParticleReader, AWrongTagOrKindChangesNothing)
{
    PsIff iff = Reader(TwoChunksInAForm());
    EXPECT_FALSE(iff.enterForm(PsTagOf("ELSE"), true));
    // The flag false accepts whatever tag comes next, so this fails because of the kind alone: a
    // form is next, not a chunk.
    EXPECT_FALSE(iff.enterChunk(0, false));
    EXPECT_EQ(iff.depth(), 1);
    // A form is known by its type, TEST, and not by the word FORM.
    EXPECT_EQ(iff.getCurrentTag(), PsTagOf("TEST"));
    ASSERT_TRUE(iff.enterForm(0, false));
    EXPECT_FALSE(iff.enterForm(0, false)) << "a chunk is no FORM";
    EXPECT_EQ(iff.depth(), 2);
}

TEST(ParticleReader, SizesThatOvershootAreBoundedByTheirParentAndReadAsZeros)
{
    Bytes bytes = TwoChunksInAForm();
    bytes[16] = 0x7F; // the first chunk's size now claims far more than the form holds
    PsIff iff = Reader(bytes);
    ASSERT_TRUE(iff.enterForm(0, false));
    ASSERT_TRUE(iff.enterChunk(0, false));
    EXPECT_EQ(iff.bytesLeft(), 24 - 8) << "the rest of the form after the chunk's header";
    // The overlong chunk was cut to the form's end and so has swallowed NEXT; leaving it leaves
    // nothing behind it to enter.
    iff.exitChunk();
    EXPECT_TRUE(iff.atEnd());
    EXPECT_FALSE(iff.isCurrentChunk());
    EXPECT_EQ(iff.readInt32(), 0);
    EXPECT_TRUE(iff.atEnd()) << "a read past the end does not move beyond it";
    EXPECT_EQ(iff.bytesLeft(), 0);
}

TEST(ParticleReader, FormsNestThirtyOneDeepAtMost)
{
    IffWriter out;
    for (int i = 0; i < 40; ++i)
        out.BeginForm("DEEP");
    for (int i = 0; i < 40; ++i)
        out.EndForm();
    PsIff iff = Reader(out.Finish());
    int entered = 0;
    while (iff.enterForm(0, false))
        ++entered;
    // The stack starts with one level for the data as a whole, so 31 forms fill its 32 places. The
    // 32nd is refused and nothing is written past the stack.
    EXPECT_EQ(entered, 31);
    EXPECT_EQ(iff.depth(), PsIff::kStackCapacity);
}

TEST(ParticleReader, StringsStopAtTheirZeroTheItemOrTheLimit)
{
    IffWriter out;
    out.BeginChunk("TEXT");
    out.Text("ab");
    out.Text(std::string(300, 'x'));
    out.Raw(AsBytes("tail"));
    out.EndChunk();
    PsIff iff = Reader(out.Finish());
    ASSERT_TRUE(iff.enterChunk(0, false));
    EXPECT_EQ(iff.readString(256), "ab");
    // The limit cuts the 300 characters at 256, and one byte more is consumed as if it were the
    // closing zero. That leaves 300 - 257 = 43 characters, their zero and the 4 of the tail: 48
    // bytes.
    EXPECT_EQ(iff.readString(256), std::string(256, 'x'));
    EXPECT_EQ(iff.bytesLeft(), 300 - 256 - 1 + 1 + 4) << "the cut string's rest, less one byte, stays";
    // Takes the 43 characters left over and their zero, so that the next read starts at the tail.
    iff.readString(100);
    // The tail has no zero; the end of the chunk ends the string.
    EXPECT_EQ(iff.readString(256), "tail");
    EXPECT_TRUE(iff.atEnd());
}

TEST(ParticleReader, MultiEntriesAreFoundByTheirType)
{
    const Bytes file = EncodeParticleFile(PfMulti({{"FIRE", PfConstant(1)}, {"AB", PfConstant(2)}}));
    PsIff iff = Reader(file);
    // Type names shorter than four characters are filled up with blanks, so AB is looked for as
    // "AB  ".
    ASSERT_TRUE(iff.seekMultiEntry(PsTagOf("AB  ")));
    EXPECT_EQ(iff.depth(), 3);
    EXPECT_EQ(iff.getCurrentTag(), PsTagOf("POFD"));
    // The search starts from the top although the reader stands inside an entry, and a search that
    // fails leaves it at the top, not where it was.
    EXPECT_FALSE(iff.seekMultiEntry(PsTagOf("NONE")));
    EXPECT_EQ(iff.depth(), 1);
    PsIff plain = Reader(EncodeParticleFile(PfConstant(1)));
    // A file that is no multi has no entries, so even the tag of its own form is not found.
    EXPECT_FALSE(plain.seekMultiEntry(PsTagOf("POFD")));
}

TEST(ParticleReader, ResourceNamesSplitAtTheirLastHash)
{
    struct Case {
        const char* name;
        bool splits;
        const char* path;
        const char* tag;
    };
    // What lies between the hash and the dot is the tag, and the extension goes back onto the
    // path. Short tags are filled with blanks, and of a long one the last four characters remain:
    // ABCDEF gives CDEF. A hash after the dot does not count.
    const Case cases[] = {
        {"a#B.c", true, "a.c", "B   "}, {"a#C", true, "a", "C   "},
        {"a#", true, "a", "    "},      {"dir\\fx#ABCDEF.pbg", true, "dir\\fx.pbg", "CDEF"},
        {"a.b", false, "", ""},         {"a.b#C", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string path;
        PsTag tag = 0;
        ASSERT_EQ(SplitResourceName(c.name, path, tag), c.splits) << c.name;
        if (!c.splits)
            continue;
        EXPECT_EQ(path, c.path) << c.name;
        // The cast needs a tag text of exactly four characters and a zero; the cases that do not
        // split have shorter ones and have been skipped by now.
        EXPECT_EQ(tag, PsTagOf(*reinterpret_cast<const char(*)[5]>(c.tag))) << c.name;
    }
}

class FileLayer : public testing::Test {
protected:
    void TearDown() override { PsRemoveAllFileHandlers(); }
};

// Refuses to open anything and notes its name, so that one PsOpen has to go through the whole list
// of handlers. The vector is borrowed and must outlive the opens.
class NamedHandler : public PsCrtFileHandler {
public:
    NamedHandler(int priority, int name, std::vector<int>* asked) : priority_(priority), name_(name), asked_(asked) {}
    std::int32_t GetPriority() override { return priority_; }
    std::int32_t Open(std::string_view, std::uint32_t, std::uint32_t, int& error) override
    {
        asked_->push_back(name_);
        error = ENOENT;
        return -1;
    }

private:
    int priority_, name_;
    std::vector<int>* asked_;
};

TEST_F(FileLayer, HandlersAreAskedByPriorityThenByRegistration)
{
    std::vector<int> asked;
    PsRegisterFileHandler(std::make_unique<NamedHandler>(0, 1, &asked));
    PsRegisterFileHandler(std::make_unique<NamedHandler>(-10000, 2, &asked));
    PsRegisterFileHandler(std::make_unique<NamedHandler>(0, 3, &asked));
    EXPECT_EQ(PsOpen("nothing", kPsOpenRead), -1);
    EXPECT_EQ(errno, ENOENT);
    // The higher priority goes first, so -10000 comes last although it was registered second;
    // equal priorities keep their order.
    EXPECT_EQ(asked, (std::vector<int>{1, 3, 2}));
}

TEST_F(FileLayer, DescriptorsAreCheckedAndReused)
{
    const std::string path = testing::TempDir() + "particle_layer.bin";
    std::ofstream(path) << "0123456789";
    EXPECT_EQ(PsOpen(path, kPsOpenRead), -1) << "no handler yet";
    PsRegisterFileHandler(std::make_unique<PsCrtFileHandler>());
    const std::int32_t first = PsOpen(path, kPsOpenRead);
    ASSERT_GE(first, 0);
    // Base 2 counts from the end, so the position returned is the file's size.
    EXPECT_EQ(PsSeek(first, 0, 2), 10);
    EXPECT_TRUE(PsClose(first));
    EXPECT_FALSE(PsClose(first));
    EXPECT_EQ(errno, EBADF);
    // The descriptor is checked before the buffer is touched, so the null pointer does no harm.
    EXPECT_EQ(PsRead(-1, nullptr, 1), 0);
    EXPECT_EQ(errno, EBADF);
    // The closed slot is given out again under the same number, so a stale descriptor may come to
    // mean another file.
    EXPECT_EQ(PsOpen(path, kPsOpenRead), first);

    PsIff iff;
    EXPECT_TRUE(iff.open(path));
    EXPECT_EQ(iff.bytesLeft(), 10);
    // A failed open also drops what the reader held before.
    EXPECT_FALSE(iff.open(path + ".missing"));
    EXPECT_EQ(iff.bytesLeft(), 0);
    std::remove(path.c_str());
}

/// Opens files as usual, but cannot find their end, as on a pipe.
class EndlessHandler : public PsCrtFileHandler {
public:
    std::int32_t Seek(std::int32_t handle, std::int32_t offset, int base, int& error) override
    {
        if (base != 2)
            return PsCrtFileHandler::Seek(handle, offset, base, error);
        error = ESPIPE;
        // A result that looks like a size comes along with an error, so a caller that checks the
        // value alone would take the file for one byte long.
        return 1;
    }
};

TEST_F(FileLayer, AFileWhoseEndCannotBeFoundIsNotRead)
{
    const std::string path = testing::TempDir() + "particle_endless.bin";
    std::ofstream(path) << "0123456789";
    PsRegisterFileHandler(std::make_unique<EndlessHandler>());
    PsIff iff;
    EXPECT_FALSE(iff.open(path)) << "the failed seek's 1 is no size";
    EXPECT_EQ(iff.bytesLeft(), 0);
    std::remove(path.c_str());
}

TEST(ParticleRandom, FollowsTheMinimalStandardGeneratorUnderItsMask)
{
    // The state is stored XORed with a mask, so seed 0 works with the mask itself and not with 0,
    // on which a multiplying generator would be stuck. 614731108 = 4811 x 127773 + 15205, which
    // gives 16807 x 15205 - 2836 x 4811 = 255550435 - 13643996 = 241906439.
    PsRandom random(0);
    // The working value 614731108: 16807 x (614731108 mod 127773) - 2836 x (614731108 / 127773).
    EXPECT_EQ(random.Next(), 241906439);
    EXPECT_EQ(random.State(), 241906439U ^ 614731108U);
    PsRandom other(12345);
    for (int i = 0; i < 10000; ++i) {
        const float unit = other.NextUnit();
        ASSERT_GE(unit, 0.0F);
        ASSERT_LT(unit, 1.0F);
    }
}

} // namespace
