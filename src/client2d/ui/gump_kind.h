// A window's kind: a value that the family owning the window chooses, and to which it attaches the manager's rules.
#pragma once

enum class GumpKind : int {
    Other, ///< Any window that no rule is attached to.
};
