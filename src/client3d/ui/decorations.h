// The passive pictures of the 3D interface: one piece of gump art, a blank surface its owner draws into, a tiled and
// a nine-piece picture, and the bar that fills in proportion to its value. All hand the mouse to their container but
// the bar, which lets every click through.
#pragma once

#include <array>

#include "client3d/ui/small_widgets.h"

struct InterfaceRegistry;

class CDecorationBase : public CPassiveElement {
public:
    void OnLeftUp(int px, int py) override;
};

/// One gump art image, hued when `hue` is not 0. Art 0 or missing art gives a 0 x 0 element that draws nothing.
class CDecoration : public CDecorationBase {
public:
    CDecoration(int atX, int atY, GumpArtId art, HueId artHue);
    void Refresh() override;

    HueId hue = 0;
    GumpArtId artId = 0;
};

/// A transparent rectangle with a buffer for its owner to draw into.
class CDecorationBlank : public CDecorationBase {
public:
    CDecorationBlank(int atX, int atY, int w, int h);
};

/// Gump art repeated over the whole rectangle.
class CTiledDecoration : public CDecorationBase {
public:
    CTiledDecoration(int atX, int atY, int w, int h, GumpArtId art);
    void Refresh() override;

    GumpArtId artId = 0;
};

/// A frame of nine pieces of gump art, each stretched over its part; a piece of art 0 is left out.
class CSizableDecoration : public CDecorationBase {
public:
    /// Top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right.
    using Arts = std::array<GumpArtId, 9>;

    CSizableDecoration(int atX, int atY, int w, int h, const Arts& pieceArts);
    void Refresh() override;
    bool HitTest(int px, int py, bool force) override;

    /// Where each piece lies in the element; an empty rectangle for a piece that is not shown.
    std::array<Rect, 9> PieceRects() const;

    Arts arts{};
};

/// A background art with a bar art over it, shown from its left edge to value / max of its width.
class CStatusBar : public CElement {
public:
    CStatusBar(int elementId, int atX, int atY, GumpArtId background, int atBarX, int atBarY, GumpArtId bar);

    int GetMin() const override { return min; }
    int GetValue() const override { return value; }
    int GetMax() const override { return max; }
    void SetMin(int m) override { ValueOps::SetMin(*this, m); }
    void SetValue(int v) override { ValueOps::SetValue(*this, v); }
    void SetMax(int m) override { ValueOps::SetMax(*this, m); }
    void Refresh() override;
    void SetValueClamped(int v) override { ValueOps::SetValueClamped(*this, v); }
    void SetRange(int newMin, int v, int newMax) override { ValueOps::SetRange(*this, newMin, v, newMax); }
    void SetValueFromText(std::u16string_view t) override { ValueOps::SetValueFromText(*this, t); }
    /// "set:min:value:max" sets the three and redraws.
    bool RouteMessage(CElement* sender, std::string_view message, CElement* from) override;
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(min, value, max); }
    std::string FormatValueMessage() const override { return ValueOps::FormatValueMessage(*this); }
    bool HitTest(int /*px*/, int /*py*/, bool /*force*/) override { return false; }
    CElement* FindDeepestAt(int, int, const CElement*, bool, bool) override { return nullptr; }

    GumpArtId backgroundArt = 0;
    GumpArtId barArt = 0;
    int barX = 0;
    int barY = 0;
};

/// "decoration", "decorationid", "tileddecoration", "sizabledecoration" and "statusbar".
void RegisterDecorationKeywords(InterfaceRegistry& registry);
