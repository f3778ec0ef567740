// The checked cast of a class tree: a member asked whether it is a `T` answers as one, or with null.
#pragma once

/// Gives the root of a tree `As<T>()` and `Is<T>()`. `T` is a class of the tree or an interface that its members
/// take on. Derive the root from `CheckedCast<Root>`.
template <class Root>
class CheckedCast {
public:
    template <class T>
    T* As()
    {
        return dynamic_cast<T*>(static_cast<Root*>(this));
    }
    template <class T>
    const T* As() const
    {
        return dynamic_cast<const T*>(static_cast<const Root*>(this));
    }
    template <class T>
    bool Is() const
    {
        return As<T>() != nullptr;
    }

protected:
    ~CheckedCast() = default;
};
