// Owns the state of chat/.
#pragma once

#include "chat/conference.h"
#include "chat/input_line.h"
#include "chat/speech_queue.h"
#include "chat/staff_chat.h"
#include "chat/translation.h"

// The members are constructed in the order written here and destroyed in the reverse order,
// together with this object.
struct ChatModule {
    SpeechQueue speech;
    InputLine input;
    ConferenceChat conference;
    StaffChat staff;
    LanguageTranslationServer translation;
};
