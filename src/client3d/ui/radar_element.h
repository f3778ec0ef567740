// A round picture inside a square of which only a part shows: the overhead map of a radar window. What it shows
// comes from its source, which says when the picture is out of date.
#pragma once

#include <memory>

#include "client3d/ui/decorations.h"

/// What the element shows, drawn about the centre of its square.
class RadarSource {
public:
    virtual ~RadarSource() = default;
    virtual void Render(Surface target, Point centre) = 0;
    /// Whether what it shows changed since the last `Render`.
    virtual bool IsOutdated() const = 0;
};

class CRadarElement : public CDecorationBase {
public:
    /// A square of `radius` * 2 pixels centred on (`centreX`, `centreY`), of which the part `halfWidth` and
    /// `halfHeight` each way from its middle shows.
    CRadarElement(int elementId, int centreX, int centreY, int radius, int halfWidth, int halfHeight,
                  std::unique_ptr<RadarSource> source);
    ~CRadarElement() override;

    void Refresh() override;
    void Draw(const std::optional<Rect>& clip) override;
    bool HitTest(int px, int py, bool force) override;
    bool AcceptsEvent(ElementEvent event) const override;

    /// Inside the element.
    Rect visibleSquare;

private:
    void Render();

    std::unique_ptr<RadarSource> picture_;
    int radius_ = 0;
};
