// The 2D program: everything that it owns, in start-up order, and its loop.
#pragma once

#include <functional>

#include "client2d/shell/client_shell_ui.h"
#include "client2d/shell/startup.h"
#include "client2d/shell/tick_pacer.h"
#include "client2d/shell/window_families.h"
#include "client2d/ui/gump_module.h"
#include "client2d/ui/main_window.h"
#include "client2d/view/render_module.h"
#include "platform/window.h"
#include "seam/program_traits.h"
#include "session/game_core.h"
#include "session/loop_pass.h"

class Client {
public:
    using WindowOpener = std::function<std::unique_ptr<Window>(Size)>;
    using MixerOpener = std::function<std::shared_ptr<Mixer>()>;

    /// Ends with the splash on the screen.
    Client(std::string_view dataFolder, const DisplayInfo& display, const WindowOpener& openWindow,
           const MixerOpener& openMixer);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// Gives the exit code.
    int Run();
    /// One pass of the loop: input, network, and the game tick when it is due. False once the program is to end.
    bool RunPass();

private:
    /// What the core's pass asks of this program.
    class LoopShell : public LoopSide {
    public:
        explicit LoopShell(Client& client) : client_(client) {}
        bool BeginPass() override { return true; }
        std::optional<InputEvent> PollEvent() override { return client_.window_->PollEvent(); }
        void HandleEvent(const InputEvent& event) override;
        bool IsEnding() const override { return client_.shellUi_.ExitCode().has_value(); }
        /// The credits roll steps alone.
        bool TakesRestOfPass() override;
        TickDue DueTick() override;

    private:
        Client& client_;
    };

    ProgramTraits traits_;
    RenderModule render_;
    GameCore core_;
    /// Holds the game's mark, taken between loading the data and opening the window.
    InstanceChecks secondInstance_;
    std::unique_ptr<Window> window_;
    GumpModule gumps_;
    MainWindow mainWindow_;
    FamilyOwners windows_;
    ClientShellUi shellUi_;
    TickPacer pacer_;
    LoopShell loopShell_{*this};
};
