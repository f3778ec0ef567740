// Overhead texts: small windows of text over the object that said them, piled up newest lowest, that go when their
// time is up; those of no object pile up at the lower left of the game view and are the system's messages. The same
// object keeps the journal panes up to date.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client3d/ui/text_elements.h"
#include "client3d/windows/interface_gump.h"
#include "seam/overhead_text_ui.h"
#include "seam/text_ui.h"
#include "world/objects/tile_object.h"

struct InterfaceRegistry;

namespace BarkId {
constexpr int kText = 30010;
constexpr int kItemInfoLine = 30022;
constexpr int kJournalPane = 90003;
constexpr int kPartyPane = 90002;
} // namespace BarkId

class CInterfaceBarkGump : public CInterfaceGump {
public:
    /// Sized to the text as it wraps; placed by its pile.
    CInterfaceBarkGump(const OverheadText& text, CTileObject* owner);

    void OnChildAdded(CElement* child) override;
    void Tick() override;
    void Draw(const std::optional<Rect>& clip) override;
    /// Only the drawn letters take the mouse; the rest lets clicks through to the world.
    bool HitTest(int px, int py, bool force) override;
    /// Comes to the front, so that a text under another can be read.
    void OnMouseEnter() override;
    /// With the target cursor up, the speaker is the target.
    void OnLeftClick(int px, int py) override;
    /// Uses the speaker, as a double click on it in the world does.
    void OnLeftDoubleClick(int px, int py) override;
    /// A bark is not dragged: it follows its speaker.
    bool AcceptsEvent(ElementEvent event) const override;

    OverheadText shown;
    /// A text over a point of a window moves with that window and goes when it closes: where it stands in it.
    WeakHandle<CElement> window;
    Point inWindow;
    bool overWindow = false;
    /// 0 until the text has been drawn once.
    Ticks displayStart = 0;
    Ticks duration = 0;
    WeakHandle<CTileObject> owner;
    WeakHandle<CTextElement> textElement;

protected:
    /// For a kind of bark that sizes and builds itself: the text shown, not yet its children.
    CInterfaceBarkGump(const OverheadText& text, CTileObject* owner, Ticks duration);
};

/// What an item is, over it: its name, and under it one line of who made it and what it does. An item shows one at a
/// time, and one over a window stands a little higher, clear of the pointer that asked for it.
class CInterfaceItemPropGump : public CInterfaceBarkGump {
public:
    /// How much higher than a bark the description stands over a point of a window.
    static constexpr int kRaisedOverWindow = 20;

    /// `line` may be empty. Neither goes into the journal here: its maker has put them there. Its time counts from the
    /// name alone.
    CInterfaceItemPropGump(const OverheadText& title, std::u16string_view line, CTileObject* owner);

    void OnChildAdded(CElement* child) override;

    std::u16string line;
    WeakHandle<CElement> lineElement;

private:
    /// The name's height as it wraps; the line goes directly under it.
    int titleHeight_ = 0;
};

/// The overhead texts and the system messages of the 3D program, as the core sees them; the program's own calls find
/// it as what it is.
class KretdBarks : public OverheadTextUi, public TextUi, public Singleton<KretdBarks> {
public:
    /// Made after the interface: the interface's restack goes to it.
    KretdBarks();
    ~KretdBarks() override;

    void ShowText(CTileObject& object, const OverheadText& text) override;
    std::vector<OverheadText> GetTexts(const CTileObject& object) const override;
    void RemoveText(const CTileObject& object, int index) override;
    void RemoveTexts(const CTileObject& object) override;
    void RemoveAllTexts() override;
    void FollowMobile(CTileObject& mobile, bool moved) override;

    void ShowSystemText(HueId hue, SpeechFont font, std::string_view text) override;
    void ShowWideSystemText(HueId hue, SpeechFont font, std::u16string_view text) override;
    /// A text of no object in the middle of the game view, piled apart from the system's messages at its lower left,
    /// and kept in the journal as they are.
    void ShowCentredText(HueId hue, SpeechFont font, std::u16string_view text);
    /// Replaces the description the item shows, if any.
    void ShowItemInfo(CTileObject& item, const OverheadText& title, std::u16string_view line);
    void JournalLineAdded(const JournalEntry& newest) override;

    /// The barks of an object, or of none, newest first.
    std::vector<CInterfaceBarkGump*> BarksOf(const CTileObject* object) const;

private:
    struct Pile {
        WeakHandle<CTileObject> owner;
        bool ownerless = false;
        /// Texts of no object that stand in the middle of the game view.
        bool centred = false;
        /// The texts that a click in a window asked for pile up over the clicked point, apart from those in the
        /// world.
        bool anchored = false;
        WeakHandle<CElement> anchor;
        Point anchorPoint;
        std::vector<WeakHandle<CInterfaceBarkGump>> barks; ///< Newest first.
    };

    /// With a line, the item's description.
    void Show(CTileObject* object, const OverheadText& text, std::optional<std::u16string_view> line = {},
              bool centred = false);
    /// The pile in the world, or the one over that element.
    Pile* FindPile(const CTileObject* object, const CElement* anchor = nullptr, bool centred = false);
    const Pile* FindPile(const CTileObject* object, const CElement* anchor = nullptr, bool centred = false) const;
    void Restack(Pile& pile);
    void RestackOverWindow(Pile& pile);
    void RestackCentred(Pile& pile);
    static std::vector<Size> SizesOf(const Pile& pile);
    /// Puts each bark where `places` says, through `put`; the oldest, for which there is no place, go.
    static void Place(Pile& pile, const std::vector<Point>& places,
                      const std::function<void(CInterfaceBarkGump&, Point)>& put);
    void Prune();

    std::vector<Pile> piles_;
    Point lastScroll_;
};

/// Fills a journal pane or a party pane with the lines that the journal keeps, when a definition makes one.
void FillJournalPane(CElement* pane);
void FillPartyPane(CElement* pane);
void RegisterBarkGumps(InterfaceRegistry& registry);
