// The least that the game starts on, for tests that put in just the records they need.
#pragma once

#include "data/data_module.h"
#include "support/data/fake_text_ui.h"
#include "support/files/temp_folder.h"

/// Every required file, without records, and fonts of solid blocks for the characters 32 to 126, so that a test can
/// work out where text lands. Write further files into it before opening it.
struct SmallDataFolder : TempFolder {
    /// ASCII fonts 0 to 9: grey glyphs, the space included, that stand on the base line.
    static constexpr Size kAsciiGlyph{4, 6};
    static constexpr Pixel kAsciiInk = 20 << 10 | 20 << 5 | 20; ///< Grey, in 5-5-5.
    /// Unicode fonts 0 to 3: glyphs at the top left of their cell, followed by the usual gap of 1.
    static constexpr Size kUnicodeGlyph{3, 4};

    SmallDataFolder();
};

/// Data opened on a `SmallDataFolder`. Add to it with `WriteMulRecord`, `tileData.statics[n]`, `hues.entries[n]` or
/// `cliloc.Add`. `SmallFontData` (support/pixels/small_font_data.h) opens the fonts too.
struct SmallData {
    PrivateUser user;
    SmallDataFolder folder;
    DataModule data{folder.Path()};
    FakeTextUi textUi;
};
