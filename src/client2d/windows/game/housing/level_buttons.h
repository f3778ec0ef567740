// The right end of the house toolbar: for each storey, two buttons that go there and one for how it is shown.
#pragma once

#include "client2d/ui/controls/button.h"

/// The toolbar's pictures come in threes, of which the last is the pressed one.
ButtonArts ToolbarArts(GumpArtId first);

class LevelButtons {
public:
    /// Adds the buttons for as many storeys as the house has.
    explicit LevelButtons(CGump& toolbar);

    /// Shows the player's level and each level's mode.
    void Refresh();

private:
    struct Storey {
        CButtonGump* number;
        CButtonGump* picture;
        CButtonGump* mode;
    };

    std::vector<Storey> storeys_;
};
