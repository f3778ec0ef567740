/*
 * Keeps the objects of one player's world by serial and mirrors them to the client. Changes go
 * through Update, which picks the packet by whether an object is worn, contained, on the ground in
 * sight or out of sight; `shown` remembers which ones on the ground the client holds. Before
 * Enter, Update sends nothing, so the scene can be furnished first, and the Teleport within Enter
 * then describes it. Packets and timed steps run registered functions that may register more, so
 * HandlePacket and RunTimedSteps work from a list taken beforehand.
 */
#include "test_server/scene/scene.h"

#include <cstdlib>

#include "platform/clock.h"
#include "sample_data/catalog.h"
#include "test_server/scene/object_packets.h"

namespace {

/// A little inside the client's update range, so that it keeps whatever we think it has.
constexpr int kSightRange = 16;
constexpr Serial kSystemSerial = 0xFFFFFFFF;

} // namespace

Scene::Scene(ClientLink& link, Serial playerSerial) : link_(link), playerSerial_(playerSerial)
{
    // The player must exist from the start, because Player() looks it up with at(), which throws
    // on a missing serial. Remove refuses to take it out for the same reason.
    Add({}, playerSerial);
}

void Scene::Say(const SceneObject& speaker, std::string_view text)
{
    Send(BuildAsciiSpeech(speaker, {.hue = SampleHue::kYellow}, text));
}

void Scene::Tell(std::string_view text)
{
    Send(BuildAsciiSpeech({.name = "System", .serial = kSystemSerial}, {.hue = SampleHue::kGrey}, text));
}

SceneObject* Scene::Find(Serial serial)
{
    const auto found = objects_.find(serial);
    return found == objects_.end() ? nullptr : found->second.get();
}

// The list is a copy in rising order of serial, so a caller may add or remove objects while
// walking it.
std::vector<SceneObject*> Scene::ContentsOf(Serial parent)
{
    std::vector<SceneObject*> contents;
    for (const auto& [serial, object] : objects_) {
        if (object->parent == parent)
            contents.push_back(object.get());
    }
    return contents;
}

SceneObject* Scene::WornBy(const SceneObject& mobile, int layer)
{
    for (SceneObject* item : ContentsOf(mobile.serial)) {
        if (item->layer == layer)
            return item;
    }
    return nullptr;
}

SceneObject& Scene::Add(SceneObject object, Serial serial)
{
    // Has to be set before Update, which finds the object by its serial.
    object.serial = serial;
    SceneObject& added = *(objects_[serial] = std::make_unique<SceneObject>(std::move(object)));
    Update(added);
    return added;
}

SceneObject& Scene::AddItem(SceneObject item)
{
    return Add(std::move(item), nextItemSerial_++);
}

SceneObject& Scene::AddMobile(SceneObject mobile)
{
    return Add(std::move(mobile), nextMobileSerial_++);
}

SceneObject& Scene::Wear(const SceneObject& mobile, int layer, SceneObject item)
{
    item.parent = mobile.serial;
    item.layer = layer;
    return AddItem(std::move(item));
}

bool Scene::IsInSight(const SceneObject& object)
{
    const TilePos center = Player().position;
    // The larger of the two distances counts, so sight is a square and height plays no part. An
    // object 16 tiles off in x and 3 in y is seen, one 17 tiles off is not.
    return std::max(std::abs(object.position.x - center.x), std::abs(object.position.y - center.y)) <= kSightRange;
}

// A mobile that the client already holds only needs a move. The first time, it goes out together
// with all it wears, so clearing `shown` forces that full form.
void Scene::Describe(SceneObject& object)
{
    if (!object.IsMobile())
        Send(BuildWorldItem(object));
    else if (object.shown)
        Send(BuildMobileMove(object));
    else
        Send(BuildMobileIncoming(object, ContentsOf(object.serial)));
    object.shown = true;
}

void Scene::Update(SceneObject& object)
{
    // Comparing addresses also turns away a removed object to which a handler still holds a
    // reference.
    if (!entered_ || Find(object.serial) != &object)
        return;
    if (object.parent != 0) {
        object.shown = false;
        Send(object.layer != 0 ? BuildWornItem(object) : BuildContainerItem(object));
    } else if (IsInSight(object)) {
        Describe(object);
        if (object.onDescribed)
            object.onDescribed();
    } else {
        // The exchange clears the flag as it reads it, so an object that leaves sight is deleted
        // on the client just once.
        if (std::exchange(object.shown, false))
            Send(BeginPacket(PacketId::DeleteObject).U32(object.serial));
        return;
    }
    for (const auto& action : updateActions_)
        action(object);
}

void Scene::Remove(SceneObject& object)
{
    if (Find(object.serial) != &object || object.serial == playerSerial_)
        return;
    // Contents go first, at any depth, while their parent can still be found.
    for (SceneObject* content : ContentsOf(object.serial))
        Remove(*content);
    if (entered_)
        Send(BeginPacket(PacketId::DeleteObject).U32(object.serial));
    // Extracting hands over the owning pointer without destroying the object, which keeps its
    // address.
    removed_.push_back(std::move(objects_.extract(object.serial).mapped()));
}

void Scene::Teleport(TilePos position)
{
    Player().position = position;
    Send(BuildPlayerUpdate(Player()));
    for (SceneObject* object : ContentsOf(0)) {
        // Objects in sight are made to look new, so that they are described in full. The others
        // keep their flag, from which Update knows whether the client has one to delete.
        if (IsInSight(*object))
            object->shown = false;
        Update(*object);
    }
}

void Scene::UpdateSight()
{
    for (SceneObject* object : ContentsOf(0)) {
        if (object->shown != IsInSight(*object))
            Update(*object);
    }
}

void Scene::On(ExtendedCommand command, PacketHandler handler)
{
    On(PacketId::Extended, [command, handler = std::move(handler)](PacketReader packet) {
        if (ExtendedCommand{packet.U16()} == command)
            handler(packet);
    });
}

void Scene::OnCommand(std::string word, std::string help, std::function<void(std::string_view)> run)
{
    commands_[std::move(word)] = {std::move(help), std::move(run)};
}

void Scene::After(Ticks delay, Action action)
{
    timedSteps_.push_back({GetTimeMs(), delay, std::move(action)});
}

void Scene::Every(Ticks period, Action action)
{
    // The action moves from one step into the next, for which the lambda must be mutable. The next
    // period starts when the action has run, so delays add up.
    After(period, [this, period, repeated = std::move(action)]() mutable {
        repeated();
        Every(period, std::move(repeated));
    });
}

void Scene::Enter()
{
    // Must come before Teleport, as Update does nothing until this is set.
    entered_ = true;
    Send(BuildLoginConfirm(Player()));
    Teleport(Player().position);
    Send(BeginPacket(PacketId::LoginComplete));
    for (const Action& action : std::exchange(enterActions_, {}))
        action();
}

void Scene::HandlePacket(ByteSpan packet)
{
    const PacketReader reader(packet);
    // Listed first, because a handler may register another, which is meant for the next packet.
    const auto [first, last] = handlers_.equal_range(reader.Id());
    // Pointers are enough, since adding to a multimap leaves its entries in place.
    std::vector<const PacketHandler*> handlers;
    for (auto entry = first; entry != last; ++entry)
        handlers.push_back(&entry->second);
    for (const PacketHandler* handler : handlers)
        (*handler)(reader);
}

void Scene::RunTimedSteps()
{
    // Steps added by an action land in the emptied member and wait for the next call, as do those
    // not yet due.
    for (TimedStep& step : std::exchange(timedSteps_, {})) {
        if (GetTimeMs() - step.start >= step.delay)
            step.action();
        else
            timedSteps_.push_back(std::move(step));
    }
}
