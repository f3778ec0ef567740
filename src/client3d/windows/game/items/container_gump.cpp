/*
 * Builds and runs the window of one container, which it knows by serial and looks up again when
 * needed. The constructor chooses a layout and builds it; the children arrive through OnChildAdded
 * during that build, so the picture can be tinted and the counter placed only afterwards. From
 * then on Notify drives the counter, refreshing it when the contents are redrawn and toggling it
 * from the button. A resize replaces the counter, and closing empties the container in the world
 * unless it is a corpse.
 */
#include "client3d/windows/game/items/container_gump.h"

#include <vector>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/game/items/container_element.h"
#include "client3d/windows/game/items/counter_gump.h"
#include "data/hues.h"
#include "pixels/pixel_op.h"
#include "settings/render3d_settings.h"
#include "world/objects/container.h"
#include "world/objects/world_objects.h"

namespace {

constexpr std::u16string_view kPlainLayout = u"container9";
constexpr int kCounterOverlap = 4;
constexpr int kContentsDrawn = 'g';

} // namespace

CUnicodeString ChooseContainerLayout(const CItem& container, bool retro)
{
    const CUnicodeString prefix = retro ? u"retro" : u"";
    CUnicodeString plain = prefix + CUnicodeString(kPlainLayout);
    if (container.IsCorpse())
        return plain;
    const CUnicodeString own = prefix + u"container" + UniStrFromAscii(std::to_string(container.graphic));
    // Graphic 60 asks for "container60", or "retrocontainer60" with the option. Without such a
    // definition the result is "container9" or "retrocontainer9", so retro never falls back to a
    // layout without the prefix.
    return Interface().definitions.Find(own) != nullptr ? own : plain;
}

CInterfaceContainerGump::CInterfaceContainerGump(Serial container) : CInterfaceGump(container)
{
    description = "Interface Gump : Container";
    containerSerial = container;
    const CItem* item = FindObjectBySerial(container);
    // Kept from here on, because OnClosing needs the answer even when the item itself has vanished
    // by then.
    corpse_ = item != nullptr && item->IsCorpse();
    const CUnicodeString layout = item != nullptr
                                      ? ChooseContainerLayout(*item, Render3DSettings::Get().retroContainers)
                                      : CUnicodeString(kPlainLayout);
    // The window may be gone when the build returns. The weak handle then reads null, and no
    // member may be touched.
    WeakHandle<CElement> self = this;
    BuildFromInterfaceDef(this, layout, container, 0);
    if (!self)
        return;
    // The bits outside the mask don't count as a hue, so an item that has only those keeps its
    // picture untinted.
    if (item != nullptr && (item->hue & kHueNumberMask) != 0)
        TintPicture(item->hue);
    AddCounter(false);
}

void CInterfaceContainerGump::OnChildAdded(CElement* child)
{
    TakeChild(huedPicture_, child, ContainerWindowId::kHuedPicture);
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceContainerGump::TintPicture(HueId hue)
{
    CElement* picture = huedPicture_.Get();
    const int number = hue & kHueNumberMask;
    // A hue outside the table leaves the picture as it was drawn.
    if (picture == nullptr || number < 1 || number > kHueCount)
        return;
    // Hue numbers start at 1 and the operation's index at 0, so hue 1 passes 0.
    const PixelOp op = HuePixelRowTransparent(number - 1);
    const Surface pixels = picture->Pixels();
    std::vector<Pixel> row(static_cast<std::size_t>(pixels.Clip().Width()));
    for (int line = 0; line < pixels.Clip().Height(); ++line) {
        Pixel* at = pixels.Address({0, line});
        // The operation reads one row and writes another; the copy keeps the source intact while
        // the picture is overwritten in place.
        std::copy(at, at + row.size(), row.begin());
        op(at, row.data(), static_cast<int>(row.size()));
    }
    picture->Invalidate();
}

void CInterfaceContainerGump::AddCounter(bool shown)
{
    // The width of -1 leaves the definition's own, while the height follows this window. Both
    // width and height must be final here: a window 200 wide puts the counter at x 196,
    // overlapping its edge by 4.
    auto made = std::make_unique<CInterfaceCounterGump>(containerSerial, -1, height);
    made->x = width - kCounterOverlap;
    made->y = 0;
    auto* added = Adopt(std::move(made));
    counter_ = added;
    if (shown)
        added->Show();
    else
        added->Hide();
}

CInterfaceCounterGump* CInterfaceContainerGump::Counter() const
{
    return counter_.Get();
}

void CInterfaceContainerGump::ShowCounter(bool shown)
{
    if (CInterfaceCounterGump* shownCounter = Counter())
        shown ? shownCounter->Show() : shownCounter->Hide();
}

bool CInterfaceContainerGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (message.kind == kContentsDrawn) {
        // A hidden counter ignores the refresh, so nothing is counted until it is shown.
        if (CInterfaceCounterGump* shownCounter = Counter())
            shownCounter->Refresh();
        return true;
    }
    if (message.kind == CElementValue::kSubmitted && sender != nullptr &&
        sender->id == ContainerWindowId::kCounterButton) {
        const CInterfaceCounterGump* shownCounter = Counter();
        ShowCounter(shownCounter == nullptr || !shownCounter->visible);
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

std::optional<DesktopRecord> CInterfaceContainerGump::SaveToDesktop() const
{
    DesktopRecord record = DescribePlace3D(DesktopKind::SizedContainer, *this);
    record.serial = containerSerial;
    return record;
}

bool CInterfaceContainerGump::ResizeTo(int w, int h)
{
    // The resize ends with a new counter, so the visibility and scroll position of the old one are
    // read first, and the old pointer is not used after the base call. If the base refuses the
    // size, the present counter stays.
    const CInterfaceCounterGump* old = Counter();
    const bool counterShown = old != nullptr && old->visible;
    int scroll = 0;
    if (const CBaseList* list = old != nullptr ? old->RowList() : nullptr)
        scroll = list->GetValue();
    if (!CInterfaceGump::ResizeTo(w, h))
        return false;
    AddCounter(counterShown);
    if (CBaseList* list = Counter() != nullptr ? Counter()->RowList() : nullptr)
        list->SetValue(scroll);
    return true;
}

void CInterfaceContainerGump::OnClosing()
{
    CInterfaceGump::OnClosing();
    // The server fills the container again when it is opened next; a corpse keeps what it holds.
    if (corpse_ || WorldObjects::Find() == nullptr)
        return;
    if (CContainer* container = FindContainer(containerSerial))
        container->DeleteContents();
}

CInterfaceContainerGump* FindContainerGump(Serial container)
{
    // The walk starts at the front, so of several matches the topmost wins; a window that is
    // already closed is passed over.
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfaceContainerGump>();
            gump != nullptr && !e->IsClosed() && gump->containerSerial == container)
            return gump;
    return nullptr;
}

void RegisterContainerKeywords(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"container", ContainerKeyword);
    registry.AddKeyword(u"gumpcontainer", GumpContainerKeyword);
}
