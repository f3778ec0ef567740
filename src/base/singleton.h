// How a module's state, or a program's side of the seam, is found by the code that uses it.
#pragma once

#include <typeinfo>

[[noreturn]] void AbortOnSingletonMisuse(const char* type, const char* problem);

/// Base of a class that has at most one living object. That object is an ordinary member of whoever owns it (the
/// program or a test); `Get` merely finds it, from its construction to its destruction. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Get()
    {
        if (instance_ == nullptr)
            AbortOnSingletonMisuse(typeid(T).name(), "is used while nobody owns one");
        return *static_cast<T*>(instance_);
    }

    /// Null while there is none. For things that come and go, such as a window that opens only once.
    static T* Find() { return static_cast<T*>(instance_); }

protected:
    Singleton()
    {
        if (instance_ != nullptr)
            AbortOnSingletonMisuse(typeid(T).name(), "is made twice");
        instance_ = this;
    }
    ~Singleton() { instance_ = nullptr; }

private:
    static inline Singleton* instance_ = nullptr;
};
