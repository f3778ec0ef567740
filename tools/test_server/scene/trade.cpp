// A pedlar who swaps potions for whatever the player offers.
#include <utility>

#include "net/requests/fields.h"
#include "sample_data/catalog.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"

namespace {

// These go over the wire as 0, 1 and 2, so their order matters.
enum Action : std::uint8_t { kStart, kClose, kUpdate };

// Runs one trade at a time between the player and person_. Start gives each side a crate for its
// offer, OnAnswer ends the trade or reports who agrees, and End hands one crate's contents to the
// player and removes both. Pointers to the crates are kept between packets, so the scene must not
// move its objects in memory.
class Pedlar {
public:
    Pedlar(Scene& scene, SceneObject& person) : scene_(scene), person_(person) {}

    void Start()
    {
        // A second double click during a trade changes nothing.
        if (playerOffer_ != nullptr)
            return;
        scene_.Say(person_, "Two potions for anything you have.");
        playerOffer_ = &AddOffer(scene_.Player());
        ownOffer_ = &AddOffer(person_);
        ByteWriter start = BeginPacket(PacketId::SecureTrade).U8(kStart).U32(person_.serial);
        scene_.Send(
            start.U32(playerOffer_->serial).U32(ownOffer_->serial).U8(1).FixedText(person_.name, kNameFieldWidth));
        // The potions come after the start packet, which names the crate they lie in.
        scene_.AddItem({.name = "green potions",
                        .graphic = SampleArt::kGreenPotion,
                        .position = {60, 35},
                        .amount = 2,
                        .parent = ownOffer_->serial});
    }

    /// A changed offer has to be agreed anew.
    void OnOfferChanged()
    {
        if (playerOffer_ != nullptr)
            SendAcceptance(false);
    }

    void OnAnswer(PacketReader packet)
    {
        const int action = packet.U8();
        // The serial is read only while a trade is open. An answer that names another offer is
        // dropped.
        if (playerOffer_ == nullptr || packet.U32() != playerOffer_->serial)
            return;
        const bool accepted = packet.U32() != 0;
        // Closing gives the player's own goods back, while a deal gives the potions instead.
        // Accepting with an empty crate ends nothing, and only shows the player's consent.
        if (action == kClose)
            End(*playerOffer_);
        else if (accepted && IsContent())
            End(*ownOffer_);
        else
            SendAcceptance(accepted);
    }

private:
    SceneObject& AddOffer(const SceneObject& trader)
    {
        return scene_.AddItem({.name = "an offer", .graphic = SampleArt::kCrate, .parent = trader.serial});
    }

    // The pedlar agrees as soon as the player's crate holds anything.
    bool IsContent() { return !scene_.ContentsOf(playerOffer_->serial).empty(); }

    void SendAcceptance(bool byPlayer)
    {
        scene_.Send(BeginPacket(PacketId::SecureTrade)
                        .U8(kUpdate)
                        .U32(playerOffer_->serial)
                        .U32(byPlayer)
                        .U32(IsContent())
                        .U8(0));
    }

    void End(const SceneObject& offerThatPlayerGets)
    {
        for (SceneObject* item : scene_.ContentsOf(offerThatPlayerGets.serial))
            Stow(scene_, *item, GetBackpack(scene_));
        scene_.Send(BeginPacket(PacketId::SecureTrade).U8(kClose).U32(playerOffer_->serial).U32(0).U32(0).U8(0));
        // The closing packet needs the serial, so the pointer is cleared after it. ownOffer_ keeps
        // its old value, and is read only while playerOffer_ is set.
        scene_.Remove(*std::exchange(playerOffer_, nullptr));
        scene_.Remove(*ownOffer_);
    }

    Scene& scene_;
    SceneObject& person_;
    SceneObject* playerOffer_ = nullptr; ///< Null while there is no trade.
    SceneObject* ownOffer_ = nullptr;
};

} // namespace

void AddTrade(Scene& scene)
{
    const Appearance looks{.skinHue = SampleHue::kSkin + 30,
                           .hairStyle = SampleArt::kShortHair,
                           .hairHue = SampleHue::kHair + 30,
                           .shirtHue = SampleHue::kGreen,
                           .pantsHue = SampleHue::kGrey};
    SceneObject& person = AddPerson(scene, "Perrin", looks, SamplePlace::kStart + TilePos{-3, -1});
    const auto pedlar = std::make_shared<Pedlar>(scene, person);
    person.onDoubleClick = [pedlar](SceneObject&) { pedlar->Start(); };
    scene.On(PacketId::SecureTrade, [pedlar](PacketReader packet) { pedlar->OnAnswer(packet); });
    for (const PacketId move : {PacketId::PickUpItem, PacketId::DropItem})
        scene.On(move, [pedlar](PacketReader) { pedlar->OnOfferChanged(); });
}
