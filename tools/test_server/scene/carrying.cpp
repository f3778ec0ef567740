// Picking things up, splitting stacks, dropping and wearing.
#include <utility>

#include "net/requests/world_requests.h"
#include "session/handlers/packet_fields.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"

namespace {

/// The parent of the item on the cursor: no object, so nobody lists the item.
constexpr Serial kInHand = 0xFFFFFFFE;

// Reasons sent as the single byte of a rejected pick-up. A full hand is reported before an unknown
// or unliftable object.
enum Refusal : std::uint8_t { kCannotLift = 0, kAlreadyHolding = 4 };

// The player's cursor, which holds one item at most between a pick-up and the drop or wear that
// follows. The item stays in the scene all the while, and only its parent says that it is in the
// hand.
class Hand {
public:
    explicit Hand(Scene& scene) : scene_(scene) {}

    // Lifts the item itself, under its own serial; when only part of a stack is wanted, a new item
    // takes the place of what stays behind.
    void PickUp(PacketReader packet)
    {
        SceneObject* item = scene_.Find(packet.U32());
        const std::uint16_t amount = packet.U16();
        if (held_ != nullptr || item == nullptr || item->IsMobile())
            return scene_.Send(BeginPacket(PacketId::PickUpReject).U8(held_ ? kAlreadyHolding : kCannotLift));

        // Has to be saved before the parent is overwritten below. Position and layer are left
        // alone while the item is held, so the parent is all that PutBack needs to restore.
        formerParent_ = item->parent;
        rest_ = nullptr;
        // An amount of 0, or one that covers the stack, lifts all of it. Lifting 5 of 12 bandages
        // leaves a copy with 7, made while the item still has its old parent and so lying where
        // the stack lay.
        if (amount != 0 && amount < item->amount) {
            SceneObject rest = *item;
            rest.amount -= amount;
            rest_ = &scene_.AddItem(std::move(rest));
            item->amount = amount;
        }
        item->parent = kInHand;
        item->shown = false;
        held_ = item;
    }

    void Drop(PacketReader packet)
    {
        // The hand is empty from here on, so each branch below has to place the item, merge it or
        // put it back; otherwise it would keep the hand as its parent and be listed nowhere.
        SceneObject* item = LetGo(packet.U32());
        const TilePos at = ReadTilePos(packet);
        const Serial targetSerial = packet.U32();
        if (item == nullptr)
            return;
        SceneObject* target = scene_.Find(targetSerial);
        if (target == &scene_.Player())
            target = &GetBackpack(scene_);

        // Stacking is tried before the container test, because a stack of gold is a fair target
        // without being a container. The last refusal covers a bag dropped into itself or into
        // something it holds, which would close the chain of parents into a ring.
        if (targetSerial == kDropOnGround)
            Put(scene_, *item, 0, at);
        else if (target != nullptr && StacksWith(*item, *target))
            Merge(*item, *target);
        else if (target == nullptr || !IsContainer(*target) || IsWithin(*target, *item))
            PutBack(*item);
        else if (at == kDropAnywhere)
            Stow(scene_, *item, *target);
        else
            Put(scene_, *item, target->serial, at);
    }

    void Wear(PacketReader packet)
    {
        SceneObject* item = LetGo(packet.U32());
        const int layer = packet.U8();
        const SceneObject& player = scene_.Player();
        if (item == nullptr)
            return;
        // The wearer's serial is the last field of the packet and is read here, after the item and
        // the layer. Another wearer, layer 0 or a layer already in use sends the item back.
        if (packet.U32() != player.serial || layer == 0 || scene_.WornBy(player, layer) != nullptr) {
            scene_.Tell("There is no room for that.");
            return PutBack(*item);
        }
        item->parent = player.serial;
        item->layer = layer;
        scene_.Update(*item);
    }

private:
    /// Null when that item is not the held one.
    SceneObject* LetGo(Serial serial)
    {
        // Sent whether or not the serial matches the held item.
        scene_.Send(BeginPacket(PacketId::MoveCleared));
        return held_ != nullptr && held_->serial == serial ? std::exchange(held_, nullptr) : nullptr;
    }

    // Climbs from the inner object through its parents until it meets the outer one or finds no
    // further holder. An object counts as within itself.
    bool IsWithin(const SceneObject& inner, const SceneObject& outer)
    {
        const SceneObject* holder = &inner;
        while (holder != nullptr && holder != &outer)
            holder = scene_.Find(holder->parent);
        return holder != nullptr;
    }

    // The item is gone afterwards, so the caller must not touch it again. Whether the two belong
    // together is for the caller to know.
    void Merge(SceneObject& item, SceneObject& stack)
    {
        stack.amount += item.amount;
        scene_.Update(stack);
        scene_.Remove(item);
    }

    // Undoes a pick-up: the 5 bandages rejoin the 7 left behind, while an item lifted whole
    // returns to its former parent at its old position and layer.
    void PutBack(SceneObject& item)
    {
        if (rest_ != nullptr && scene_.Find(rest_->serial) != nullptr)
            return Merge(item, *rest_);
        item.parent = formerParent_;
        scene_.Update(item);
    }

    Scene& scene_;
    SceneObject* held_ = nullptr;
    SceneObject* rest_ = nullptr; ///< What stayed behind of a split stack.
    Serial formerParent_ = 0;
};

} // namespace

void AddCarrying(Scene& scene)
{
    // Each handler keeps a share of the same hand, so it lives as long as they do and a drop sees
    // what the pick-up left.
    const auto hand = std::make_shared<Hand>(scene);
    scene.On(PacketId::PickUpItem, [hand](PacketReader packet) { hand->PickUp(packet); });
    scene.On(PacketId::DropItem, [hand](PacketReader packet) { hand->Drop(packet); });
    scene.On(PacketId::WearItem, [hand](PacketReader packet) { hand->Wear(packet); });
}
