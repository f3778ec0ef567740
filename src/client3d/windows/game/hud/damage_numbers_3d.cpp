/*
 * Floats damage numbers over mobiles in the 3D view. A number enters itself in the shared list
 * `numbers` when made and leaves it when destroyed. It keeps an anchor in world pixels, which
 * `Reanchor` updates from the mobile's picture, and `Animate` turns that into a screen place until
 * the motion is over and the number closes.
 */
#include "client3d/windows/game/hud/damage_numbers_3d.h"

#include <algorithm>

#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_manager.h"
#include "data/hues.h"
#include "seam/object_view.h"
#include "world/objects/world_objects.h"

namespace {

constexpr std::size_t kNumberColourEntry = 20;
constexpr int kBlackOutline = 0x8000;
constexpr int kSpacing = 30;
constexpr int kLeftShift = 20;
constexpr int kRightMargin = 30;
constexpr int kBottomMargin = 40;

std::vector<CDamageNumber*> numbers;

Point ViewScroll()
{
    const CGameView3D* view = CGameView3D::Find();
    return view != nullptr ? view->Scroll() : Point{};
}

Size ViewSize()
{
    const CGameView3D* view = CGameView3D::Find();
    return view != nullptr ? view->GetViewSize() : Host().ScreenSize();
}

/// Where the mobile's head is, in world pixels: over the middle of its picture.
std::optional<Point> HeadOf(Serial mobile)
{
    const CItem* object = FindObjectBySerial(mobile);
    const ObjectView* picture = object != nullptr ? object->FindView() : nullptr;
    if (picture == nullptr)
        return std::nullopt;
    const Rect rect = picture->GetScreenRect();
    return Point{(rect.left + rect.right) / 2, picture->GetTextAnchor().y};
}

/// Lower than the mobile's oldest number when it would start within 30 pixels of where that one is now.
int StaggerBelow(const CDamageNumber& number)
{
    // New numbers join at the end, so the first match is the oldest. A number that finds itself is
    // the mobile's only one and needs no shift.
    const auto oldest =
        std::ranges::find_if(numbers, [&](const CDamageNumber* n) { return n->serial == number.serial; });
    if (oldest == numbers.end() || *oldest == &number)
        return 0;
    const int start = number.anchor.y - ViewScroll().y;
    // With the oldest at y 200, a start at 210 is moved down by 230 - 210 = 20, while a start at
    // 240 stays.
    return start < (*oldest)->y + kSpacing ? (*oldest)->y + kSpacing - start : 0;
}

} // namespace

CDamageNumber::CDamageNumber(Serial mobile, int amount, HueId hue)
    : CSimpleText(kId, 0, 0, kWidth, kHeight, 0, TextFlag::kCentred), serial(mobile)
{
    description = "element : damage number";
    // The mask clears bit 15, the one bit that `kBlackOutline` sets.
    SetColor(GetHue(hue).colours[kNumberColourEntry] & 0x7FFF);
    SetOutlineColor(kBlackOutline);
    SetDisplayText(UniStrFromAscii(std::to_string(amount)));
    numbers.push_back(this);
    // The anchor must be known before `StaggerBelow` compares it with the older number.
    Reanchor();
    SetContainer(nullptr);
    motion = DamageMotion::Staggered(StaggerBelow(*this));
    Animate();
}

CDamageNumber::~CDamageNumber()
{
    // The list holds plain pointers, so a number that stayed in it would dangle.
    std::erase(numbers, this);
}

void CDamageNumber::Reanchor()
{
    // When the mobile or its picture is gone, the last anchor stays and the number finishes its
    // rise there.
    if (const std::optional<Point> head = HeadOf(serial))
        anchor = *head;
}

void CDamageNumber::Animate()
{
    if (IsClosed())
        return;
    if (motion.IsOver()) {
        CloseElement(this);
        return;
    }
    const Point scroll = ViewScroll();
    const Point window = GetGameWindowScreenPos();
    const Size view = ViewSize();
    // The place over the mobile follows the view's zoom; the number's own rise does not.
    int atX = anchor.x - scroll.x;
    int atY = anchor.y + motion.Stagger() - scroll.y;
    if (const CGameView3D* shown = CGameView3D::Find())
        shown->View().ViewToScreen(atX, atY);
    atX += window.x - (width / 2 + kLeftShift);
    // The stagger was already added before the zoom, so it is taken out of the offset here and
    // does not count twice.
    atY += window.y + motion.Offset() - motion.Stagger() - height;
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // does not allow: a view 20 wide would give `window.x - 10`.
    atX = std::clamp(atX, window.x, std::max(window.x, window.x + view.width - kRightMargin));
    atY = std::clamp(atY, window.y, std::max(window.y, window.y + view.height - kBottomMargin));
    MoveBy(atX - x, atY - y);
    CSimpleText::Animate();
}

const std::vector<CDamageNumber*>& GetDamageNumbers()
{
    return numbers;
}

void ReanchorDamageNumbers(Serial mobile)
{
    // Walks over a copy, so a change to the list during the loop cannot upset it. Serial 0 means
    // the numbers of every mobile.
    for (CDamageNumber* number : std::vector(numbers))
        if (mobile == 0 || number->serial == mobile)
            number->Reanchor();
}
