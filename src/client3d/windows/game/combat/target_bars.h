// The small health bars over the mobile that the player last targeted and over the one the player attacks: a frame
// in the mobile's notoriety colour and a bar as long as its hit points, following the mobile on the screen.
#pragma once

#include "client3d/ui/element.h"

class CMobile;

enum class TargetBarKind { LastTarget = 1, Attack = 2 };

class CTargetGumpElement : public CElement {
public:
    CTargetGumpElement(TargetBarKind barKind, Serial mobile);

    void OnClosing() override;
    void Draw(const std::optional<Rect>& clip) override;

    /// Frame and bar, as the mobile stands now.
    void Paint();
    void SetHits(int current, int maximum);

    TargetBarKind kind;
    int maximumHits = 1;
    int currentHits = 1;
    Serial serial;
};

/// The frame's art gives the bar its size; the bar's art fills it from the left.
constexpr GumpArtId kTargetFrameArt = 4200;
constexpr GumpArtId kTargetBarArt = 4201;

/// Replaces the bar of the kind with one for the mobile; none for a serial that is no mobile.
CTargetGumpElement* OpenTargetBar(TargetBarKind kind, Serial mobile);
void CloseTargetBar(TargetBarKind kind);
CTargetGumpElement* FindTargetBar(TargetBarKind kind);
/// Every bar of the mobile takes the hit points.
void SetTargetBarHits(Serial mobile, int current, int maximum);
