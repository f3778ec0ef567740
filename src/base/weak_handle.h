// Pointers that turn null when their target goes, so that nothing ever looks at freed memory.
#pragma once

#include <memory>

/// Base of everything that a `WeakHandle` can point at: gumps, drawables and world objects.
class Tagged {
public:
    Tagged(const Tagged&) = delete;
    Tagged& operator=(const Tagged&) = delete;

protected:
    Tagged() = default;
    ~Tagged() { ExpireHandles(); }

    /// Turns every handle null, later ones too. For an object that is closed now and freed after the current event.
    void ExpireHandles()
    {
        expired_ = true;
        if (alive_)
            *alive_ = false;
    }

private:
    template <class T>
    friend class WeakHandle;

    /// Made on first use: most objects are never pointed at.
    std::shared_ptr<const bool> AliveFlag() const
    {
        if (!alive_)
            alive_ = std::make_shared<bool>(!expired_);
        return alive_;
    }

    mutable std::shared_ptr<bool> alive_;
    bool expired_ = false;
};

template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(T* target) : target_(target), alive_(target ? target->AliveFlag() : nullptr) {}

    /// Null once the target has been closed or destroyed.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Answers from the handle, never from the bytes of an object that may be dead.
template <class T>
bool IsValidTaggedObject(const WeakHandle<T>& handle)
{
    return static_cast<bool>(handle);
}
