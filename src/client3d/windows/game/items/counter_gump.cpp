/*
 * Shows how much of each resource a container holds, as rows in a list. Refresh compares a fresh
 * count with the rows present, matching them by category: it removes those without a count,
 * inserts the missing ones and then sets the amounts. A row builds itself from its own layout,
 * catches its caption, number and image as they are added, and fills them once the build is over.
 * Counting depends on visibility, so Show makes the gump visible before it refreshes.
 */
#include "client3d/windows/game/items/counter_gump.h"

#include <algorithm>

#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "data/cliloc.h"
#include "pixels/art.h"
#include "world/items/resource_counts.h"
#include "world/objects/container.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"

namespace {

constexpr std::size_t kLongestName = 255;
/// The picture sits this much below the line's middle.
constexpr int kImageDrop = 6;

// Changes a to z only; accented and other letters pass through as they are.
char16_t Upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

} // namespace

CUnicodeString MakeResourceLabel(std::u16string_view name)
{
    // The length is cut before the parenthesis is sought, so one beyond the limit has no effect.
    CUnicodeString label(name.substr(0, std::min(name.size(), kLongestName)));
    if (const std::size_t bracket = label.find(u'('); bracket != CUnicodeString::npos)
        label.resize(bracket);
    // Colons go before the capitals are set, so that a word after a colon counts as a new word:
    // "log:oak (raw)" is cut to "log:oak ", becomes "log oak " and ends as "Log Oak ", with the
    // space before the parenthesis kept.
    std::ranges::replace(label, u':', u' ');
    bool wordStart = true;
    for (char16_t& c : label) {
        if (wordStart)
            c = Upper(c);
        wordStart = c == u' ';
    }
    return label;
}

CInterfaceCounterRow::CInterfaceCounterRow(int w, GraphicId rowGraphic, int rowHue, int rowCategory,
                                           MessageId nameMessage)
    : graphic(rowGraphic), hue(rowHue), category(rowCategory)
{
    description = "interface gump : counter row";
    // A message number of 0 means that the kind has no text of its own, and the tile data name of
    // the graphic serves instead.
    label = MakeResourceLabel(nameMessage != 0 ? GetClilocString(nameMessage)
                                               : UniStrFromAscii(GetTileDataName(graphic, false)));
    // The width must be set before the build, which is told to keep it. Fill comes last because
    // the build is what finds the children it writes to.
    width = initialWidth = w;
    BuildFromInterfaceDef(this, u"genericcounteritem", 0, BuildFlag::kNoAttach | BuildFlag::kKeepWidth);
    Fill();
}

// A child that the layout lacks leaves its handle null, which Fill and SetCount check for.
void CInterfaceCounterRow::OnChildAdded(CElement* child)
{
    TakeChild(caption_, child, CounterId::kLabel);
    TakeChild(number_, child, CounterId::kNumber);
    TakeChild(image_, child, CounterId::kImage);
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceCounterRow::Fill()
{
    if (CElement* caption = caption_.Get())
        caption->SetDisplayText(label);
    if (CElement* number = number_.Get()) {
        // Each line counts on its own: the numbers of the lines share an id and must not share a value.
        number->SetDetached(true);
        number->SetRange(0, 0, 2147483647);
    }
    if (CElement* image = image_.Get()) {
        const Size art = GetArtImage(graphic).GetSize();
        image->ClearBuffer();
        // Centres the art in the image and lowers it by the drop: art of 20 by 30 in an image of
        // 40 by 40 lands at x 10 and y 20 + 6 - 15 = 11. A negative hue is drawn as 0.
        image->DrawItemArt((image->width - art.width) / 2, image->height / 2 + kImageDrop - art.height / 2, graphic,
                           static_cast<HueId>(std::max(hue, 0)));
    }
}

void CInterfaceCounterRow::SetCount(std::int64_t count)
{
    if (CElement* number = number_.Get())
        number->SetValue(static_cast<int>(std::clamp<std::int64_t>(count, 0, 2147483647)));
}

CInterfaceCounterGump::CInterfaceCounterGump(Serial container, int w, int h) : CInterfaceGump(container)
{
    description = "interface gump : counter";
    id = CounterId::kCounter;
    containerSerial = container;
    int flags = BuildFlag::kNoAttach;
    // A negative size sets neither the member nor its flag, and the definition decides.
    if (w >= 0) {
        width = initialWidth = w;
        flags |= BuildFlag::kKeepWidth;
    }
    if (h >= 0) {
        height = h;
        flags |= BuildFlag::kKeepHeight;
    }
    BuildFromInterfaceDef(this, u"genericcounter", container, flags);
}

void CInterfaceCounterGump::OnChildAdded(CElement* child)
{
    TakeChild(rowList_, child, CounterId::kRows, "list");
    CInterfaceGump::OnChildAdded(child);
}

std::vector<CInterfaceCounterRow*> CInterfaceCounterGump::Rows() const
{
    std::vector<CInterfaceCounterRow*> rows;
    // Empty without a list; list items of another type are left out.
    if (const CBaseList* list = RowList())
        for (CElement* item : list->Items())
            if (auto* row = item->As<CInterfaceCounterRow>())
                rows.push_back(row);
    return rows;
}

void CInterfaceCounterGump::Refresh()
{
    CBaseList* list = RowList();
    const CContainer* container = FindContainer(containerSerial);
    if (!visible || list == nullptr)
        return;
    // A container that can't be found counts as empty, which removes every row.
    const std::vector<ResourceCount> counts =
        container != nullptr ? CountResources(*container) : std::vector<ResourceCount>();
    // Lines whose resource has gone go first, so that a new line finds its place among those that stay.
    std::vector<CInterfaceCounterRow*> rows;
    // Rows returns a separate vector, so removing from the list doesn't disturb this loop.
    for (CInterfaceCounterRow* row : Rows()) {
        row->used = std::ranges::find(counts, row->category, &ResourceCount::category) != counts.end();
        if (row->used)
            rows.push_back(row);
        else
            list->RemoveItem(row, true, false);
    }
    for (std::size_t index = 0; index < counts.size(); ++index) {
        const ResourceCount& count = counts[index];
        auto found = std::ranges::find(rows, count.category, &CInterfaceCounterRow::category);
        CInterfaceCounterRow* row = found != rows.end() ? *found : nullptr;
        if (row == nullptr) {
            // The count's kind is an index into the table of kinds, while the category is what
            // identifies a row.
            const ResourceKind& kind = GetResourceKinds()[count.kind];
            row = list->InsertItem(std::make_unique<CInterfaceCounterRow>(list->GetViewRect().Width(), kind.graphic,
                                                                          kind.hue, kind.category, kind.name),
                                   static_cast<int>(index), false);
            rows.push_back(row);
        }
        row->SetCount(count.amount);
        row->used = true;
    }
    list->Layout();
}

void CInterfaceCounterGump::Show()
{
    // Refresh does nothing while the gump is hidden, so the base call has to come first.
    CInterfaceGump::Show();
    Refresh();
}

bool CInterfaceCounterGump::ResizeTo(int w, int h)
{
    // With widthOnly set, the requested height is dropped: a counter of 150 by 180 asked to be 200
    // by 300 becomes 200 by 180.
    return CInterfaceGump::ResizeTo(w, widthOnly ? height : h);
}
