// Conference chat in one window: what is said, the line to say it in, the conferences and the persons in the
// current one, a small list of commands for a chosen person, the dialog that creates a conference and the prompt for
// a conference's password. The lists are the core's; the window shows them.
#pragma once

#include <array>

#include "chat/conference.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/interface_gump.h"

class CBaseList;

namespace ChatId {
constexpr int kWindow = 151300;
constexpr int kPersons = 151301;
constexpr int kConferences = 151302;
constexpr int kPersonLine = 151303;
constexpr int kConferenceLine = 151304;
constexpr int kOutput = 151305;
constexpr int kPassword = 151308;
constexpr int kNewConference = 151309;
constexpr int kNewName = 151310;
constexpr int kNewPassword = 151311;
constexpr int kCommands = 151331;
constexpr int kInput = 151350;
constexpr int kPersonButton = 151351;
constexpr int kFirstCommand = 151352;
constexpr int kLastCommand = 151362;
} // namespace ChatId

namespace ChatText {
constexpr char16_t kCreateConference[] = u"Create a New Conference";
constexpr char16_t kEnterPassword[] = u"Enter Password";
} // namespace ChatText

/// A line of one of the two lists: the text shown in its child 30008.
class CChatListLine : public CInterfaceGump {
public:
    CChatListLine(int lineId, std::u16string_view definition, CUnicodeString lineName, CUnicodeString shown);
    void OnChildAdded(CElement* child) override;
    bool HitTest(int px, int py, bool force) override;

    CUnicodeString lineName;
    CUnicodeString shownText;
    bool hasPassword = false;
    int status = 0;
};

/// The commands for a chosen person, shown under that person's line.
class CChatPersonCommands : public CInterfaceGump {
public:
    CChatPersonCommands();
    /// For another line, or none, it hides.
    void ShowFor(CElement* line);
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    WeakHandle<CElement> shownFor;
};

class CChatNewConferenceDialog : public CInterfaceGump {
public:
    explicit CChatNewConferenceDialog(CElement* window);
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    /// The conference's name and password as typed.
    CUnicodeString Name() const { return TypedIn(name_); }
    CUnicodeString Password() const { return TypedIn(password_); }

    WeakHandle<CElement> chatWindow;

private:
    static CUnicodeString TypedIn(const WeakHandle<CTextArea>& field)
    {
        return field ? field->PlainText() : CUnicodeString();
    }

    WeakHandle<CTextArea> name_;
    WeakHandle<CTextArea> password_;
};

class CInterfaceChatWindow : public CInterfaceGump {
public:
    CInterfaceChatWindow();

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnClosing() override;
    /// Built again at the new size; what is said, what is being typed and the lists go on in the new elements.
    bool ResizeTo(int w, int h) override;

    void AddText(const ChatLine& line);
    /// Shows the core's lists and its current conference again.
    void RefreshLists();
    void SendChatText(std::u16string_view typed);

    CBaseList* Conferences() const;
    CBaseList* Persons() const;

    // Found when the layout adds them; a child of a wrong kind is left out, as a missing one is.
    WeakHandle<CRolloverTextArea> output;
    WeakHandle<CTextArea> input;
    WeakHandle<CBaseList> conferences;
    WeakHandle<CBaseList> persons;
    WeakHandle<CChatPersonCommands> commands;
    WeakHandle<CElement> openDialog;
    CUnicodeString selectedPerson;
    std::array<CUnicodeString, 13> commandTexts;

private:
    void OnConferenceChosen(int entry);
    void OnPersonCommand(int commandId);
    bool busy_ = false;
};

CInterfaceChatWindow* FindChatWindow();
