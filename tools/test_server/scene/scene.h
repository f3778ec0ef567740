// The little world of one logged-in character. It has no rules of its own: the features in features.h furnish it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "net/packet_dispatcher.h"
#include "test_server/scene/scene_object.h"
#include "test_server/wire/client_link.h"

/// Objects stay where they are in memory for as long as the scene lives, even removed ones, so a handler may keep a
/// reference to any of them and to the scene.
class Scene {
public:
    using Action = std::function<void()>;

    struct Command {
        std::string help;
        std::function<void(std::string_view arguments)> run;
    };

    Scene(ClientLink& link, Serial playerSerial);

    void Send(const PacketBuffer& packet) { link_.Send(packet); }
    /// Text over the object's head.
    void Say(const SceneObject& speaker, std::string_view text);
    /// A system message.
    void Tell(std::string_view text);

    SceneObject& Player() { return *objects_.at(playerSerial_); }
    /// Null when there is none.
    SceneObject* Find(Serial serial);
    /// What a container holds or a mobile wears; with 0, everything on the ground.
    std::vector<SceneObject*> ContentsOf(Serial parent);
    SceneObject* WornBy(const SceneObject& mobile, int layer);

    // These give the object its serial. Once the player has entered, they also `Update` it.
    SceneObject& AddItem(SceneObject item);
    SceneObject& AddMobile(SceneObject mobile);
    SceneObject& Wear(const SceneObject& mobile, int layer, SceneObject item);
    /// Tells the client of a new, changed or moved object; one that is out of sight is taken from it instead.
    void Update(SceneObject& object);
    /// With everything in it.
    void Remove(SceneObject& object);
    /// Moves the player there and describes the surroundings anew.
    void Teleport(TilePos position);
    /// After a step of the player: sends what has come into sight, and takes away what has left it.
    void UpdateSight();

    /// Any number of handlers may share a packet, and all of them run. An extended one starts after the sub-command.
    void On(PacketId id, PacketHandler handler) { handlers_.emplace(id, std::move(handler)); }
    void On(ExtendedCommand command, PacketHandler handler);
    /// Runs when the player says a line that begins with the word, such as ".rain".
    void OnCommand(std::string word, std::string help, std::function<void(std::string_view arguments)> run);
    const std::map<std::string, Command, std::less<>>& Commands() const { return commands_; }
    /// Runs right after the login is complete.
    void OnEnter(Action action) { enterActions_.push_back(std::move(action)); }
    /// Runs whenever the client has been told of an object through `Update`.
    void OnUpdate(std::function<void(SceneObject&)> action) { updateActions_.push_back(std::move(action)); }
    void After(Ticks delay, Action action);
    void Every(Ticks period, Action action);

    // What the server calls.
    void Enter();
    void HandlePacket(ByteSpan packet);
    void RunTimedSteps();

    bool hasPropertyLists = false; ///< Without them the client expects older forms of some packets.

private:
    struct TimedStep {
        Ticks start = 0;
        Ticks delay = 0;
        Action action;
    };

    SceneObject& Add(SceneObject object, Serial serial);
    bool IsInSight(const SceneObject& object);
    void Describe(SceneObject& object);

    ClientLink& link_;
    Serial playerSerial_;
    bool entered_ = false;
    std::map<Serial, std::unique_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<SceneObject>> removed_;
    Serial nextMobileSerial_ = 0x1000;
    Serial nextItemSerial_ = kItemSerialBit | 0x1000;

    std::multimap<PacketId, PacketHandler> handlers_;
    std::map<std::string, Command, std::less<>> commands_;
    std::vector<Action> enterActions_;
    std::vector<std::function<void(SceneObject&)>> updateActions_;
    std::vector<TimedStep> timedSteps_;
};
