// The first step of a new character: name, gender, race, the hues of skin, hair, beard, shirt and pants, and the
// styles of hair and beard, on a turning figure that follows every choice and shows the style under the mouse. The
// same window in a second form lets a character in the world choose new looks for a changed race.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "client3d/windows/interface_gump.h"
#include "client3d/windows/login/creation/character_preview.h"
#include "session/creation/looks.h"

class CBaseList;

struct InterfaceRegistry;

namespace AppearanceId {
constexpr int kAppearance = 60030;
constexpr int kRaceChange = 60039;
constexpr int kSkinPicker = 130502;
constexpr int kHairHuePicker = 130503;
constexpr int kBeardHuePicker = 130504;
constexpr int kShirtPicker = 130505;
constexpr int kPantsPicker = 130506;
constexpr int kElfSkinPicker = 130508;
constexpr int kElfHairHuePicker = 130509;
constexpr int kHumanHairList = 110005;
constexpr int kElfHairList = 110021;
constexpr int kBeardList = 110006;
constexpr int kUnusedList = 46002;
constexpr int kGender = 40004;
constexpr int kRace = 40012;
constexpr int kTurning = 40008;
constexpr int kName = 30019;
constexpr int kBack = 10019;
constexpr int kAccept = 10020;
constexpr int kOpenSkin = 10042;
constexpr int kOpenHairHue = 10043;
constexpr int kOpenBeardHue = 10044;
constexpr int kOpenShirt = 10045;
constexpr int kOpenPants = 10046;
constexpr int kOpenSkirt = 10082;
constexpr int kOpenHairStyle = 10047;
constexpr int kOpenBeardStyle = 10048;
constexpr int kAlwaysHidden = 10081;
/// The buttons that open the choices, and the one that stays hidden.
constexpr std::array<int, 9> kOpeners = {kOpenSkin,  kOpenHairHue,   kOpenBeardHue,   kOpenPants,   kOpenSkirt,
                                         kOpenShirt, kOpenHairStyle, kOpenBeardStyle, kAlwaysHidden};
constexpr int kRangeA = 140310;
constexpr int kRangeB = 140311;
} // namespace AppearanceId

namespace AppearanceText {
constexpr MessageId kGenderTip = 1072211;
constexpr MessageId kHumanTip = 1072212;
constexpr MessageId kElfTip = 1072213;
constexpr MessageId kNamePreset = 3000075;
} // namespace AppearanceText

/// The definitions of a race's hair style list and of the beard list, in the order of their indexes.
std::span<const std::u16string_view> HairEntries(bool elf);
std::span<const std::u16string_view> BeardEntries();
/// The item of the style at a list index; `current` for an index past the list.
GraphicId HairStyleFromIndex(int index, bool elf, GraphicId current);
GraphicId FacialHairFromIndex(int index, GraphicId current);
/// Whether the list's entry is offered to this gender.
bool IsHairEntryShown(int index, bool elf, bool female);

class CInterfaceAppearanceGump : public CInterfaceGump {
public:
    CInterfaceAppearanceGump();
    ~CInterfaceAppearanceGump() override;

    void OnChildAdded(CElement* child) override;
    void OnChildRemoved(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void Refresh() override;
    void Draw(const std::optional<Rect>& clip) override;
    void OnClosing() override;

    /// Opens one of the choices and closes the others; none closes them all and shows the buttons that open them.
    void ShowOnlyPicker(CElement* control);
    void UpdateGenderStyles();

    // The bound children.
    WeakHandle<CElement> skinPicker, hairHuePicker, beardHuePicker, shirtPicker, pantsPicker, elfSkinPicker,
        elfHairHuePicker, genderToggle, raceToggle, nameEntry;
    WeakHandle<CBaseList> humanHairList, elfHairList, beardList;

    HueId skinHue = 0;
    HueId hairHue = 0;
    HueId beardHue = 0;
    HueId pantsHue = 0;
    HueId shirtHue = 0;
    GraphicId hairStyle = 0;
    GraphicId beardStyle = 0;
    int hairIndex = 1;
    int beardIndex = 0;
    bool female = false;
    bool elf = false;
    bool turning = true;
    float angle = 0.0F;
    CharacterPreview preview;

protected:
    /// The race change's form: the gender and race are the server's, and no random looks are drawn.
    CInterfaceAppearanceGump(bool raceChangeFemale, bool raceChangeElf);
    /// The looks into the creation record; the race change keeps them for its answer.
    virtual void StoreLooks();
    void SetPickersFromLooks();
    CBaseList* HairList() const { return (elf ? elfHairList : humanHairList).Get(); }
    CElement* HairHuePicker() const { return (elf ? elfHairHuePicker : hairHuePicker).Get(); }
    CElement* SkinPicker() const { return (elf ? elfSkinPicker : skinPicker).Get(); }

private:
    // Each binds the children of its kind and answers whether the child is done with.
    bool BindPickerChild(CElement* child);
    bool BindListChild(CElement* child);
    bool BindToggleChild(CElement* child);
    bool BindFormChild(CElement* child);
    bool BindPreviewChild(CElement* child);
    void TakeFormButton(CElement* child);
    CElement* Opener(int opener) const;
    // Each answers whether the message is done with.
    bool OnChildPressed(int child, int entry);
    bool OnChildChanged(int child, int entry);
    bool OpenChoiceFor(int button);
    void SetHairIndex(int index);
    void BindPicker(CElement* child, WeakHandle<CElement>& slot, int palette);
    void BindList(CElement* child, WeakHandle<CBaseList>& slot, std::span<const std::u16string_view> entries);
    void BuildPreview();
    void UpdatePreview();
    void FollowMouseOverStyles();
    void CheckName();
    void RenewRaceTip();
    /// The entry last chosen in a style list, or -1; and choosing one.
    int Chosen(const WeakHandle<CBaseList>& list) const;
    void Choose(CBaseList* list, int index);

    int drawnHairIndex_ = -1;
    int drawnBeardIndex_ = -1;
    bool drawnFemale_ = false;
    bool drawnElf_ = false;
    double lastFrame_ = 0.0;
    bool previewWanted_ = false;
    // The entries that only one gender is offered.
    std::array<WeakHandle<CElement>, 5> genderEntries_;
    WeakHandle<CElement> acceptButton_;
    /// By their places in `AppearanceId::kOpeners`.
    std::array<WeakHandle<CElement>, AppearanceId::kOpeners.size()> openers_;
    std::array<int, 3> chosen_{-1, -1, -1};
};

class CInterfaceRaceChangeGump : public CInterfaceAppearanceGump {
public:
    CInterfaceRaceChangeGump(bool serverFemale, bool serverElf);
    bool OnRightClick(int px, int py) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

protected:
    void StoreLooks() override {}
};

/// The race change window that is open, or null.
CInterfaceRaceChangeGump* FindRaceChange();

/// Starts a new character in a free slot: the appearance window replaces the character list.
void OpenCharacterCreation(int slot);
