// The core up to the world and its packet handlers, with recording fakes in place of a program.
#pragma once

#include <memory>

#include "audio/audio_module.h"
#include "net/net_module.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "seam/program_traits.h"
#include "session/world_module.h"
#include "support/core/fake_commerce_ui.h"
#include "support/core/fake_document_ui.h"
#include "support/core/fake_house_design_ui.h"
#include "support/core/fake_hud_ui.h"
#include "support/core/fake_object_windows_ui.h"
#include "support/core/fake_overhead_text_ui.h"
#include "support/core/fake_shell_ui.h"
#include "support/core/fake_status_ui.h"
#include "support/core/fake_world_action_ui.h"
#include "support/core/fake_world_presenter.h"
#include "support/data/small_data.h"
#include "support/sent_packets.h"

struct SettingsModule;

/// Everything but the presenter, which must be made first. Most tests want `TestWorld`.
struct TestCore {
    static constexpr Serial kPlayer = 1;
    static constexpr BodyId kHumanBody = 400;

    /// Without a folder there is no map and all tile data is zero: fill in `Tile(n)` as needed.
    explicit TestCore(const std::string& dataFolder = {});
    ~TestCore();

    /// Puts the player into the world there, as a login does.
    void EnterAt(TilePos position);
    StaticTileData& Tile(GraphicId graphic) { return data.tileData.statics[graphic]; }
    /// These three go through the server's updates. The place must be in range, and the container must exist.
    CItem& AddItem(Serial serial, GraphicId graphic, TilePos position, std::uint16_t amount = 1);
    CItem& AddContent(Serial serial, GraphicId graphic, Serial container, Point position = {});
    CMobile& AddMobile(Serial serial, TilePos position, BodyId body = kHumanBody);
    /// Moves the clock and the tick time on.
    void Advance(Ticks duration);
    /// Runs the world's share of the tick's logic group so many times.
    void RunLogic(int ticks = 1);

    PrivateUser user;
    SmallDataFolder smallFolder;
    ManualClock clock;
    Input input;
    ProgramTraits traits;
    DataModule data;
    /// Held apart so that a test compiles against the settings that it reads only (settings/*_settings.h).
    std::unique_ptr<SettingsModule> settings;
    NetModule net;
    AudioModule audio;
    FakeTextUi textUi;
    FakeShellUi shell;
    FakeObjectWindowsUi windows;
    FakeCommerceUi commerce;
    FakeDocumentUi documents;
    FakeQuestionUi questions;
    FakeStatusUi statusUi;
    FakeOverheadTextUi overhead;
    FakeHudUi hud;
    FakeHouseDesignUi builder;
    FakeWorldActionUi actionUi;
    WorldModule world;
};

struct WithFakePresenter {
    FakeWorldPresenter presenter;
};

/// Derive a test fixture from it and from `testing::Test`.
struct TestWorld : WithFakePresenter, TestCore {
    using TestCore::TestCore;
};
