// The numbers of mobiles and of the player: status, health, skills and buffs.
#pragma once

#include <span>

#include "base/ids.h"
#include "base/singleton.h"

struct BuffIconInfo;
struct SkillEntry;
struct StatusRecord;

enum class VitalKind { Hits, Mana, Stamina, All };

class StatusUi : public Singleton<StatusUi> {
public:
    virtual ~StatusUi() = default;

    /// For status windows, health bars and the target's windows; for the player also the tithing
    /// book. When no object has the serial, every health bar closes.
    virtual void ShowStatus(Serial serial, const StatusRecord& status) = 0;
    /// The mobile holds the new values.
    virtual void OnVitalsChanged(Serial mobile, VitalKind kind) = 0;
    /// Flags or attributes that colour the object's status windows have changed.
    virtual void RefreshStatusWindows(Serial object) = 0;
    virtual void CloseStatusWindow(Serial object) = 0;
    /// Whether a window shows the mobile and so wants its status anew.
    virtual bool IsStatusShown(Serial mobile) const = 0;
    /// The core has just asked the server again for the status of a mobile that a window shows. A program that
    /// follows only so many mobiles counts the mobile as asked for now.
    virtual void OnStatusAskedAgain(Serial /*mobile*/) {}

    /// The object has become the current target, or has been chosen again.
    virtual void ShowTarget(Serial object) = 0;
    virtual void HideTarget() = 0;
    /// The server has removed the object that was the current target. A program whose target windows go with it
    /// closes the attack target's as well.
    virtual void OnTargetRemoved() {}
    /// The player attacks the mobile, or, with 0, the server says that there is nothing to attack.
    virtual void ShowAttackTarget(Serial mobile) = 0;
    /// The mobile has joined the player's party, or is still in it.
    virtual void ArrangePartyBar(Serial member) = 0;

    /// Opens or raises the window of the player's skills.
    virtual void OpenSkills() = 0;
    /// The player's skills or their names have changed.
    virtual void OnSkillsChanged() = 0;
    /// Opens a separate window for somebody else's skills.
    virtual void ShowSkillList(std::span<const SkillEntry> skills) = 0;
};

/// The bar of the player's buff icons, in a program that has one. A program without it owns none, and the core then
/// keeps the abilities and their timers without showing them.
class BuffBarUi : public Singleton<BuffBarUi> {
public:
    virtual ~BuffBarUi() = default;

    /// Opens the bar, or closes it when it is open.
    virtual void ToggleBuffBar() = 0;

    // These do nothing while the bar is closed.
    /// Adds the icon, or updates the one that has its master id.
    virtual void ShowBuffIcon(const BuffIconInfo& icon) = 0;
    virtual void RemoveBuffIcon(const BuffIconInfo& icon) = 0;
    virtual void ClearBuffIcons() = 0;
};
