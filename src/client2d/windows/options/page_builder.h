// Puts the controls of a hand-built page into the options window.
#pragma once

#include "client2d/ui/gump.h"
#include "session/options/options_script.h"

struct PageBuilder {
    CGump& window;
    int page; ///< The window shows the controls while this is its `shownPage`.

    template <class T, class... Args>
    T& Add(Point at, Args&&... args) const
    {
        T& control = window.Add<T>(at, std::forward<Args>(args)...);
        control.page = page;
        return control;
    }

    /// Shows each label at its place, as far as there are labels.
    void AddCaptions(std::span<const CUnicodeString> labels, std::initializer_list<Point> places) const;
};

std::vector<CUnicodeString> GetPageLabels(const OptionsScript& script, int page);
