// Sliders: a thumb dragged along a track of gump art, track clicks and holds that step the value, the wheel and the
// "inc"/"dec" messages; and the knob, whose picture turns with its value. Vertical sliders have their maximum at
// the top.
#pragma once

#include "client3d/ui/element.h"

class CBaseSlider;

// The piece the player drags. It takes kLeftDrag and no other event, and reaches its slider
// through a plain pointer, so the slider has to stay alive as long as the thumb can be dragged.
class CThumb : public CElement {
public:
    CThumb(CBaseSlider* owner, GumpArtId art);
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kLeftDrag; }

    CBaseSlider* slider;
};

// Holds what both directions share: the range rules, which go through ValueOps, and the messages.
// The mapping between a value and pixels is left to PlaceThumb, ValueFromThumb, ThumbFromPoint,
// IsBeforeThumb and IsAfterThumb. A new direction has to override them, since the defaults move
// nothing and keep the value.
class CBaseSlider : public CElement {
public:
    static constexpr int kDefaultStep = 10;

    CBaseSlider(int elementId, int atX, int atY, int w, int h, UiCallback valueCallback);

    int GetMin() const override { return min; }
    int GetValue() const override { return value; }
    int GetMax() const override { return max; }
    void SetMin(int m) override { ValueOps::SetMin(*this, m); }
    void SetMax(int m) override { ValueOps::SetMax(*this, m); }
    void SetValue(int v) override;
    // CTextArea::SetScrollOffset writes min, max and value directly and then calls this, so it has
    // to work from the fields alone, without a setter having run.
    void Refresh() override;
    void SetValueClamped(int v) override { ValueOps::SetValueClamped(*this, v); }
    void SetRange(int newMin, int v, int newMax) override { ValueOps::SetRange(*this, newMin, v, newMax); }
    void SetValueFromText(std::u16string_view t) override { ValueOps::SetValueFromText(*this, t); }
    void OnLeftClick(int px, int py) override;
    // A hold acts at its point just as a click there does.
    void OnLeftHold(int px, int py) override { OnLeftClick(px, py); }
    bool RouteMessage(CElement* sender, std::string_view message, CElement* from) override;
    // Carries all three numbers, since a receiver such as CTextArea::Notify scales the value by
    // max - min.
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(min, value, max); }
    std::string FormatValueMessage() const override { return ValueOps::FormatValueMessage(*this); }
    bool AcceptsEvent(ElementEvent event) const override
    {
        return event == ElementEvent::kReference || event == ElementEvent::kLeftHold;
    }

    virtual void PlaceThumb() {}
    virtual int ValueFromThumb(Point /*thumbAt*/) const { return value; }
    /// The thumb's place for a mouse point (screen), clamped to the track.
    virtual Point ThumbFromPoint(Point /*screen*/) const { return {}; }
    // While this and IsAfterThumb both return false, a point counts as lying on neither side of
    // the thumb.
    virtual bool IsBeforeThumb(Point /*local*/) const { return false; }
    virtual bool IsAfterThumb(Point /*local*/) const { return false; }

    int step = kDefaultStep;
    CThumb* thumb = nullptr;
    UiCallback callback = nullptr;

protected:
    /// The track: `track` tiled, `start` at the start and `end` at the far end; then the thumb.
    void DrawTrack(GumpArtId start, GumpArtId track, GumpArtId end, GumpArtId thumbArt, bool horizontal);
};

class CHSlider : public CBaseSlider {
public:
    CHSlider(int elementId, int atX, int atY, int w, int h, GumpArtId start, GumpArtId track, GumpArtId end,
             GumpArtId thumbArt, UiCallback valueCallback);
    void PlaceThumb() override;
    int ValueFromThumb(Point thumbAt) const override;
    Point ThumbFromPoint(Point screen) const override;
    bool IsBeforeThumb(Point local) const override;
    bool IsAfterThumb(Point local) const override;
};

// The value grows as the thumb goes up. CTextArea relies on this when it hands its bar maxScroll -
// scrollOffset: with maxScroll 60, unscrolled text gives 60, which puts the thumb at the top.
class CVSlider : public CBaseSlider {
public:
    CVSlider(int elementId, int atX, int atY, int w, int h, GumpArtId start, GumpArtId track, GumpArtId end,
             GumpArtId thumbArt, UiCallback valueCallback);
    void PlaceThumb() override;
    int ValueFromThumb(Point thumbAt) const override;
    Point ThumbFromPoint(Point screen) const override;
    bool IsBeforeThumb(Point local) const override;
    bool IsAfterThumb(Point local) const override;
    void OnWheel(int delta) override;
    bool AcceptsEvent(ElementEvent event) const override
    {
        // Adds the wheel to the base's events; CHSlider keeps the base's set and so does not
        // accept kWheel.
        return event == ElementEvent::kWheel || CBaseSlider::AcceptsEvent(event);
    }
};

// Follows the same ValueOps rules as the sliders but has no thumb: the knob itself takes the drag,
// and its value shows as an angle.
class CSimpleKnob : public CElement {
public:
    CSimpleKnob(int elementId, int atX, int atY, GumpArtId art, int startAngle, int endAngle, bool clockwise,
                UiCallback valueCallback);
    int GetMin() const override { return min; }
    int GetValue() const override { return value; }
    int GetMax() const override { return max; }
    void SetMin(int m) override { ValueOps::SetMin(*this, m); }
    void SetMax(int m) override { ValueOps::SetMax(*this, m); }
    void SetValue(int v) override;
    void Refresh() override { UpdateAngle(); }
    void SetValueClamped(int v) override { ValueOps::SetValueClamped(*this, v); }
    void SetRange(int newMin, int v, int newMax) override { ValueOps::SetRange(*this, newMin, v, newMax); }
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(min, value, max); }
    std::string FormatValueMessage() const override { return ValueOps::FormatValueMessage(*this); }
    bool AcceptsEvent(ElementEvent event) const override { return event == ElementEvent::kLeftDrag; }
    void UpdateAngle();
    /// In degrees, as last turned.
    int Angle() const { return angle_; }

    UiCallback callback = nullptr;
    int startAngle = 0;
    int endAngle = 0;
    bool clockwise = false;

private:
    // There is no setter, so only this class's own code changes it; Angle() hands out the stored
    // figure and computes nothing.
    int angle_ = 0;
};
