#include "client2d/ui/gump_registry.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/object_gumps.h"
#include "client2d/ui/window_gump.h"
#include "platform/input.h"
#include "platform/window.h"
#include "settings/window_settings.h"

namespace {

constexpr Point kShopPlace{150, 5};
constexpr Point kStackGrip{50, 37};
constexpr Point kBookPlace{-1, -1};
constexpr int kCascadeStep = 16;
constexpr int kContainerMargin = 10;

/// The windows of which one is enough.
constexpr std::pair<GumpArtId, GumpKind> kSingleWindows[] = {
    {kOptionsGumpArt, GumpKind::Options},
    {kJournalGumpArt, GumpKind::Journal},
    {kCombatAbilityBookGumpArt, GumpKind::CombatAbilityBook},
};

CGump* FindOpenGump(Serial owner, GumpArtId art, bool status)
{
    if (CGump* open = FindGumpForObject(owner, {art == kPaperdollGumpArt, art == kShopGumpArt, status}))
        return open;
    for (const auto& [singleArt, kind] : kSingleWindows)
        if (art == singleArt)
            return FindGumpOfKind(kind);
    return nullptr;
}

CGump* OpenStatus(Serial owner, CGump* parent)
{
    CGump* open = FindGumpForObject(owner, {.status = true});
    if (open == nullptr)
        return OpenRegisteredGump(GumpKind::Status, {owner, kStatusGumpArt}, parent);
    open->OnShownAgain();
    return open;
}

CGump* OpenRadar(GumpArtId art, CGump* parent)
{
    CGump* open = FindGumpOfKind(GumpKind::Radar);
    if (open == nullptr)
        return OpenRegisteredGump(GumpKind::Radar, {.art = art}, parent);
    const Point at = open->Position();
    const GumpArtId otherSize = open->Art() == kLargeRadarGumpArt ? kSmallRadarGumpArt : kLargeRadarGumpArt;
    open->Close();
    CGump* radar = OpenRegisteredGump(GumpKind::Radar, {.art = otherSize});
    if (radar != nullptr) {
        radar->MoveTo(at);
        radar->ClampToScreen();
    }
    return radar;
}

/// For the windows that open at the top of the game area. The bill moves with its shop.
CGump* KeepBelowMenuBar(CGump* window)
{
    if (window != nullptr)
        window->KeepBelowMenuBar();
    return window;
}

CGump* OpenShop(Serial vendor, CGump* parent)
{
    while (CGump* shop = FindGumpOfKind(GumpKind::Shop))
        shop->Close();
    return vendor == 0
               ? nullptr
               : KeepBelowMenuBar(OpenRegisteredGump(GumpKind::Shop, {vendor, kShopGumpArt, kShopPlace}, parent));
}

CGump* OpenOptions(CGump* parent)
{
    if (GetGumpArtSize(kOptionsGumpArt).IsEmpty() || GetGumpArtSize(kOptionsGumpArt + 1).IsEmpty()) {
        ShowMessageBox("Missing ClientCfg GUMP art!", "Error");
        return nullptr;
    }
    return OpenRegisteredGump(GumpKind::Options, {.art = kOptionsGumpArt}, parent);
}

Point NextContainerPlace(Size size)
{
    const Size screen = GumpManager::Get().screenSize;
    if (!WindowSettings::Get().offsetGumps)
        return {screen.width - size.width - kContainerMargin, kContainerMargin};
    const auto step = [](int at, int length, int room) {
        return at + kCascadeStep + length >= room - kCascadeStep ? kCascadeStep : at + kCascadeStep;
    };
    Point& at = GumpRegistry::Get().cascade;
    at = {step(at.x, size.width, screen.width), step(at.y, size.height, screen.height)};
    return at;
}

} // namespace

CGump* OpenRegisteredGump(GumpKind kind, const GumpRequest& request, CGump* parent)
{
    const auto& factories = GumpRegistry::Get().factories;
    const auto factory = factories.find(kind);
    std::unique_ptr<CGump> gump = factory != factories.end() ? factory->second(request) : nullptr;
    if (!gump)
        return nullptr;
    if (gump->kind == GumpKind::Other)
        gump->kind = kind;
    if (gump->owner == 0)
        gump->owner = request.owner;
    return &AddGump(std::move(gump), parent);
}

CGump* OpenGumpByArt(Serial owner, GumpArtId art, const OpenGumpOptions& options)
{
    if (CGump* open = FindOpenGump(owner, art, options.status)) {
        open->OnReopened();
        return open;
    }

    const Size size = GetGumpArtSize(art);
    const Point topRight{GumpManager::Get().screenSize.width - size.width, 0};
    const auto open = [&](GumpKind kind, Point at) {
        return OpenRegisteredGump(kind, {owner, art, at}, options.parent);
    };
    switch (art) {
    case kJournalGumpArt:
        return open(GumpKind::Journal, {});
    case kStatusGumpArt:
        return OpenStatus(owner, options.parent);
    case kPaperdollGumpArt:
        return KeepBelowMenuBar(open(GumpKind::Paperdoll, topRight));
    case kShopGumpArt:
        return OpenShop(owner, options.parent);
    case kStackGumpArt:
        return open(GumpKind::Stack, Input::Get().mouse - kStackGrip);
    case kOptionsGumpArt:
        return OpenOptions(options.parent);
    case kSmallRadarGumpArt:
    case kLargeRadarGumpArt:
        return OpenRadar(art, options.parent);
    case kCombatAbilityBookGumpArt:
        return OpenRegisteredGump(GumpKind::CombatAbilityBook, {owner, art, kBookPlace});
    default:
        break;
    }
    if (options.container)
        return open(GumpKind::Container, NextContainerPlace(size));
    CGump& plain = AddGump(std::make_unique<CWindowGump>(topRight, art), options.parent);
    plain.owner = owner;
    return &plain;
}
