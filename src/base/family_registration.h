// What a window family hands its program's shell when it registers: what it puts into its program's registry of
// windows at once, and the owners of the core's topics that it keeps, which the shell makes later. The shell holds
// the table of the families' registration functions; nothing beneath it knows the families.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// What the shell keeps of the families' owners: they go the last made first, as the members of a struct would.
class FamilyOwners {
public:
    FamilyOwners() = default;
    explicit FamilyOwners(std::vector<std::shared_ptr<void>> owners) : owners_(std::move(owners)) {}
    FamilyOwners(FamilyOwners&&) noexcept = default;
    FamilyOwners(const FamilyOwners&) = delete;
    FamilyOwners& operator=(const FamilyOwners&) = delete;
    FamilyOwners& operator=(FamilyOwners&& other) noexcept
    {
        Release();
        owners_ = std::move(other.owners_);
        return *this;
    }
    ~FamilyOwners() { Release(); }

    void Release()
    {
        while (!owners_.empty())
            owners_.pop_back();
    }

private:
    std::vector<std::shared_ptr<void>> owners_;
};

/// `Registry` is the program's registry of windows; `Answers` is what its shell answers for the families' windows.
template <class Registry, class Answers>
class FamilyRegistration {
public:
    /// Type-erased: the shell only keeps an owner and lets it go.
    using Owner = std::shared_ptr<void>;

    explicit FamilyRegistration(Registry& into) : registry(into) {}

    /// A `T` is made when the shell makes the owners, and `wire` then hands it what the shell answers.
    template <class T>
    void Owns(void (*wire)(T& owner, const Answers& shell) = nullptr)
    {
        makers_.push_back([wire](const Answers& shell) {
            auto owner = std::make_shared<T>();
            if (wire != nullptr)
                wire(*owner, shell);
            return Owner(std::move(owner));
        });
    }

    /// A step of the registry that needs what the owners hold: it runs where the owners are made, after those named
    /// before it.
    void OnceOwned(void (*step)(Registry&))
    {
        makers_.push_back([&into = registry, step](const Answers&) {
            step(into);
            return Owner();
        });
    }

    /// Every owner named so far, and the steps that wait for them, in the order in which the families named them.
    FamilyOwners MakeOwners(const Answers& shell) const
    {
        std::vector<Owner> owners;
        for (const auto& make : makers_)
            if (Owner owner = make(shell))
                owners.push_back(std::move(owner));
        return FamilyOwners(std::move(owners));
    }

    Registry& registry;

private:
    std::vector<std::function<Owner(const Answers&)>> makers_;
};
