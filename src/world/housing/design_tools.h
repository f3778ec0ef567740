// The tools of house customization. An armed tool holds the target cursor and stays armed after each use. A use sends
// its command and changes the house at once, without waiting for the server.
#pragma once

#include "world/housing/house_design.h"

enum class DesignTool {
    Idle,
    Piece, ///< A floor, door, roof, teleporter or ornament.
    Wall,
    Staircase,
    StairPiece, ///< For the row in front of the house.
    Erase,
    Eyedropper,
};

/// The bare floor of the first storey. It cannot be erased, and comes back where a floor was.
constexpr GraphicId kBareFloorGraphic = 12788;

class DesignTools : public Singleton<DesignTools> {
public:
    /// `selected` is a graphic, or the multi id of a staircase.
    void Arm(DesignTool tool, int selected = 0);
    void CancelTool();
    /// Idle also while another target, such as the server's, has taken the cursor from the tool.
    DesignTool Tool() const;
    /// Whether the tool puts something at the tile under the cursor.
    bool Places() const { return Paints() || Tool() == DesignTool::Staircase; }
    /// Whether it also acts on a press and along a drag.
    bool Paints() const
    {
        const DesignTool tool = Tool();
        return tool == DesignTool::Piece || tool == DesignTool::Wall || tool == DesignTool::StairPiece;
    }

    /// In roof mode pieces go to the chosen height above the level's floor.
    void SetRoofMode(bool on) { roofMode_ = on; }
    void AdjustRoofHeight(int steps);
    /// From 1 to 6.
    int GetRoofLevel() const { return roofLevel_; }
    /// How far roof mode lifts that piece.
    int GetRoofLift(GraphicId graphic) const;

    /// The tile under the cursor on the floor being edited.
    std::optional<TilePoint> CursorTile() const;
    int GetPreviewZ(TilePoint tile) const;
    /// As the mouse moves: tints the preview and the pieces that the tool would remove.
    void ApplyToolAtCursor(bool force = false);
    /// Uses the tool. Only the eraser and the eyedropper need the object.
    void OnTarget(const CDrawable* object);

    /// The hue that house design gives an object, if any.
    std::optional<HueId> GetDrawHue(const CTileObject& object) const;

private:
    struct DesignMark {
        WeakHandle<CTileObject> piece;
        HueId hue;
    };

    void Rearm();
    bool CanPlaceAt(TilePoint tile) const;
    void SetMarks(std::vector<DesignMark> marks);
    const DesignMark* FindMark(const CTileObject& piece) const;
    std::vector<DesignMark> MarkReplacedPieces(const CItem& house, TilePoint offset) const;
    void PreviewPlacement(const CItem& house, bool force);
    void PreviewErase(const CItem& house);
    void PlaceAtCursor(const CItem& house);

    DesignTool tool_ = DesignTool::Idle;
    int selected_ = 0;
    bool roofMode_ = false;
    int roofLevel_ = 2;
    std::optional<TilePoint> previewedTile_;
    std::vector<DesignMark> marks_;
};
