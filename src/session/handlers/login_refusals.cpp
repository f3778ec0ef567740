// The ways in which a server says no during the login.

#include "net/network.h"
#include "net/session_state.h"
#include "seam/login_ui.h"
#include "seam/shell_ui.h"
#include "session/handlers/handlers.h"
#include "session/login/login_steps.h"
#include "session/login/logout.h"

namespace {

struct Refusal {
    int reason = 0;
    MessageId message = 0;
};

MessageId FindMessage(std::span<const Refusal> refusals, int reason, MessageId otherwise)
{
    for (const Refusal& refusal : refusals) {
        if (refusal.reason == reason)
            return refusal.message;
    }
    return otherwise;
}

/// A further shard's refusal ends that connection, not the game that is being played. True when it was one.
bool DropRefusingFurtherShard(MessageId message)
{
    if (IsPacketFromGameConnection())
        return false;
    GetCurrentShardConnection()->closeRequested = true;
    LoginUi::Get().ShowMessage({.number = message});
    return true;
}

constexpr int kDeniedToMainMenu = 0xFE;
constexpr MessageId kOtherDenial = 3000037;
constexpr Refusal kDenials[] = {{0, 3000033}, {1, 3000034}, {2, 3000035}, {3, 3000036},
                                {5, 1043324}, {6, 1043325}, {7, 1043326}, {9, 1062849}};

void HandleLoginDeniedPacket(PacketReader packet)
{
    const int reason = packet.U8();
    const MessageId message = FindMessage(kDenials, reason, kOtherDenial);
    if (DropRefusingFurtherShard(message))
        return;

    if (reason == kDeniedToMainMenu)
        ReturnToFirstScreen();
    else
        LoginUi::Get().ShowMessage({.number = message, .returnTo = LoginScreen::AccountLogin});
    EndSession();
}

enum LoginErrorReason {
    kBadPassword = 0,
    kUnknownCharacter = 1,
    kBackToAccount = 5,
    kMereNotice = 7,
    kLeaveAndSave = 9,
    kLeave = 10,
};

constexpr MessageId kBadAccountPassword = 3000008;
constexpr MessageId kOtherLoginError = 3000014;
constexpr Refusal kLoginErrors[] = {
    {kBadPassword, 3000007}, {kUnknownCharacter, 3000009}, {2, 3000006},      {kBackToAccount, 3000012}, {6, 3000013},
    {kMereNotice, 3000005},  {kLeaveAndSave, 1062848},     {kLeave, 3000611},
};

void HandleLoginErrorPacket(PacketReader packet)
{
    const int reason = packet.U8();
    LoginMessage message{.number = FindMessage(kLoginErrors, reason, kOtherLoginError),
                         .returnTo = LoginScreen::CharacterSelection};
    if (DropRefusingFurtherShard(message.number))
        return;

    LoginUi& ui = LoginUi::Get();
    if (reason != kMereNotice)
        ui.CloseLoginSteps();
    const bool selecting = ui.IsCharacterSelectionOpen();

    switch (reason) {
    case kBadPassword:
        if (!selecting)
            message.number = kBadAccountPassword;
        break;
    case kUnknownCharacter:
        if (!selecting) {
            ui.ShowAccessDenied(message.number);
            ShellUi::Get().RequestExit();
            return;
        }
        ui.RemoveSelectedCharacter();
        break;
    case kBackToAccount:
        message.returnTo = LoginScreen::AccountLogin;
        EndSession();
        break;
    case kLeaveAndSave:
        ShellUi::Get().SaveDesktop();
        [[fallthrough]];
    case kLeave:
        SessionState::Get().loggedIn = false;
        EndSession();
        break;
    default:
        if (message.number == kOtherLoginError && !selecting)
            message.returnTo = LoginScreen::AccountLogin;
    }
    ui.ShowMessage(message);
}

/// By reason; the last one stands for all others.
constexpr const char* kDeleteRefusals[] = {
    "That character password is invalid.",
    "That character does not exist.",
    "That character is being played right now.",
    "That character is not old enough to delete. The character must be 7 days old before it can be deleted.",
    "That character is currently queued for backup and cannot be deleted.",
    "Couldn't carry out your request.",
};

void HandleDeleteResultPacket(PacketReader packet)
{
    const std::size_t reason = std::min<std::size_t>(packet.U8(), std::size(kDeleteRefusals) - 1);
    if (LoginUi::Get().IsCharacterSelectionOpen())
        LoginUi::Get().ShowMessage({.text = kDeleteRefusals[reason], .returnTo = LoginScreen::CharacterSelection});
}

} // namespace

void RegisterLoginRefusalHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::LoginDenied, HandleLoginDeniedPacket);
    dispatcher.Register(PacketId::LoginError, HandleLoginErrorPacket);
    dispatcher.Register(PacketId::DeleteResult, HandleDeleteResultPacket);
}
