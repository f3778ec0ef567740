// Whether the server describes objects by property lists.
#pragma once

/// Whether the server speaks the newer protocol, in which it also sends spellbooks as bit masks: while its character
/// list asks for property lists, or an edit server is set.
bool ArePropertyListsInUse();
