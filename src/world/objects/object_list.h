// A list that an object joins through a link of its own, and leaves in constant time or by being destroyed.
#pragma once

#include <vector>

#include "base/weak_handle.h"

template <class T>
class ObjectLink {
public:
    explicit ObjectLink(T* owner) : owner_(owner) {}
    ObjectLink(const ObjectLink&) = delete;
    ObjectLink& operator=(const ObjectLink&) = delete;
    ~ObjectLink() { Unlink(); }

    bool IsLinked() const { return next_ != this; }

    void Unlink()
    {
        previous_->next_ = next_;
        next_->previous_ = previous_;
        previous_ = next_ = this;
    }

private:
    template <class U>
    friend class ObjectList;

    T* owner_;
    ObjectLink* previous_ = this;
    ObjectLink* next_ = this;
};

/// Newest first. A loop that may add or remove members walks a `Snapshot`.
template <class T>
class ObjectList {
public:
    struct Iterator {
        const ObjectLink<T>* link;

        T& operator*() const { return *link->owner_; }
        void operator++() { link = link->next_; }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {ends_.next_}; }
    Iterator end() const { return {&ends_}; }
    /// Null when the list is empty.
    T* Front() const { return ends_.next_->owner_; }

    /// A link that is in a list already moves here.
    void PushFront(ObjectLink<T>& link)
    {
        link.Unlink();
        link.previous_ = &ends_;
        link.next_ = ends_.next_;
        ends_.next_->previous_ = &link;
        ends_.next_ = &link;
    }

    std::vector<WeakHandle<T>> Snapshot() const
    {
        std::vector<WeakHandle<T>> members;
        for (T& member : *this)
            members.emplace_back(&member);
        return members;
    }

private:
    ObjectLink<T> ends_{nullptr};
};
