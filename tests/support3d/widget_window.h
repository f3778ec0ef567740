// A test window that holds one of each widget of the toolkit, laid out from a definition on the sample art.
#pragma once

#include "client3d/windows/interface_gump.h"

namespace WidgetWindow {
// Clear of the value ids that the builder binds to the player. The two radio buttons of the one group share an id,
// as value linking asks.
constexpr int kButton = 201, kToggle = 202, kHSlider = 203, kVSlider = 204, kList = 205, kTextArea = 206;
constexpr int kInterfaceButton = 207, kLayoutButton = 208, kRadio = 209, kTitle = 211, kEntry = 212;
constexpr int kRows = 12;

/// Adds the definition "widgetwindow" to the interface's cache, builds the window, fills its list with `kRows` rows
/// and attaches it at the top.
CInterfaceGump* Open();
} // namespace WidgetWindow
