// The copy of the macros that the options window edits, one at a time. Nothing counts until it is applied.
#pragma once

#include "session/macros/macro.h"

class MacroDraft {
public:
    /// Starts at the first macro; with none, at a new empty one.
    MacroDraft();

    /// Null once the last macro has been deleted.
    Macro* Current() { return current_ < macros_.size() ? &macros_[current_] : nullptr; }

    void Add();
    /// The next macro becomes the current one, or else the previous.
    void Delete();
    /// These two stop at the ends; the cycling ones go on from the first to the last and from the last to the first.
    void Previous();
    void Next();
    void CyclePrevious();
    void CycleNext();
    std::size_t Count() const { return macros_.size(); }

    /// Replaces the player's macros and saves them.
    void Apply() const;

private:
    std::vector<Macro> macros_;
    std::size_t current_ = 0;
};
