// The overhead map around the player inside a radar window: one cell a pixel, turned into a diamond like the world's
// view, with the player's cross in the middle. The colours of the map are built and kept by the world's radar
// picture, which rebuilds only what the player's walk uncovers.
#pragma once

#include <memory>

#include "client3d/ui/decorations.h"

class RadarPicture;
struct BuildContext;
class DefScanner;

class CRadarElement : public CDecorationBase {
public:
    /// A square of `radius` * 2 pixels centred on (`centreX`, `centreY`), of which the part `halfWidth` and
    /// `halfHeight` each way from its middle shows.
    CRadarElement(int elementId, int centreX, int centreY, int radius, int halfWidth, int halfHeight);
    ~CRadarElement() override;

    void Refresh() override;
    void Draw(const std::optional<Rect>& clip) override;
    bool HitTest(int px, int py, bool force) override;
    bool AcceptsEvent(ElementEvent event) const override;

    /// Inside the element.
    Rect visibleSquare;

private:
    void Render();

    std::unique_ptr<RadarPicture> picture_;
    int radius_ = 0;
};

/// The keyword "radar": id, then the centre, the radius and the two half sizes as expressions.
void RadarKeyword(BuildContext& context, DefScanner& arguments);
