// The UI callbacks: what a widget does when it is used. Widgets built from definitions take theirs from the table
// by id and kind; an id without an entry reports the press to the container, which decides by the child's id.
#pragma once

#include "client3d/ui/element.h"

struct InterfaceRegistry;

/// Kind 1 to the parent: a value changed.
void PostValueToParent(CElement* element);
/// Kind 2 to the parent: pressed or submitted.
void PostSubmitToParent(CElement* element);
/// Kind 4 to the parent: Tab in a text area.
void PostTabToParent(CElement* element);
/// Closes the element's root gump unless it is kept open (flags 0x08 or 0x10).
void CloseRootGump(CElement* element);
/// Hides or shows every sibling whose id is the decimal value of the element's name.
void ToggleElementsWithId(CElement* element);
/// The next of the root gump's alternative layouts.
void NextAltLayoutOfRoot(CElement* element);
/// The radio-group callbacks: the element's id becomes its name's number, and kind 5 or 6 goes to its siblings.
void RadioGroupSelect(CElement* element);
void RadioGroupSelectOther(CElement* element);

/// The entries of the table that the toolkit itself can carry out; the windows add the others.
void RegisterToolkitCallbacks(InterfaceRegistry& registry);
