/*
 * Edits a private copy of the macro list through an index, which may stand past the end only when
 * the list is empty; `Apply` writes the copy back.
 */
#include "session/macros/macro_draft.h"

#include "session/macros/macro_file.h"

MacroDraft::MacroDraft() : macros_(Macros::Get().list)
{
    if (macros_.empty())
        Add();
}

void MacroDraft::Add()
{
    current_ = macros_.size();
    macros_.emplace_back();
}

void MacroDraft::Delete()
{
    if (!Current())
        return;
    macros_.erase(macros_.begin() + static_cast<std::ptrdiff_t>(current_));
    // The index now names the following macro. After deleting index 2 of three it is past the end,
    // and `Previous` makes it 1.
    if (!Current())
        Previous();
}

void MacroDraft::Previous()
{
    if (current_ > 0)
        --current_;
}

void MacroDraft::Next()
{
    if (current_ + 1 < macros_.size())
        ++current_;
}

void MacroDraft::CyclePrevious()
{
    if (current_ > 0 && current_ < macros_.size())
        --current_;
    else if (!macros_.empty())
        current_ = macros_.size() - 1;
}

void MacroDraft::CycleNext()
{
    current_ = current_ + 1 < macros_.size() ? current_ + 1 : 0;
}

void MacroDraft::Apply() const
{
    Macros::Get().list = macros_;
    SaveMacros();
}
