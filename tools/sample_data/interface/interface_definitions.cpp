// Writes "intrface.def", the 3D program's window layouts, from the UTF-8 sources under definitions/, and the few
// pictures that those layouts use beside the 2D program's.
#include <filesystem>
#include <set>
#include <sstream>

#include "base/text.h"
#include "sample_data/gumps/kit.h"
#include "sample_data/sample_data.h"

namespace {

using Path = std::filesystem::path;

/// The sources in the order of their names, one after another, as little-endian UTF-16 with CR LF line ends.
Bytes EncodeInterfaceDefinitions(const Path& folder)
{
    std::set<Path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            sources.insert(entry.path());
    Bytes out;
    for (const Path& source : sources) {
        std::istringstream lines(ReadSourceFile(source));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            for (const char16_t c : Utf8ToUniStr(line) + u"\r\n") {
                out.push_back(static_cast<std::uint8_t>(c & 0xFF));
                out.push_back(static_cast<std::uint8_t>(c >> 8));
            }
        }
    }
    return out;
}

Paintings Lit(Paintings pieces, float light)
{
    for (Painting& piece : pieces)
        piece = piece.Lit(light);
    return pieces;
}

void AddInterfaceDefinitions(SampleData& data)
{
    data.AddFile("intrface.def", EncodeInterfaceDefinitions(SAMPLE_INTERFACE_FOLDER));

    constexpr Size kDialogButton{64, 22};
    data.AddGumps({
        {40000, PaintButtons(kDialogButton, "Yes", kEmerald)},
        {40003, PaintButtons(kDialogButton, "No", kRuby)},
        // The horizontal scroll bar: left and right arrows (normal, pressed), its track and its thumb.
        {40010, WithoutHover(PaintArrows({20, 16}, Pointing::Left))},
        {40012, WithoutHover(PaintArrows({20, 16}, Pointing::Right))},
        {40014, PaintTrack({24, 16})},
        {40015, PaintThumb({20, 16})},
        // The resizing outline.
        {40020, Painting({2, 32}, kBrass)},
        {40021, Painting({32, 2}, kBrass)},
        // The three looks of an interface button.
        {40030, PaintFrame(Finish::Panel, 4)},
        {40040, PaintFrame(Finish::DarkField, 4)},
        {40050, Lit(PaintFrame(Finish::Panel, 4), 1.3F)},
        // The tool tip's frame: one picture for all nine pieces.
        {9274, Painting({4, 4}, kShadow)},
    });
}

const SampleContent kContent(AddInterfaceDefinitions);

} // namespace
