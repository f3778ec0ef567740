// The pickers, the containers and the paperdoll of the 3D program against the test server, through their real
// windows and the mouse.
#include <gtest/gtest.h>

#include <cstdlib>

#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/game/items/container_element.h"
#include "client3d/windows/game/items/container_gump.h"
#include "client3d/windows/game/items/stack_gump.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/game/questions/picker_gumps.h"
#include "net/packet_buffer.h"
#include "net/requests/window_requests.h"
#include "sample_data/catalog.h"
#include "support3d/played_kretd.h"
#include "test_server/scene/object_packets.h"
#include "world/object_actions.h"
#include "world/objects/layer.h"
#include "world/objects/world_objects.h"

namespace {

// Runs the client's real interface against a test server the fixture can reach directly, so a test
// can look at both sides of an action: server.NewestScene() tells what the server believes,
// FindObjectBySerial and GetPlayer() what the client does. The helpers pass plain pointers that
// own nothing, so look a window up again once it may have closed.
struct PlayedItems : testing::Test, PlayedKretd {
    PlayedItems()
    {
        // EXPECT and not ASSERT, because a constructor cannot return early. A failed entry is
        // recorded and the test body still runs.
        EXPECT_TRUE(EnterTheWorld());
        Wait(kAnswerTime);
    }

    template <class Window>
    static Window* Newest()
    {
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (auto* window = dynamic_cast<Window*>(e); window != nullptr && !e->IsClosed())
                return window;
        return nullptr;
    }

    // Searches the server's scene, not the client's world. Parent 0 stands for things lying in the
    // world itself. The first of several equal names wins.
    SceneObject* Named(Serial parent, std::string_view name)
    {
        for (SceneObject* object : server.NewestScene()->ContentsOf(parent))
            if (object->name == name)
                return object;
        return nullptr;
    }

    // Goes through the tree depth first and adds to what is already in found. The parent itself is
    // not tested, and the search goes on below a match, so equal ids at several depths are all
    // gathered.
    static void Collect(CElement& parent, int id, std::vector<CElement*>& found)
    {
        for (CElement* child : parent.Children()) {
            if (child->id == id)
                found.push_back(child);
            Collect(*child, id, found);
        }
    }

    // Null while the container has no window, and also when the first element with the id is of
    // another class.
    static CContainerElement* ContentsOf(Serial container)
    {
        CInterfaceContainerGump* window = FindContainerGump(container);
        std::vector<CElement*> found;
        if (window != nullptr)
            Collect(*window, kContentsId, found);
        return found.empty() ? nullptr : dynamic_cast<CContainerElement*>(found.front());
    }

    /// The sample layouts' element for what a container holds.
    static constexpr int kContentsId = 70001;

    /// Opens the container as a double click does and gives its contents' element.
    CContainerElement* Open(Serial container)
    {
        CItem* item = FindObjectBySerial(container);
        if (item == nullptr)
            return nullptr;
        UseObject(*item);
        CContainerElement* contents = nullptr;
        // The window can exist before its contents have arrived, so both are awaited. The outcome
        // of the wait is not checked: for an empty container the whole waiting time passes and the
        // element is given all the same. Null means that no contents' element was found.
        WaitUntil([&contents, container] {
            contents = ContentsOf(container);
            return contents != nullptr && FindContainer(container) != nullptr &&
                   !FindContainer(container)->GetContents().empty();
        });
        return contents;
    }

    /// A screen point over the item's picture in the element.
    static std::optional<Point> PointOn(const CContainerElement& contents, Serial item)
    {
        for (int py = 0; py < contents.height; ++py)
            for (int px = 0; px < contents.width; ++px)
                if (const CItem* under = contents.ItemAt({px, py}); under != nullptr && under->GetSerial() == item)
                    return contents.ScreenPosition() + Point{px, py};
        return std::nullopt;
    }

    // Every event gets a pass of its own, so the press, the start of the drag and the drop are
    // seen one after another.
    void Drag(Point from, Point to)
    {
        Post(MouseMoveEvent{from});
        Wait(kPassTime);
        Post(MouseButtonEvent{MouseButton::Left, true, from});
        Wait(kPassTime);
        for (int step = 1; step <= 4; ++step) {
            // Multiplying before dividing makes the fourth step land exactly on the target. A
            // distance of 10 gives 2, 5, 7 and 10, while 10 / 4 * step would end at 8.
            Post(MouseMoveEvent{from + Point{(to.x - from.x) * step / 4, (to.y - from.y) * step / 4}});
            Wait(kPassTime);
        }
        Post(MouseButtonEvent{MouseButton::Left, false, to});
        Wait(kAnswerTime);
    }

    static Point Middle(const CElement& element)
    {
        return element.ScreenPosition() + Point{element.width / 2, element.height / 2};
    }

    void ClickAt(Point at)
    {
        // The pointer rests there first, as a player's does, so that the window knows what lies under it.
        Post(MouseMoveEvent{at});
        Wait(kAnswerTime);
        Post(MouseButtonEvent{MouseButton::Left, true, at});
        Post(MouseButtonEvent{MouseButton::Left, false, at});
        // Waits past the double-click time, so that a following click cannot pair with this one.
        Wait(InterfaceInput::kDoubleClickTime + kPassTime);
    }

    /// The newest text over the object that reads so.
    static CInterfaceBarkGump* BarkOf(Serial object, std::u16string_view text)
    {
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (auto* bark = dynamic_cast<CInterfaceBarkGump*>(e); bark != nullptr && !e->IsClosed() && bark->owner &&
                                                                   bark->shown.text == text &&
                                                                   AsItem(bark->owner.Get())->GetSerial() == object)
                return bark;
        return nullptr;
    }

    /// Where a text over the point stands: its lower edge there, its middle above it.
    static void ExpectOver(const CElement& bark, Point at)
    {
        EXPECT_LE(std::abs(bark.x + (bark.width / 2) - at.x), 1);
        EXPECT_EQ(bark.y + bark.height, at.y);
    }
};

} // namespace

TEST_F(PlayedItems, ThePickersAnswerTheLineTheObjectAndTheHueChosen)
{
    const Serial player = GetPlayer().GetSerial();
    Say(u".road");
    CInterfaceStringPickerGump* roads = nullptr;
    // The condition stores the window as it tests for it, so roads is set once the wait succeeds.
    ASSERT_TRUE(WaitUntil([&roads] { return (roads = Newest<CInterfaceStringPickerGump>()) != nullptr; }));
    std::vector<CElement*> radios;
    Collect(*roads, PickerId::kStringRadio, radios);
    ASSERT_EQ(radios.size(), 3U);
    Click(*radios[1]);
    Click(*roads->FindDescendantById(PickerId::kStringOk));
    // Choices count from one, so radios[1] answers 2. Comparing the whole list also proves that
    // just one answer was sent. A line carries no picture or hue, hence the two zeros.
    EXPECT_EQ(TakeReceived(PacketId::MenuChoice),
              std::vector<Bytes>{PacketBuffer(BuildMenuChoicePacket(player, 2, 2, 0, 0)).Data()});
    EXPECT_EQ(Newest<CInterfaceStringPickerGump>(), nullptr);

    Say(u".gift");
    CInterfaceObjectPickerGump* gifts = nullptr;
    ASSERT_TRUE(WaitUntil([&gifts] { return (gifts = Newest<CInterfaceObjectPickerGump>()) != nullptr; }));
    const auto* options = static_cast<const CBaseList*>(gifts->options.Get());
    // The cast above does not check the class. This catches only an empty handle.
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->GetItemCount(), 3);
    Click(*options->ItemAt(2));
    // The third entry, ItemAt(2), answers 3, and unlike a text line it sends its picture and hue
    // along.
    EXPECT_EQ(
        TakeReceived(PacketId::MenuChoice),
        std::vector<Bytes>{PacketBuffer(BuildMenuChoicePacket(player, 1, 3, SampleArt::kHat, SampleHue::kRed)).Data()});

    Say(u".use dye tub");
    CInterfaceHuePicker* hues = nullptr;
    ASSERT_TRUE(WaitUntil([&hues] { return (hues = Newest<CInterfaceHuePicker>()) != nullptr; }));
    ASSERT_NE(hues->colourPicker.Get(), nullptr);
    hues->colourPicker->SetValue(40);
    Click(*hues->FindDescendantById(ElementId::kOk));
    // Read from the server's scene, so the hue has made the whole way there.
    SceneObject* tub = Named(0, "a dye tub");
    ASSERT_NE(tub, nullptr);
    EXPECT_EQ(tub->hue, 41) << "the picker's value plus one";
}

TEST_F(PlayedItems, ThingsGoFromTheBackpackToTheBankAndFromTheChestOntoThePaperdoll)
{
    const CItem* backpack = GetPlayer().GetEquipment(kLayerBackpack);
    const CItem* bank = GetPlayer().GetEquipment(kLayerBank);
    ASSERT_NE(backpack, nullptr);
    ASSERT_NE(bank, nullptr);
    const Serial backpackSerial = backpack->GetSerial();
    const Serial bankSerial = bank->GetSerial();
    CContainerElement* pack = Open(backpackSerial);
    ASSERT_NE(pack, nullptr);
    Say(u".bank");
    CContainerElement* box = nullptr;
    // The bank is opened by a command and not by Open, and only its window is awaited: as a place
    // to drop things it may be empty.
    ASSERT_TRUE(WaitUntil([&box, bankSerial] { return (box = ContentsOf(bankSerial)) != nullptr; }));
    // Side by side, so that neither covers the other.
    pack->GetRoot()->MoveBy(20 - pack->GetRoot()->x, 200 - pack->GetRoot()->y);
    box->GetRoot()->MoveBy(340 - box->GetRoot()->x, 200 - box->GetRoot()->y);
    Wait(kPassTime);

    const SceneObject* bag = Named(backpackSerial, "a bag");
    ASSERT_NE(bag, nullptr);
    const std::optional<Point> onBag = PointOn(*pack, bag->serial);
    ASSERT_TRUE(onBag);
    Drag(*onBag, Middle(*box));
    // First the server's scene must have the bag in the bank, then the client's world, which
    // learns of it through the server's packets.
    EXPECT_TRUE(
        WaitUntil([this, bag, bankSerial] { return server.NewestScene()->Find(bag->serial)->parent == bankSerial; }));
    EXPECT_TRUE(WaitUntil([bag, bankSerial] {
        const CItem* moved = FindObjectBySerial(bag->serial);
        return moved != nullptr && moved->GetParent() != nullptr && moved->GetParent()->GetSerial() == bankSerial;
    })) << "and the bank window shows it";

    // A stack asks how many first.
    const SceneObject* gold = Named(backpackSerial, "gold");
    ASSERT_NE(gold, nullptr);
    const std::optional<Point> onGold = PointOn(*pack, gold->serial);
    ASSERT_TRUE(onGold);
    // Where the stack would land does not matter here. Moving it 40 pixels up is enough of a drag
    // to bring the question.
    Drag(*onGold, *onGold + Point{0, -40});
    EXPECT_NE(Newest<CInterfaceStackGump>(), nullptr) << "the amount box";

    // The cloak from the chest in the square, let go over the own paperdoll, is worn.
    ASSERT_TRUE(WaitUntil([] { return Shown(PaperdollId::kOwn) != nullptr; }));
    CElement* paperdoll = Shown(PaperdollId::kOwn);
    paperdoll->MoveBy(340 - paperdoll->x, 0 - paperdoll->y);
    SceneObject* chest = Named(0, "a chest");
    ASSERT_NE(chest, nullptr);
    CContainerElement* inChest = Open(chest->serial);
    ASSERT_NE(inChest, nullptr);
    inChest->GetRoot()->MoveBy(20 - inChest->GetRoot()->x, 20 - inChest->GetRoot()->y);
    Wait(kPassTime);
    const SceneObject* cloak = Named(chest->serial, "a cloak");
    ASSERT_NE(cloak, nullptr);
    const std::optional<Point> onCloak = PointOn(*inChest, cloak->serial);
    ASSERT_TRUE(onCloak);
    // Empties the record, so that the count after the drag covers this drag alone.
    TakeReceived(PacketId::WearItem);
    Drag(*onCloak, Middle(*paperdoll));
    EXPECT_EQ(TakeReceived(PacketId::WearItem).size(), 1U);
    EXPECT_TRUE(WaitUntil([cloak] {
        const CItem* worn = GetPlayer().GetEquipment(kLayerCloak);
        return worn != nullptr && worn->GetSerial() == cloak->serial;
    }));
}

// Uses the model's colour as a tracer: a mark put on it lasts exactly as long as the model is not
// built anew.
TEST_F(PlayedItems, TheOwnFigureTakesTheNewHueWhenTheServerUpdatesThePlayerAndNotAtEveryDraw)
{
    ASSERT_TRUE(WaitUntil([] { return Shown(PaperdollId::kOwn) != nullptr; }));
    auto* figure = dynamic_cast<CPaperdollElement*>(Shown(PaperdollId::kOwn)->FindDescendantById(PaperdollId::kFigure));
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(WaitUntil([figure] { return figure->Model() != nullptr; }));
    constexpr DeviceColor kMarked = 0x12345678;
    constexpr HueId kNewHue = 33;
    figure->Model()->color = kMarked;

    // Changes the client's player only and tells the server nothing. Five passes of drawing must
    // leave the mark alone.
    GetPlayer().SetHue(kNewHue);
    Wait(5 * kPassTime);
    ASSERT_NE(figure->Model(), nullptr);
    EXPECT_EQ(figure->Model()->color, kMarked) << "drawing alone keeps the model";

    SceneObject& player = server.NewestScene()->Player();
    player.hue = kNewHue;
    // The client already holds this hue, so it is the arrival of the update, not a difference in
    // value, that has to renew the model.
    server.NewestScene()->Send(BuildPlayerUpdate(player));
    EXPECT_TRUE(WaitUntil([figure] { return figure->Model() != nullptr && figure->Model()->color != kMarked; }));
}

TEST_F(PlayedItems, ANameAskedForInAWindowShowsOverTheClickedPointAndMovesWithTheWindow)
{
    ASSERT_TRUE(WaitUntil([] { return Shown(PaperdollId::kOwn) != nullptr; }));
    CElement* paperdoll = Shown(PaperdollId::kOwn);
    paperdoll->MoveBy(340 - paperdoll->x, 20 - paperdoll->y);
    Wait(kPassTime);
    // A point where the window itself takes the click, away from the figure and the buttons.
    std::optional<Point> onWindow;
    // Tries every fourth pixel, from half the height upwards, until the hit test names the window
    // itself and none of its children. Both loops end at the first such point.
    for (int py = paperdoll->height / 2; py > 40 && !onWindow; py -= 4)
        for (int px = 4; px < paperdoll->width && !onWindow; px += 4)
            if (const Point at = paperdoll->ScreenPosition() + Point{px, py};
                HitTestInterface(at.x, at.y, nullptr, true, false) == paperdoll)
                onWindow = at;
    ASSERT_TRUE(onWindow);
    ClickAt(*onWindow);
    const Serial player = GetPlayer().GetSerial();
    const std::u16string name = Utf8ToUniStr(server.NewestScene()->Find(player)->name);
    CInterfaceBarkGump* named = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (named = BarkOf(player, name)) != nullptr; }));
    ExpectOver(*named, *onWindow);
    paperdoll->MoveBy(-100, 40);
    Wait(kPassTime * 2);
    // The text must have moved by the same distance as the window.
    ExpectOver(*named, *onWindow + Point{-100, 40});
    CloseElement(paperdoll);
    Wait(kPassTime * 2);
    EXPECT_EQ(BarkOf(player, name), nullptr) << "it goes with its window";

    // A thing in the backpack is named where it lies in it.
    const Serial backpack = GetPlayer().GetEquipment(kLayerBackpack)->GetSerial();
    CContainerElement* pack = Open(backpack);
    ASSERT_NE(pack, nullptr);
    pack->GetRoot()->MoveBy(20 - pack->GetRoot()->x, 200 - pack->GetRoot()->y);
    Wait(kPassTime);
    const SceneObject* gold = Named(backpack, "gold");
    ASSERT_NE(gold, nullptr);
    const std::optional<Point> onGold = PointOn(*pack, gold->serial);
    ASSERT_TRUE(onGold);
    // Here the text belongs to the gold and not to the player, so BarkOf is asked for the gold's
    // serial.
    ClickAt(*onGold);
    CInterfaceBarkGump* goldName = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (goldName = BarkOf(gold->serial, u"gold")) != nullptr; }));
    ExpectOver(*goldName, *onGold);
}
