// The containers of the town, and what the player starts with.
#include "test_server/scene/containers.h"

#include "sample_data/catalog.h"
#include "test_server/scene/features.h"
#include "test_server/scene/object_packets.h"
#include "world/objects/layer.h"

namespace {

// Decides by graphic what is a container and moves things into and out of containers. Where an
// item lies is told by its parent's serial, with 0 for the ground, and its position is then read
// as a place in that container's window. Put sets an item down at a given place, while Stow first
// looks for a stack to join and otherwise picks the place itself. The setup functions fill the
// backpack, the square and the bank, and register the handler that opens containers on a double
// click.
struct ContainerKind {
    GraphicId graphic;
    GumpArtId window;
    Point firstPlace;
};

// An item whose graphic is missing here cannot be opened or dropped into. The checkerboard is
// listed so that its pieces can be moved about in it like other contents.
constexpr ContainerKind kContainerKinds[] = {
    {SampleArt::kBackpack, 60, {44, 65}}, {SampleArt::kBag, 61, {29, 34}},
    {SampleArt::kBarrel, 62, {33, 36}},   {SampleArt::kCrate, 68, {20, 10}},
    {SampleArt::kChest, 73, {18, 105}},   {SampleArt::kStrongbox, 74, {18, 105}},
    {SampleArt::kCorpse, 9, {20, 85}},    {SampleArt::kCheckerboard, 2330, SampleGump::kFirstSquare},
};

// Things with other graphics never merge, so two equal swords stay two items.
constexpr GraphicId kStackables[] = {SampleArt::kGold,       SampleArt::kBandage,    SampleArt::kApple,
                                     SampleArt::kBread,      SampleArt::kCheese,     SampleArt::kRedPotion,
                                     SampleArt::kBluePotion, SampleArt::kGreenPotion};

// Null for what is no container, and for a mobile even if its graphic number occurs in the table.
// The result points into the constant table and stays valid.
const ContainerKind* FindKind(const SceneObject& object)
{
    const auto* found = std::ranges::find(kContainerKinds, object.graphic, &ContainerKind::graphic);
    return !object.IsMobile() && found != std::end(kContainerKinds) ? found : nullptr;
}

// Sets the parent of each item itself and keeps the positions as given; equal items are not
// stacked.
void Fill(Scene& scene, const SceneObject& container, std::vector<SceneObject> items)
{
    for (SceneObject& item : items) {
        item.parent = container.serial;
        scene.AddItem(std::move(item));
    }
}

void FurnishBackpack(Scene& scene)
{
    const Serial backpack = GetBackpack(scene).serial;
    const SceneObject& bag =
        scene.AddItem({.name = "a bag", .graphic = SampleArt::kBag, .position = {44, 65}, .parent = backpack});
    Fill(scene, bag,
         {{.name = "red potions", .graphic = SampleArt::kRedPotion, .position = {40, 45}, .amount = 3},
          {.name = "cheese", .graphic = SampleArt::kCheese, .position = {80, 80}}});
    Fill(scene, GetBackpack(scene),
         {{.name = "gold", .graphic = SampleArt::kGold, .position = {44, 128}, .amount = 500},
          {.name = "bandages", .graphic = SampleArt::kBandage, .position = {82, 132}, .amount = 12},
          {.name = "apples", .graphic = SampleArt::kApple, .position = {116, 132}, .amount = 5}});
}

void FurnishSquare(Scene& scene)
{
    const TilePos start = SamplePlace::kStart;
    scene.AddItem({.name = "a sword", .graphic = SampleArt::kSword, .position = start + TilePos{3, 1}});
    scene.AddItem(
        {.name = "a hat", .graphic = SampleArt::kHat, .position = start + TilePos{1, 3}, .hue = SampleHue::kGreen});
    Fill(scene, scene.AddItem({.name = "a chest", .graphic = SampleArt::kChest, .position = start + TilePos{2, 3}}),
         {{.name = "a shield", .graphic = SampleArt::kShield, .position = {22, 110}},
          {.name = "a cloak", .graphic = SampleArt::kCloak, .position = {64, 110}, .hue = SampleHue::kRed},
          {.name = "a breastplate", .graphic = SampleArt::kBreastplate, .position = {116, 112}}});
}

// The box is worn by the player and does not lie in the backpack, so its 2000 gold are not part of
// what CountGold finds.
void AddBank(Scene& scene)
{
    SceneObject& bank =
        scene.Wear(scene.Player(), kLayerBank, {.name = "a bank box", .graphic = SampleArt::kStrongbox});
    Fill(scene, bank, {{.name = "savings", .graphic = SampleArt::kGold, .position = {60, 125}, .amount = 2000}});
    // The command keeps a reference to the box, which therefore has to stay in the scene as long
    // as the command does.
    scene.OnCommand(".bank", "open your bank box, until you walk on",
                    [&scene, &bank](std::string_view) { OpenContainer(scene, bank); });
}

} // namespace

bool IsContainer(const SceneObject& object)
{
    return FindKind(object) != nullptr;
}

// Only for an object that IsContainer accepts, since the window is taken from its table entry. The
// window is sent before the contents that fill it.
void OpenContainer(Scene& scene, SceneObject& container)
{
    scene.Send(BeginPacket(PacketId::OpenContainer).U32(container.serial).U16(FindKind(container)->window));
    scene.Send(BuildContainerContents(scene.ContentsOf(container.serial)));
}

// An item does not stack with itself, which matters in Stow when the item is already among the
// contents. Stacks of 40000 and 30000 stay apart, because 70000 is more than the 65535 a stack may
// hold.
bool StacksWith(const SceneObject& one, const SceneObject& other)
{
    return &one != &other && one.graphic == other.graphic && one.hue == other.hue &&
           one.amount + other.amount <= UINT16_MAX && std::ranges::count(kStackables, one.graphic) != 0;
}

// Clears the layer too, since the item may have been worn before. Whether the parent can hold
// anything is for the caller to check.
void Put(Scene& scene, SceneObject& item, Serial parent, TilePos position)
{
    item.parent = parent;
    item.layer = 0;
    item.position = position;
    scene.Update(item);
}

void Stow(Scene& scene, SceneObject& item, const SceneObject& container)
{
    const std::vector<SceneObject*> contents = scene.ContentsOf(container.serial);
    for (SceneObject* stack : contents) {
        if (StacksWith(item, *stack)) {
            stack->amount += item.amount;
            scene.Update(*stack);
            // The item no longer exists after this, so callers must not use their reference once
            // they have stowed it.
            return scene.Remove(item);
        }
    }
    const ContainerKind* kind = FindKind(container);
    const int count = static_cast<int>(contents.size());
    // Spreads things out by how many are already there: with 3, the offset is 111 % 110 = 1 and 39
    // % 50 = 39, which in a backpack gives 45, 104. The remainders keep it inside an area of 110
    // by 50.
    const Point place = (kind != nullptr ? kind->firstPlace : Point{}) + Point{count * 37 % 110, count * 13 % 50};
    Put(scene, item, container.serial, {place.x, place.y});
}

// The parent is set before the item enters the scene, so it never lies on the ground for a moment.
// Stow then meets the new item among the contents and passes over it.
void Give(Scene& scene, SceneObject item)
{
    item.parent = GetBackpack(scene).serial;
    Stow(scene, scene.AddItem(std::move(item)), GetBackpack(scene));
}

// Asking for more than there is takes the whole stack and reports no shortfall, so a caller that
// needs the full amount has to count first.
void TakeFromStack(Scene& scene, SceneObject& stack, int amount)
{
    if (amount >= stack.amount)
        return scene.Remove(stack);
    stack.amount -= amount;
    scene.Update(stack);
}

// Adds up all the stacks of gold, 500 at the start. Gold in the bag inside the backpack does not
// count.
int CountGold(Scene& scene)
{
    int gold = 0;
    for (const SceneObject* item : scene.ContentsOf(GetBackpack(scene).serial))
        gold += item->graphic == SampleArt::kGold ? item->amount : 0;
    return gold;
}

void AddBelongings(Scene& scene)
{
    FurnishBackpack(scene);
    FurnishSquare(scene);
    AddBank(scene);
    scene.On(PacketId::DoubleClick, [&scene](PacketReader packet) {
        // An object with an action of its own is left to the handler that runs it, so one double
        // click does not do two things.
        if (SceneObject* object = scene.Find(packet.U32()); object && IsContainer(*object) && !object->onDoubleClick)
            OpenContainer(scene, *object);
    });
}
