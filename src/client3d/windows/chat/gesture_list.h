// The list of gestures that the player can pick by name: filled with the names that have a text in this language, and
// a pick asks the server for that gesture.
#pragma once

class CElement;
struct InterfaceRegistry;

/// The list element of the gestures.
constexpr int kGestureListId = 110020;

/// Adds one text line for each gesture that has a name.
void FillGestureList(CElement* list);
void RegisterGestureList(InterfaceRegistry& registry);
