// One piece of a window that the server describes, and how it looks.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/ids.h"
#include "base/text.h"
#include "pixels/surface.h"

class CHtmlView;
struct GenericGumpElement;
using GenericElementList = std::vector<std::unique_ptr<GenericGumpElement>>;

struct GenericGumpElement {
    enum class Kind {
        Group,
        Picture,
        Virtue, ///< A picture that shows its name under the mouse and answers a double click.
        ItemPicture,
        Frame,
        Text,
        CroppedText,
        TextEntry,
        Label, ///< The name of a virtue: text in a darkened box.
        Button,
        CheckBox,
        Radio,
        Html,
        Checkered,
        TiledPicture,
    };

    /// An item's picture, on its own or over a button.
    struct Item {
        int graphic = 0;
        int hue = 0;
        Point at;
    };

    Kind kind = Kind::Group;
    Rect area;
    GumpArtId art = 0;
    GumpArtId onArt = 0; ///< Shown instead while it is `on`.
    bool on = false;     ///< Pressed, switched on, or holding the caret.
    int id = 0;          ///< What the reply calls it; a group's number.
    int hue = 0;
    CUnicodeString text;
    std::size_t maxLength = 0;
    std::optional<Item> item;
    bool replies = false;
    int targetPage = 0;
    std::optional<int> tooltip;
    std::optional<Ticks> clickedAt; ///< Of a virtue that waits for a second click.
    CHtmlView* view = nullptr;      ///< A child of the window.

    int page = 0;      ///< 0 is every page.
    int shownPage = 0; ///< Of a group.
    GenericGumpElement* parent = nullptr;
    GenericElementList children;

    bool IsOnShownPage() const { return page == 0 || page == parent->shownPage; }

    /// The last shown element at the point, among this one and its children.
    GenericGumpElement* ElementAt(Point at);
    /// Draws only itself. The canvas is the whole window's.
    void Draw(Surface canvas) const;
};

/// The item that stands in for one that this install lacks, with the stand-in's hue if it has one.
GenericGumpElement::Item SubstituteItem(GenericGumpElement::Item item);
