// A window whose whole content the server describes, and the player's answer to it.
#pragma once

#include "client2d/ui/gump.h"
#include "client2d/windows/server/generic_element.h"
#include "seam/opened_windows.h"
#include "seam/server_gump_ui.h"

/// All elements are painted into the window's own picture; only rich texts are child gumps.
class CGenericGump : public CGump {
public:
    /// The largest picture, and the farthest place, that a server may ask for.
    static constexpr int kMaxSide = 2048;

    explicit CGenericGump(const ServerGump& description);

    void SendReply(int button) const;
    void CloseIfGumpId(std::uint32_t gumpId);
    /// Answers as a right click does and closes, letting go of its elements at once rather than with the window, so
    /// that a flood of windows that push each other out costs no more than the open ones.
    void GiveWayToNewer();

    bool HitTest(Point at) override;
    CUnicodeString GetTooltipText(Point screen) override;
    void OnLButtonDown(Point at) override;
    void OnLButtonUp(Point at) override;
    void OnRButtonUp(Point at) override;
    void OnMouseDrag(Point at) override;
    void OnMouseOver(Point at) override;
    void OnMouseLeave() override;
    void OnChar(char16_t code) override;
    void OnFocusLost() override;
    void OnPlayerDeath() override;

protected:
    void OnOpened() override;
    void Paint(Surface canvas) override;

private:
    using Element = GenericGumpElement;
    friend class GenericGumpBuilder;

    /// One for each top-level element that has something at the point, from the back to the front.
    std::vector<Element*> ElementsAt(Point at) const;
    void RedrawElements();
    void Press(Element& element);
    void Release(Element& element, Point at);
    void Activate(Element& element);
    void Focus(Element& entry);
    void ReplyAndClose(int button);
    void Hover(Element* virtue);
    static void ClickVirtue(Element& virtue);

    Serial serial_;
    std::uint32_t gumpId_;
    bool movable_ = true;
    bool rightClickCloses_ = true;
    Element root_;

    std::optional<Point> pressedAt_;
    Element* pressed_ = nullptr;
    Element* focused_ = nullptr;
    Element* hoveredVirtue_ = nullptr;
    Element virtueLabel_{Element::Kind::Label};
};

/// Past `kMaxOpen` windows, a new one closes the oldest, which answers as if closed by the player.
class GumpServerGumpUi final : public ServerGumpUi {
public:
    static constexpr std::size_t kMaxOpen = kMaxServerWindows;

    void OpenServerGump(const ServerGump& gump) override;
    void CloseGenericGumpsById(std::uint32_t gumpId) override;

private:
    OpenedWindows<CGenericGump> opened_{kMaxOpen};
};
