/*
 * Adds three buttons for each storey to a toolbar and keeps their pictures in step with the
 * design. The constructor only places them and ties them to their level, with no art yet, so
 * `Refresh` must run before they can show anything. A press changes the design alone; the new look
 * comes with the next `Refresh`.
 */
#include "client2d/windows/game/housing/level_buttons.h"

#include "world/housing/house_design.h"

namespace {

constexpr int kGoToLevelTooltip = 1061033;
constexpr int kLevelModeTooltip = 1061029;

/// Each number is the first of three looks, except those of the picture, which swap when pressed.
struct StoreyArt {
    GumpArtId number;
    GumpArtId currentNumber;
    GumpArtId picture;
    GumpArtId currentPicture;
    GumpArtId shown;
    GumpArtId faint;
    GumpArtId hidden;
};

constexpr StoreyArt kGroundArt{22262, 22265, 22221, 22225, 22318, 22324, 22321};
constexpr StoreyArt kMiddleArt{22256, 22259, 22222, 22226, 22309, 22312, 22315};
constexpr StoreyArt kTopArt{22250, 22253, 22224, 22228, 22300, 22303, 22306};

// From the first storey up.
constexpr Point kPicturePlaces[] = {{583, 96}, {583, 73}, {582, 56}, {583, 42}};
constexpr Point kModePlaces[] = {{533, 108}, {533, 86}, {533, 64}, {533, 42}};

Point GetNumberPlace(int level)
{
    // The middle art's size serves for all storeys, so the column stays even. With buttons 20
    // high, the topmost possible storey is at y 50 and the one below it at 52 + 20 = 72.
    const Size size = GetGumpArtSize(kMiddleArt.number);
    const int row = kMaxStoreys - level;
    return {634 - size.width, row == 0 ? 50 : 52 + row * size.height};
}

GumpArtId GetModeArt(const StoreyArt& art, LevelMode mode)
{
    if (mode == LevelMode::Shown)
        return art.shown;
    const bool faint = mode == LevelMode::TallFaint || mode == LevelMode::LowFaint || mode == LevelMode::AllFaint;
    // The three faint modes share one picture; whatever is neither shown nor faint counts as
    // hidden.
    return faint ? art.faint : art.hidden;
}

} // namespace

ButtonArts ToolbarArts(GumpArtId first)
{
    // The first picture is the normal look and the third the pressed one: 22100 gives 22100 and
    // 22102.
    return {first, first + 2};
}

LevelButtons::LevelButtons(CGump& toolbar)
{
    const auto add = [&](Point at, int tooltip, GumpAction action) {
        CButtonGump& button = toolbar.Add<CButtonGump>(at, ButtonArts(), std::move(action));
        button.tooltip = tooltip;
        return &button;
    };
    // The number of storeys is read once, so buttons don't follow a later change. It must not
    // exceed the four entries of the place tables. Indexes start at 0 and levels at 1.
    for (int index = 0; index < CHouseDesign::Get().GetFloorCount(); ++index) {
        const int level = index + 1;
        const auto goThere = [level] { CHouseDesign::Get().SwitchLevel(level); };
        const auto cycleMode = [level] { CHouseDesign::Get().CycleLevelMode(level); };
        storeys_.push_back({add(GetNumberPlace(level), kGoToLevelTooltip + index, goThere),
                            add(kPicturePlaces[index], kGoToLevelTooltip + index, goThere),
                            add(kModePlaces[index], kLevelModeTooltip + index, cycleMode)});
    }
}

void LevelButtons::Refresh()
{
    const CHouseDesign& design = CHouseDesign::Get();
    for (int level = 1; level <= std::ssize(storeys_); ++level) {
        // The top art goes to the highest storey that this house has, not the highest possible. In
        // a house of one storey the ground art wins.
        const StoreyArt& upperArt = level == std::ssize(storeys_) ? kTopArt : kMiddleArt;
        const StoreyArt& art = level == 1 ? kGroundArt : upperArt;
        const bool current = level == design.GetLevel();
        const Storey& storey = storeys_[level - 1];
        storey.number->SetArts(ToolbarArts(current ? art.currentNumber : art.number));
        storey.picture->SetArts(current ? ButtonArts{art.currentPicture, art.picture}
                                        : ButtonArts{art.picture, art.currentPicture});
        storey.mode->SetArts(ToolbarArts(GetModeArt(art, design.GetLevelMode(level))));
    }
}
