// The pictures of flat and of sloping land.
#pragma once

#include "client2d/view/views/drawable_view.h"
#include "world/map/land_tile.h"

// Holds a reference and no copy, so the tile must outlive its view. Position, height and graphic
// are read from the tile at each call.
class LandView : public DrawableView {
public:
    explicit LandView(const CLandTile& land) : land_(land) {}

    void UpdateScreenRect() override;
    void Draw(Surface target, const SceneLook& look) const override;
    bool HitTest(Point point, const SceneLook& look) const override;

private:
    const CLandTile& land_;
};

class StretchedLandView : public LandView {
public:
    explicit StretchedLandView(const CStretchedLandTile& land) : LandView(land), slope_(land) {}

    void UpdateScreenRect() override;
    void Draw(Surface target, const SceneLook& look) const override;

private:
    // The same object as land_, under the type that has the corner heights, corner lights and
    // triangles.
    const CStretchedLandTile& slope_;
};
