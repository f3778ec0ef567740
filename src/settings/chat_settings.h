// Conference chat and the messenger.
// A part of `Settings` (settings.h): include this alone where no other part is needed.
#pragma once

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct ChatSettings {
    /// The one program-wide copy, which `Settings` holds.
    static ChatSettings& Get();

    int chatFontNumber = 3;
    int chatSpaceWidth = 6;
    bool chatAntiAlias = false;
    int chatColorInput = 0x7BDE;
    int chatColorMenuOption = 0x7FE0;
    int chatColorName = 0x3DE0;
    int chatColorText = 0x7FE0;
    int chatColorMutedName = 0x000F;
    int chatColorMutedText = 0x001F;
    int chatColorOpsName = 0x3C0F;
    int chatColorOpsText = 0x7C1F;
    int chatColorSelfName = 0x3DEF;
    int chatColorSelfText = 0x7FFF;
    int chatColorSystemMessage = 0x03E0;
    int chatColorTextBackground = 0;
    int chatColorInputBackground = 0;
    int chatColorUserListBackground = 0;
    int chatColorConferenceMenuBackground = 0x0C63;
    int chatColorCommandMenuBackground = 0x0C63;
    int chatColorDialogBackground = 0;
    bool enableMessenger = true;
    bool krMessengerPing = true;
};
