// mpeg-dump FILE: writes the decoder's 16-bit PCM for a whole MPEG audio file to standard output.
#include <cstdio>

#include "audio/mpeg/mpeg_decoder.h"
#include "platform/files.h"

namespace {

// Gives the exit code for main to return, so a failure is reported and ended in one statement.
int Fail(const char* path, const char* problem)
{
    std::fprintf(stderr, "mpeg-dump: %s: %s\n", path, problem);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // A leading dash is taken for an option, and there are none.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("usage: mpeg-dump FILE\nWrites the file's 16-bit PCM to standard output.\n", stderr);
        return 2;
    }
    const std::optional<Bytes> file = ReadWholeFile(argv[1]);
    if (!file)
        return Fail(argv[1], "cannot be read");
    const std::optional<Bytes> pcm = DecodeMpegStream(SkipToFirstFrame(*file));
    if (!pcm)
        return Fail(argv[1], "is not MPEG audio");
    // Output is buffered, so a full disk may show up only in the flush.
    if (std::fwrite(pcm->data(), 1, pcm->size(), stdout) != pcm->size() || std::fflush(stdout) != 0)
        return Fail("standard output", "cannot be written");
}
