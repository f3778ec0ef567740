/*
 * Keeps elements in a tree, draws them back to front, finds the one under a point and carries
 * messages and values between them. Each placed element is held twice: sibling links give the
 * order from front to back, and a list of unique pointers in its parent or in ElementTrees owns
 * it. An element is drawn as a quad of its own through the display, or composited into the buffer
 * of a gump above it. Closing unlinks an element but parks its memory in the closed list, so loops
 * that may close a child walk a copy and skip what was closed or moved.
 */
#include "client3d/ui/element.h"

#include <algorithm>
#include <utility>

#include "base/report.h"
#include "client3d/ui/interface_display.h"
#include "data/cliloc.h"
#include "pixels/art.h"
#include "pixels/gump_art.h"
#include "platform/clock.h"

namespace {

/// Asks the interface that holds the trees, where it has an answer.
template <class Hook, class... Args>
void Ask(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

Serial SerialOf(const CElement& element)
{
    // Without a hook every element counts as unbound, which is what serial 0 means to Link.
    const auto& serialOf = ElementTrees::Get().serialOf;
    return serialOf ? serialOf(element) : Serial{0};
}

Size ScreenSize()
{
    const auto& screenSize = ElementTrees::Get().screenSize;
    return screenSize ? screenSize() : Size{640, 480};
}

} // namespace

namespace {

constexpr Pixel kOpaqueBit = 0x8000;

/// The copy into a gump's picture: non-zero pixels with bit 15 set, zero leaves the target.
void CompositeOpaque(Surface target, Point at, Surface source, const Rect& limit)
{
    // `limit` and `at` are in the target's coordinates. With the source placed at (10, 5), target
    // pixel (12, 9) reads source pixel (2, 4).
    const Rect area = limit.Intersect(target.Clip()).Intersect(source.Clip().Moved(at));
    for (int row = area.top; row < area.bottom; ++row) {
        for (int column = area.left; column < area.right; ++column) {
            const Pixel pixel = *source.Address(Point{column, row} - at);
            if (pixel != 0)
                *target.Address({column, row}) = pixel | kOpaqueBit;
        }
    }
}

PixelOp ArtOp(HueId hue, HueId partialHue)
{
    // A partial hue wins over a full one. Hues count from 1, with 0 for none, so the pixel
    // operations get one less.
    if (partialHue != 0)
        return PartialHuePixelRowTransparent(partialHue - 1);
    if (hue != 0)
        return HuePixelRowTransparent(hue - 1);
    return CopyPixelRowTransparent();
}

} // namespace

CElementValue CElementValue::FromText(std::u16string_view text)
{
    return {0, UniStrToIntAfterSpaces(text), 1, 0, CUnicodeString(text)};
}

void ElementBuffer::Reset(Size size)
{
    // Negative sides become 0, so the product below cannot turn into a huge unsigned count.
    size_ = {std::clamp(size.width, 0, kMaxSide), std::clamp(size.height, 0, kMaxSide)};
    pixels_.assign(static_cast<std::size_t>(size_.width) * size_.height, 0);
}

void ElementBuffer::Release()
{
    size_ = {};
    // Assigning an empty list would keep the capacity.
    std::vector<Pixel>().swap(pixels_);
}

void ElementBuffer::Clear()
{
    std::fill(pixels_.begin(), pixels_.end(), Pixel{0});
}

void GumpProperties::AddAltLayout(std::u16string_view layout)
{
    if (std::find(altLayouts.begin(), altLayouts.end(), layout) == altLayouts.end())
        altLayouts.emplace_back(layout);
}

CElement::CElement() = default;

// Takes the children with it. If the element is destroyed from outside its owner's list, the
// owner's pointer is released rather than destroyed, since destroying it would run this destructor
// a second time.
CElement::~CElement()
{
    // An element that was never closed (a test's local, or one freed with its never-attached parent) still leaves
    // every role, so nothing can point at it.
    if (ElementTrees* trees = ElementTrees::Find(); !closed_ && trees != nullptr) {
        UnregisterReferences();
        Ask(trees->forget, *this);
        if (parent_ != nullptr || topLevel_)
            Unlink();
        if (trees->display)
            trees->display->Forget(*this);
    }
    // One that its owner does not free, such as a test's own, leaves its owner first.
    if (owners_ != nullptr)
        static_cast<void>(LeaveOwner().release());
    // The children lose their way back to the list first, so that their destructors do not edit it
    // while it is being cleared.
    for (const std::unique_ptr<CElement>& child : owned_)
        child->owners_ = nullptr;
    // Children that were not closed unlink themselves from this element as they go, so they are
    // freed while its links can still be written.
    owned_.clear();
}

// Hands ownership to the caller and leaves the sibling links alone. The last owned element fills
// the gap, so removal needs no search: when B leaves [A, B, C], the list becomes [A, C] and C's
// index becomes 1. The order of this list therefore means nothing.
std::unique_ptr<CElement> CElement::LeaveOwner()
{
    if (owners_ == nullptr)
        return nullptr;
    Owners& owners = *owners_;
    std::unique_ptr<CElement> self = std::move(owners[ownerIndex_]);
    // For the last element the slot is already empty, and updating its index would go through a
    // null pointer.
    if (ownerIndex_ + 1 != owners.size()) {
        owners[ownerIndex_] = std::move(owners.back());
        owners[ownerIndex_]->ownerIndex_ = ownerIndex_;
    }
    owners.pop_back();
    owners_ = nullptr;
    return self;
}

// The stored index must match the place in the list, because LeaveOwner uses it without searching.
void CElement::JoinOwner(Owners& owners, std::unique_ptr<CElement> self)
{
    owners_ = &owners;
    ownerIndex_ = owners.size();
    owners.push_back(std::move(self));
}

// A copy, front first, that stays walkable while the links change. Callers whose loop can run
// hooks check closed_ and parent_ again for each entry.
std::vector<CElement*> CElement::Children() const
{
    std::vector<CElement*> children;
    for (CElement* child = firstChild_; child != nullptr; child = child->nextSibling_)
        children.push_back(child);
    return children;
}

CElement* CElement::GetRoot()
{
    CElement* root = this;
    while (root->parent_ != nullptr)
        root = root->parent_;
    return root;
}

bool CElement::IsDescendantOf(const CElement* element) const
{
    for (const CElement* up = parent_; up != nullptr; up = up->parent_)
        if (up == element)
            return true;
    return false;
}

bool CElement::IsSelfOrAncestor(const CElement* element) const
{
    return element == this || IsDescendantOf(element);
}

Point CElement::ScreenPosition() const
{
    // Sums the offsets up to the root: an element at (5, 5) in a panel at (10, 0) in a window at
    // (100, 200) is at (115, 205).
    Point at;
    for (const CElement* e = this; e != nullptr; e = e->parent_)
        at += {e->x, e->y};
    return at;
}

void CElement::LocalToScreen(int& px, int& py) const
{
    const Point at = ScreenPosition();
    px += at.x;
    py += at.y;
}

void CElement::ScreenToLocal(int& px, int& py) const
{
    const Point at = ScreenPosition();
    px -= at.x;
    py -= at.y;
}

// Takes the element out of its sibling list without calling a hook or touching its ownership. The
// ends of the list are looked up first, since they depend on parent_, which is cleared below.
void CElement::Unlink()
{
    CElement*& front = parent_ ? parent_->firstChild_ : ElementTrees::Get().topFront;
    CElement*& back = parent_ ? parent_->lastChild_ : ElementTrees::Get().topBack;
    if (front == this)
        front = nextSibling_;
    if (back == this)
        back = previousSibling_;
    if (previousSibling_)
        previousSibling_->nextSibling_ = nextSibling_;
    if (nextSibling_)
        nextSibling_->previousSibling_ = previousSibling_;
    parent_ = nullptr;
    nextSibling_ = previousSibling_ = nullptr;
    topLevel_ = false;
}

void CElement::Detach()
{
    // The parent's hook runs while the child is still linked, so it can find it in place. A
    // top-level element is unlinked without a hook.
    if (parent_ != nullptr) {
        CElement* parent = parent_;
        parent->OnChildRemoved(this);
        // The hook may have moved or closed the element.
        if (parent_ == parent)
            Unlink();
    } else if (topLevel_) {
        Unlink();
    }
}

// Moves the element with its ownership under another parent, or to the top level for null. It ends
// up in front of its new siblings.
void CElement::SetContainer(CElement* parent)
{
    Detach();
    // The removal hook in Detach may have closed the element, which then must not be linked again.
    if (closed_)
        return;
    std::unique_ptr<CElement> self = LeaveOwner();
    if (self == nullptr) {
        // Still being made: it takes its place now and its owner when it is handed over.
        Link(parent);
        return;
    }
    PlaceUnder(parent, std::move(self));
}

void CElement::PlaceUnder(CElement* parent, std::unique_ptr<CElement> child)
{
    // The reference stays usable after `child` has been moved into an owner list.
    CElement& placed = *child;
    if (placed.closed_) {
        // It closed itself as it was made: freed with the other closed elements.
        ElementTrees::Get().closed.push_back(std::move(child));
        return;
    }
    // A constructor may already have linked the element. It then joins the owner that fits that
    // place, because SetContainer can move ownership only for an element that has an owner.
    const bool linked = placed.parent_ != nullptr || placed.topLevel_;
    CElement* owner = linked ? placed.parent_ : parent;
    placed.JoinOwner(owner != nullptr ? owner->owned_ : ElementTrees::Get().topLevelOwned, std::move(child));
    if (!linked)
        placed.Link(parent);
    else if (placed.parent_ != parent)
        // It placed itself as it was made, elsewhere than where it is handed.
        placed.SetContainer(parent);
}

void CElement::Link(CElement* parent)
{
    // An unbound element is registered under its new parent's serial, if the parent has one.
    if (parent != nullptr && BoundSerial() == 0 && parent->BoundSerial() != 0)
        Ask(ElementTrees::Get().addReference, *this, parent->BoundSerial());
    CElement*& front = parent ? parent->firstChild_ : ElementTrees::Get().topFront;
    CElement*& back = parent ? parent->lastChild_ : ElementTrees::Get().topBack;
    parent_ = parent;
    topLevel_ = parent == nullptr;
    // New elements go to the front of the list, so they are drawn last and hit first.
    nextSibling_ = front;
    if (front)
        front->previousSibling_ = this;
    front = this;
    if (back == nullptr)
        back = this;
    if (parent) {
        parent->OnChildAdded(this);
    } else {
        Ask(ElementTrees::Get().topAdded, *this);
        // The top-level hook comes before the dockers are told, so the window is already announced
        // when they react.
        NotifyDockers("moved");
        NotifyDockers("lock");
    }
}

void CElement::BringToFront()
{
    // An element with nothing in front of it is at the front already.
    if (previousSibling_ != nullptr)
        MoveInFrontOf(parent_ ? *parent_->firstChild_ : *ElementTrees::Get().topFront);
}

void CElement::MoveInFrontOf(CElement& sibling)
{
    // Both must be in the same list: siblings under one parent, or both top level. An element that
    // is already directly in front is left alone.
    if (&sibling == this || sibling.parent_ != parent_ || sibling.topLevel_ != topLevel_ || closed_ ||
        nextSibling_ == &sibling)
        return;
    // Unlink clears both fields, so they are kept here and put back. No hook runs and the owner
    // stays the same, as this is a change of order: with A, B, C from the front, moving C in front
    // of B gives A, C, B.
    CElement* parent = parent_;
    const bool top = topLevel_;
    Unlink();
    CElement*& front = parent ? parent->firstChild_ : ElementTrees::Get().topFront;
    parent_ = parent;
    topLevel_ = top;
    previousSibling_ = sibling.previousSibling_;
    nextSibling_ = &sibling;
    if (previousSibling_ != nullptr)
        previousSibling_->nextSibling_ = this;
    else
        front = this;
    sibling.previousSibling_ = this;
}

void CElement::SendToBack()
{
    if (nextSibling_ == nullptr || closed_)
        return;
    CElement* parent = parent_;
    const bool top = topLevel_;
    Unlink();
    CElement*& back = parent ? parent->lastChild_ : ElementTrees::Get().topBack;
    parent_ = parent;
    topLevel_ = top;
    // The list cannot be empty here, since the element had a sibling behind it. Unlink has already
    // cleared nextSibling_, as the last one needs.
    previousSibling_ = back;
    back->nextSibling_ = this;
    back = this;
}

void CElement::ClampToScreen()
{
    if (parent_ != nullptr)
        return;
    const Size screen = ScreenSize();
    if (x + width > screen.width)
        x = screen.width - width;
    if (y + height > screen.height)
        y = screen.height - height;
    // The upper left corner wins when the element is too large: 700 wide on a screen of 640, x
    // becomes -60 above and 0 here.
    x = std::max(x, 0);
    y = std::max(y, 0);
}

void CElement::ClampToParent()
{
    if (parent_ == nullptr)
        return;
    const int w = parent_->GetWidth();
    const int h = parent_->GetHeight();
    if (x + width > w)
        x = w - width;
    if (y + height > h)
        y = h - height;
    x = std::max(x, 0);
    y = std::max(y, 0);
}

// Passes itself as the sender, which makes the default RouteMessage of a child carry the message
// down to that child's own children.
void CElement::NotifyDockers(const char* message)
{
    for (CElement* child : Children())
        if (!child->closed_ && child->parent_ == this &&
            (child->id == ElementId::kDocker || child->id == ElementId::kJoiner))
            child->RouteMessage(this, message, nullptr);
}

// Pass the previous result as `after` to go on to the next match, or null to start at the front.
// An `after` from another parent finds nothing.
CElement* CElement::FindChildById(CElement* after, std::initializer_list<int> ids) const
{
    if (after != nullptr && after->parent_ != this)
        return nullptr;
    for (CElement* child = after ? after->nextSibling_ : firstChild_; child != nullptr; child = child->nextSibling_)
        if (std::find(ids.begin(), ids.end(), child->id) != ids.end())
            return child;
    return nullptr;
}

// Depth first from the front: a match deep inside a front child is found before a match in a
// sibling behind it.
CElement* CElement::FindDescendantById(int wanted) const
{
    for (CElement* child = firstChild_; child != nullptr; child = child->nextSibling_) {
        if (child->id == wanted)
            return child;
        if (CElement* deeper = child->FindDescendantById(wanted))
            return deeper;
    }
    return nullptr;
}

CElement* CElement::GetOwningGump()
{
    // An element that is not collapsible has no owning gump, so DrawSelf shows it as a quad of its
    // own.
    if (!collapsible)
        return nullptr;
    for (CElement* up = parent_; up != nullptr; up = up->parent_)
        if (up->Is<ElementKind::Gump>() && up->IsBuffered())
            return up;
    return nullptr;
}

// Reports the element's rectangle, in the gump's coordinates, to the gump that composites it. It
// does not clear `drawn`; callers whose own pixels changed do that themselves.
void CElement::Invalidate()
{
    CElement* gump = GetOwningGump();
    if (gump == nullptr)
        return;
    const Point at = ScreenPosition() - gump->ScreenPosition();
    gump->InvalidateChildRect({at.x, at.y, at.x + GetWidth(), at.y + GetHeight()});
}

// Covers the descendants but not the element itself, which the caller marks.
void CElement::InvalidateSubtree()
{
    for (CElement* child = firstChild_; child != nullptr; child = child->nextSibling_) {
        child->drawn = false;
        child->Invalidate();
        child->InvalidateSubtree();
    }
}

// Makes a zeroed buffer of the current size, so earlier pixels are lost and must be painted again.
// The first width that is not 0 is remembered before clamping.
void CElement::CreateBuffer()
{
    if (width != 0 && initialWidth == 0)
        initialWidth = width;
    width = std::clamp(width, 0, ElementBuffer::kMaxSide);
    height = std::clamp(height, 0, ElementBuffer::kMaxSide);
    buffer_.Reset({width, height});
    quad = {};
    quad.exists = true;
    hasTexture = true;
    drawn = false;
    // Drops what the display holds for the old pixels. Find is used because an element can be made
    // when there are no trees.
    if (const ElementTrees* trees = ElementTrees::Find(); trees != nullptr && trees->display)
        trees->display->Forget(*this);
}

// Frees the pixels of the whole subtree but keeps the sizes; the drawing methods make an empty
// buffer again before they paint.
void CElement::ReleaseBuffers()
{
    buffer_.Release();
    for (CElement* child = firstChild_; child != nullptr; child = child->nextSibling_)
        child->ReleaseBuffers();
}

void CElement::ClearBuffer()
{
    buffer_.Clear();
    drawn = false;
    Invalidate();
}

namespace {

/// The first place of a row of tiles that start at `origin` and go `step` apart that is not before `visible`.
int FirstTileAt(int origin, int visible, int step)
{
    if (origin >= visible)
        return origin;
    // Division drops the remainder, so a tile that straddles the edge is kept: origin -25, visible
    // 0 and step 10 skip 2 tiles and give -5. The difference is taken in 64 bits because that of
    // two ints may not fit in one. The step must be positive.
    const std::int64_t skipped = (static_cast<std::int64_t>(visible) - origin) / step;
    return static_cast<int>(origin + skipped * step);
}

} // namespace

void CElement::DrawGumpArt(GumpArtId art, int atX, int atY, bool tiled, HueId hue, HueId partialHue, int rotation)
{
    if (buffer_.IsEmpty())
        CreateBuffer();
    const PixelOp op = ArtOp(hue, partialHue);
    // Rotation is in degrees and works in quarter turns, with the rest dropped: 270 gives 3 and
    // 450 gives 1. Tiled art ignores it.
    if (!tiled) {
        if (rotation == 0)
            ::DrawGumpArt(Pixels(), {atX, atY}, art, op);
        else
            DrawGumpArtRotated(Pixels(), {atX, atY}, art, rotation / 90 % 4, op);
    } else {
        const Size size = GetGumpArtSize(art);
        // Missing art has no size: stepping by it would never end.
        if (size.width > 0 && size.height > 0)
            for (int column = FirstTileAt(atX, 0, size.width); column < width; column += size.width)
                for (int row = FirstTileAt(atY, 0, size.height); row < height; row += size.height)
                    ::DrawGumpArt(Pixels(), {column, row}, art, op);
    }
    drawn = false;
    Invalidate();
}

void CElement::DrawItemArt(int atX, int atY, int itemId, HueId hue)
{
    if (buffer_.IsEmpty())
        CreateBuffer();
    const ArtImage image = GetArtImage(itemId);
    const PixelOp op = hue != 0 ? HuePixelRowTransparent(hue - 1) : CopyPixelRowTransparent();
    // Confines the painting to the part of the buffer right of and below the art's origin.
    const Surface target = Pixels().Clipped({std::max(atX, 0), std::max(atY, 0), width, height});
    image.ForEachVisibleRun({atX, atY}, target.Clip(), [&](Point at, PixelRun run) { op(target.Address(at), run); });
    drawn = false;
    Invalidate();
}

void CElement::DrawSizableBackground(int atX, int atY, int w, int h, const int (&art)[9], bool opaque, HueId hue,
                                     HueId partialHue)
{
    if (w == 0 || h == 0)
        return;
    if (buffer_.IsEmpty())
        CreateBuffer();
    (void)opaque; // Every pixel copied into a buffer is opaque already.
    const PixelOp op = ArtOp(hue, partialHue);
    const Surface target = Pixels();
    const Size topLeft = GetGumpArtSize(art[0]);
    const Size bottomRight = GetGumpArtSize(art[8]);
    // What is left between the top-left and bottom-right pieces. A 200 x 100 frame at (0, 0) with
    // corners of 16 x 16 and 20 x 12 gives {16, 16, 180, 88}.
    const Rect inner{atX + topLeft.width, atY + topLeft.height, atX + w - bottomRight.width,
                     atY + h - bottomRight.height};
    // Pieces tile by their own size; a missing piece (size 0) is skipped, since stepping by 0 would never end.
    // A piece's tiles start at `from` and are cut to the area.
    const auto tile = [&](GumpArtId piece, const Rect& area, Point from) {
        const Size size = GetGumpArtSize(piece);
        if (piece == 0 || size.width <= 0 || size.height <= 0 || area.IsEmpty())
            return;
        // Only the tiles that reach the buffer are drawn, however far the area runs.
        const Rect shown = area.Intersect(target.Clip());
        for (int column = FirstTileAt(from.x, shown.left, size.width); column < shown.right; column += size.width)
            for (int row = FirstTileAt(from.y, shown.top, size.height); row < shown.bottom; row += size.height)
                DrawGumpArtClipped(target, area, {column, row}, piece, op);
    };
    tile(art[4], inner, inner.Origin());
    // The top and bottom edges count their columns from the frame's left side, under the corners.
    tile(art[1], {inner.left, atY, inner.right, inner.top}, {atX, atY});
    tile(art[7], {inner.left, inner.bottom, inner.right, atY + h}, {atX, inner.bottom});
    tile(art[3], {atX, inner.top, inner.left, inner.bottom}, {atX, inner.top});
    tile(art[5], {inner.right, inner.top, atX + w, inner.bottom}, {inner.right, inner.top});
    const Rect whole{atX, atY, atX + w, atY + h};
    // Corners are painted after the edges, so a top-right or bottom-left piece larger than the
    // measured borders lies over them. Each is aligned by its own size: a top-right piece 24 wide
    // in a frame 200 wide starts at 176.
    const auto corner = [&](GumpArtId piece, Point at) {
        if (piece != 0)
            DrawGumpArtClipped(target, whole, at, piece, op);
    };
    corner(art[0], {atX, atY});
    corner(art[2], {atX + w - GetGumpArtSize(art[2]).width, atY});
    corner(art[6], {atX, atY + h - GetGumpArtSize(art[6]).height});
    corner(art[8], {atX + w - bottomRight.width, atY + h - bottomRight.height});
    drawn = false;
    Invalidate();
}

void CElement::BlitTreeInto(Surface target, Point at)
{
    BlitTreeClipped(target, at, target.Clip());
}

// Copies the element and then its children from back to front, so the front child ends up on top.
// Hidden or minimized elements leave out their whole subtree.
void CElement::BlitTreeClipped(Surface target, Point at, const Rect& limit)
{
    if (!visible || minimized || limit.IsEmpty())
        return;
    if (!buffer_.IsEmpty())
        CompositeOpaque(target, at, Pixels(), limit);
    for (CElement* child = lastChild_; child != nullptr; child = child->previousSibling_) {
        // The child's clip is in this element's coordinates and is moved to the target's.
        // Intersecting at each level means that a child can never paint outside what its ancestors
        // allow.
        const std::optional<Rect> cut = ChildClip(*child);
        child->BlitTreeClipped(target, at + Point{child->x, child->y}, cut ? limit.Intersect(cut->Moved(at)) : limit);
    }
}

// The children do not receive the state; they are marked for redrawing along with the element.
void CElement::SetDisabledState(int state)
{
    disabledState = state;
    drawn = false;
    Invalidate();
    InvalidateSubtree();
}

// Goes down the whole subtree, because Matches and OnValueMessage look at the flag of the single
// element and not at its parents.
void CElement::SetDetached(bool on)
{
    detached = on;
    for (CElement* child = firstChild_; child != nullptr; child = child->nextSibling_)
        child->SetDetached(on);
}

void CElement::RegisterReference(Serial serial)
{
    // Serial 0 is registered just for elements that accept one of the reference events.
    if (serial != 0 || AcceptsEvent(ElementEvent::kReference) || AcceptsEvent(ElementEvent::kReferenceToo))
        Ask(ElementTrees::Get().addReference, *this, serial);
    if (AcceptsEvent(ElementEvent::kUpdate))
        Ask(ElementTrees::Get().addUpdate, *this);
}

void CElement::UnregisterReferences()
{
    Ask(ElementTrees::Get().removeUpdate, *this);
    Ask(ElementTrees::Get().removeReference, *this);
}

Serial CElement::BoundSerial() const
{
    return SerialOf(*this);
}

namespace {

std::unique_ptr<CElement> MakeScrollBar(int barId, std::u16string_view definition, Point at, Size size, bool vertical,
                                        UiCallback callback)
{
    const auto& make = ElementTrees::Get().makeScrollBar;
    return make ? make(barId, definition, at, size, vertical, callback) : nullptr;
}

} // namespace

std::unique_ptr<CElement> CElement::CreateVerticalScrollBar(int barId, std::u16string_view definition, int atX, int atY,
                                                            int /*w*/, int h, UiCallback callback)
{
    // The bar decides its own width, so aligning it has to wait until it exists: with atX -1, a
    // bar 16 wide in an element 200 wide goes to 184. The bar is returned without a parent, and
    // null means that no bar could be made.
    std::unique_ptr<CElement> bar = MakeScrollBar(barId, definition, {0, atY}, {0, h}, true, callback);
    if (bar != nullptr)
        bar->x = atX == -1 ? width - bar->width : atX;
    return bar;
}

std::unique_ptr<CElement> CElement::CreateHorizontalScrollBar(int barId, std::u16string_view definition, int atX,
                                                              int atY, int w, int /*h*/, UiCallback callback)
{
    // Same as the vertical bar with the axes swapped: atY -1 puts it along the bottom edge.
    std::unique_ptr<CElement> bar = MakeScrollBar(barId, definition, {atX, 0}, {w, 0}, false, callback);
    if (bar != nullptr)
        bar->y = atY == -1 ? height - bar->height : atY;
    return bar;
}

void CElement::DeleteIfClosable()
{
    if (Is<ElementKind::Gump>() && closable)
        CloseElement(this);
}

// Tells whether another element stands for the same value: equal id, serial and name. An element
// does not match itself, which keeps a broadcast from being applied to its source.
bool CElement::Matches(const CElement* other) const
{
    if (other == nullptr || detached || other == this || other->id != id)
        return false;
    if (SerialOf(*this) != SerialOf(*other))
        return false;
    return name == other->name;
}

void CElement::MoveBy(int dx, int dy)
{
    x += dx;
    y += dy;
}

CElement* CElement::FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force)
{
    // `force` lifts the lock and disabled tests for this element here; the children are asked
    // without it.
    if (!visible || minimized || (!force && (inputLocked || disabledState != 0)))
        return nullptr;
    // Children come first, from the front, so the topmost deepest element wins. `exclude` and
    // `skipBarks` bar an element itself but not its children, which have been asked by then.
    for (CElement* child = firstChild_; child != nullptr; child = child->nextSibling_)
        if (CElement* found = child->FindDeepestAt(px - child->x, py - child->y, exclude, skipBarks, false))
            return found;
    if (this == exclude || (overheadText && skipBarks))
        return nullptr;
    return HitTest(px, py, false) ? this : nullptr;
}

void CElement::SetAll(int newMin, int newValue, int newMax)
{
    // The limits precede the value, as a setter that clamps would cut it to the old range: with 0
    // to 10 still in force, 50 would become 10.
    SetMin(newMin);
    SetMax(newMax);
    SetValue(newValue);
}

void CElement::Refresh()
{
    for (CElement* child : Children())
        if (!child->closed_ && child->parent_ == this)
            child->Refresh();
}

bool CElement::OnRightClick(int px, int py)
{
    // Climbs with the point moved into the parent's coordinates until an element takes the click;
    // a root that does not returns false.
    return parent_ != nullptr && parent_->OnRightClick(px + x, py + y);
}

void CElement::ShowToolTip()
{
    Ask(ElementTrees::Get().showToolTip, *this);
}

CUnicodeString CElement::GetToolTipText() const
{
    // Climbs until an element has a number of its own; a root without one gives an empty text.
    if (toolTipNumber == -1 || toolTipNumber == kAskParent)
        return parent_ ? parent_->GetToolTipText() : CUnicodeString();
    return GetClilocString(static_cast<MessageId>(toolTipNumber), true);
}

// The news climbs to the root, which passes it to the trees' hook. An override that does not call
// its parent's version stops it there.
void CElement::OnChildAdded(CElement* child)
{
    if (parent_ != nullptr)
        parent_->OnChildAdded(child);
    else
        Ask(ElementTrees::Get().topAdded, *child);
}

void CElement::OnChildRemoved(CElement* child)
{
    if (parent_ != nullptr)
        parent_->OnChildRemoved(child);
    else
        Ask(ElementTrees::Get().topRemoved, *child);
}

bool CElement::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Direction depends on where the message comes from. If it arrives from the parent, or the
    // parent sent it, it goes down and stops at the first child that takes it; otherwise it
    // climbs. It therefore never turns back to the level it came from.
    if ((from != nullptr && from == parent_) || (parent_ != nullptr && parent_ == sender)) {
        for (CElement* child : Children())
            if (!child->closed_ && child->parent_ == this && child->Notify(sender, message, this))
                return true;
        return false;
    }
    return parent_ != nullptr && parent_->Notify(sender, message, this);
}

bool CElement::RouteMessage(CElement* sender, std::string_view message, CElement* from)
{
    // Routed like Notify. PostToParent starts with a null `from` and itself as the sender, so its
    // message climbs from the parent unless an override takes it.
    if ((from != nullptr && from == parent_) || (parent_ != nullptr && parent_ == sender)) {
        for (CElement* child : Children())
            if (!child->closed_ && child->parent_ == this && child->RouteMessage(sender, message, this))
                return true;
        return false;
    }
    return parent_ != nullptr && parent_->RouteMessage(sender, message, this);
}

void CElement::OnValueMessage(CElement* source, const CElementValue& message)
{
    // Elements with id 0 or the detached flag do not act as a source of values.
    if (source == nullptr || source->detached || source->id == 0)
        return;
    // The setters used here do not broadcast in their ValueOps form, so linked elements do not
    // answer each other without end.
    if (source->Matches(this)) {
        switch (message.kind) {
        case CElementValue::kSingle:
            SetValueClamped(message.value);
            break;
        case CElementValue::kRange:
            SetRange(message.min, message.value, message.max);
            break;
        case CElementValue::kText:
            SetValueFromText(message.text);
            break;
        default:
            break;
        }
    }
    // Children are asked whether or not this element matched, since the linked element may lie
    // deeper.
    for (CElement* child : Children())
        if (!child->closed_ && child->parent_ == this && ForwardsValueTo(child))
            child->OnValueMessage(source, message);
}

void CElement::PostToParent(std::string_view message, CElement* target)
{
    if (CElement* to = target ? target : parent_)
        to->RouteMessage(this, message, nullptr);
}

void CElement::Hide()
{
    Invalidate();
    visible = false;
}

void CElement::Show()
{
    // An element that was already visible has nothing new to show, so its gump is not made to
    // redraw.
    const bool was = visible;
    visible = true;
    if (!was)
        Invalidate();
}

void CElement::Animate()
{
    // Last child first. A child may close itself or a sibling while animating: closed ones are skipped.
    std::vector<CElement*> all = Children();
    for (auto child = all.rbegin(); child != all.rend(); ++child)
        if (!(*child)->closed_ && (*child)->parent_ == this)
            (*child)->Animate();
}

// Works out the opacity from the window's fade. An opacity of exactly 1 ends the work at once, so
// a finished fade costs nothing more.
void CElement::ApplyFade()
{
    if (quad.opacity == 1.0F)
        return;
    CElement* root = GetRoot();
    GumpProperties* rootProps = root->GetGumpProperties();
    if (!root->Is<ElementKind::Gump>() || rootProps == nullptr) {
        quad.opacity = 1.0F;
        return;
    }
    float opacity = 1.0F;
    // A root uses its own target opacity, where a negative one means full; a child uses its own
    // only if it is above 0, and is otherwise opaque.
    if (GumpProperties* own = GetGumpProperties(); own && (parent_ == nullptr || own->fadeInOpacity > 0))
        opacity = own->fadeInOpacity < 0 ? 1.0F : own->fadeInOpacity;
    const Ticks now = GetTimeMs();
    // The start time lives in the root's properties, so all elements of a window fade on one
    // clock, which starts with the first one drawn.
    if (!rootProps->fadeStart)
        rootProps->fadeStart = now;
    const Ticks elapsed = now - *rootProps->fadeStart;
    // Grows linearly up to the target: 250 ms into a fade of 1000 ms, a target of 0.5 gives 0.125.
    if (rootProps->fadeInTime > 0 && elapsed < static_cast<Ticks>(rootProps->fadeInTime))
        opacity *= static_cast<float>(elapsed) / static_cast<float>(rootProps->fadeInTime);
    quad.opacity = opacity;
}

void CElement::DrawChildren(const std::optional<Rect>& clip)
{
    // Back to front. A child's draw may close it or a sibling, so each step starts from what is still linked.
    for (CElement* child : [this] {
             std::vector<CElement*> all = Children();
             std::reverse(all.begin(), all.end());
             return all;
         }())
        if (!child->closed_ && child->parent_ == this)
            child->Draw(clip);
}

void CElement::Draw(const std::optional<Rect>& clip)
{
    if (!visible || minimized)
        return;
    DrawSelf(clip);
    DrawChildren(clip);
}

// Shows the element in one of two ways. With an owning gump its pixels are copied into the gump's
// buffer, and just when they changed or the gump's dirty list touches them; without one it goes to
// the display each time as a quad.
void CElement::DrawSelf(const std::optional<Rect>& clip)
{
    if (CElement* gump = collapsible ? GetOwningGump() : nullptr) {
        const Point at = ScreenPosition() - gump->ScreenPosition();
        Rect area{at.x, at.y, at.x + width, at.y + height};
        if (!drawn || gump->DirtyListIntersects(area)) {
            area = area.Intersect({0, 0, gump->width, gump->height});
            // The clip is in screen coordinates, while the area counts from the gump's corner.
            if (clip)
                area = area.Intersect(clip->Moved(-gump->ScreenPosition()));
            if (!buffer_.IsEmpty() && !gump->Buffer().IsEmpty() && !area.IsEmpty())
                CompositeOpaque(gump->Pixels(), at, Pixels(), area);
            drawn = true;
            // The gump's picture has changed too, so its texture must be loaded again.
            gump->drawn = false;
        }
        return;
    }
    if (width != 0 && height != 0 && !buffer_.IsEmpty() && ElementTrees::Get().display != nullptr) {
        if (!hasTexture) {
            hasTexture = true;
            drawn = false;
        }
        // Read before the flag is set, as this is what tells the display to load the pixels again.
        const bool changed = !drawn;
        drawn = true;
        // A quad made here starts at opacity 0, because ApplyFade would take 1 for a finished
        // fade.
        if (!quad.exists) {
            quad.exists = true;
            quad.opacity = 0.0F;
        }
        ApplyFade();
        const Point screen = ScreenPosition();
        // The centre uses integer halves, as the display does when it places the corners: 5 wide
        // at 100 gives 102.
        ShownBuffer shown{this,         Pixels(),      changed, {screen.x + width / 2, screen.y + height / 2},
                          quad.opacity, quad.rotation, clip};
        ElementTrees::Get().display->Show(shown);
    }
}

bool CElement::HitTest(int px, int py, bool force)
{
    if (!visible || minimized || (!force && (inputLocked || disabledState != 0)))
        return false;
    // Transparent pixels let the point through to the children, which may also lie outside this
    // rectangle. Unlike FindDeepestAt, the test hands `force` on to them.
    if (px >= 0 && py >= 0 && px < width && py < height && buffer_.At({px, py}) != 0)
        return true;
    for (CElement* child = firstChild_; child != nullptr; child = child->nextSibling_)
        if (child->HitTest(px - child->x, py - child->y, force))
            return true;
    return false;
}

void CloseElement(CElement* element)
{
    if (element == nullptr || element->closed_)
        return;
    // Set before any hook runs, so a hook that closes the same element again returns at once.
    element->closed_ = true;
    // The element is told while it is still linked and registered, so it can still reach its
    // parent and children.
    element->OnClosing();
    element->UnregisterReferences();
    element->Invalidate();
    ElementTrees& trees = ElementTrees::Get();
    Ask(trees.forget, *element);
    if (trees.display)
        trees.display->Forget(*element);
    element->Detach();
    // A removal hook may have moved the element elsewhere, in which case Detach leaves it linked.
    if (element->parent_ != nullptr || element->topLevel_)
        element->Unlink();
    while (CElement* child = element->firstChild_) {
        CloseElement(child);
        // A closed child is unlinked by its own close; guard against a hook that re-linked it.
        if (element->firstChild_ == child)
            child->Unlink();
    }
    // Weak handles stop finding the element now, though its memory stays until the closed list is
    // emptied.
    element->ExpireHandles();
    // One that has not been handed over yet is freed by whoever holds it.
    if (std::unique_ptr<CElement> self = element->LeaveOwner())
        trees.closed.push_back(std::move(self));
}

// For an element that no list owns yet: the inner call finds no owner to take it from, so it is
// parked here.
void CloseElement(std::unique_ptr<CElement> element)
{
    if (element == nullptr)
        return;
    CloseElement(element.get());
    ElementTrees::Get().closed.push_back(std::move(element));
}

void ReportChildOfWrongKind(const CElement& child, const char* wanted)
{
    const CElement* root = &child;
    while (root->Parent() != nullptr)
        root = root->Parent();
    ReportError("child %d of the window '%s' is not a %s", child.id.Get(), UniStrToAscii(root->definitionName).c_str(),
                wanted);
}

// Value operations.

void ValueOps::SetMin(CElement& e, int m)
{
    e.min = m;
    ClampAndBroadcast(e);
}

void ValueOps::SetMax(CElement& e, int m)
{
    e.max = m;
    ClampAndBroadcast(e);
}

void ValueOps::SetValue(CElement& e, int v)
{
    // Kept for the comparison after clamping: at 5 in the range 0 to 10, a request for 20 ends at
    // 10, which still differs from 5.
    const int before = e.value;
    e.value = v;
    ClampAndBroadcast(e);
    if (e.value != before) {
        e.Refresh();
        CElementValue carrier = CElementValue::Range(e.min, e.value, e.max);
        carrier.kind = CElementValue::kRange;
        Ask(ElementTrees::Get().broadcast, e, carrier);
    }
}

void ValueOps::ClampAndBroadcast(CElement& e)
{
    const int before = e.value;
    // Defined even when the limits are crossed, where std::clamp would not be; max then wins, so
    // min 5 and max 3 give 3.
    e.value = std::min(std::max(e.value, e.min), e.max);
    if (e.value != before) {
        e.Refresh();
        CElementValue carrier = CElementValue::Range(e.min, e.value, e.max);
        carrier.kind = CElementValue::kRange;
        Ask(ElementTrees::Get().broadcast, e, carrier);
    }
}

void ValueOps::SetValueClamped(CElement& e, int v)
{
    // Sorts the limits first, so a reversed range works: min 10 and max 0 leave 7 as it is. This
    // path repaints every time and does not broadcast, which is why value messages use it.
    e.value = std::clamp(v, std::min(e.min, e.max), std::max(e.min, e.max));
    e.Refresh();
}

void ValueOps::SetRange(CElement& e, int newMin, int v, int newMax)
{
    // The limits are stored directly, so the old value is not clamped or broadcast in between and
    // there is one repaint.
    e.min = newMin;
    e.max = newMax;
    SetValueClamped(e, v);
}

void ValueOps::SetValueFromText(CElement& e, std::u16string_view t)
{
    SetValueClamped(e, UniStrToIntAfterSpaces(t));
}

std::string ValueOps::FormatValueMessage(const CElement& e)
{
    // The same form that the status bar reads back: 30 in the range 0 to 100 becomes
    // "set:0:30:100".
    return Format("set:%d:%d:%d", e.min, e.value, e.max);
}
