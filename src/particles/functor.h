// What the four kinds of functor (emitters, movers, terminators, writers) share: a tree of children of the same
// kind, the class and id tags, the frame the functor works in, and its scale; and their base form "PSFT".
#pragma once

#include <memory>
#include <vector>

#include "particles/loading.h"

class ParticleSystem;

template <class T>
class PsFunctor {
public:
    static constexpr PsTag kDefaultId = PsTagOf("0000");
    static constexpr PsTag kWorld = PsTagOf("WORL");

    explicit PsFunctor(PsTag classTag) : classTag_(classTag) {}
    virtual ~PsFunctor() = default;
    PsFunctor(const PsFunctor&) = delete;
    PsFunctor& operator=(const PsFunctor&) = delete;

    /// This functor or the first of its descendants, depth first, of the class and (unless 0) the id.
    virtual T* FindByTag(PsTag classTag, PsTag idTag)
    {
        if (classTag == classTag_ && (idTag == 0 || idTag == idTag_))
            return static_cast<T*>(this);
        for (const auto& child : children_)
            if (T* found = child->FindByTag(classTag, idTag))
                return found;
        return nullptr;
    }

    virtual void SetSystem(ParticleSystem* system)
    {
        system_ = system;
        for (const auto& child : children_)
            child->SetSystem(system);
    }

    /// Called with the "INFO" chunk of a version-0001 base form still open.
    virtual void ReadInfoExtension(PsIff& iff, PsLoadContext context)
    {
        (void)iff;
        (void)context;
    }

    PsTag GetClassTag() const { return classTag_; }
    PsTag GetIdTag() const { return idTag_; }
    const std::vector<std::unique_ptr<T>>& GetChildren() const { return children_; }
    void AddChild(std::unique_ptr<T> child) { children_.push_back(std::move(child)); }

protected:
    /// The base form "PSFT", read inside the class's version form. A damaged one leaves the defaults.
    void ReadFunctorForm(PsIff& iff, PsLoadContext context)
    {
        using namespace ps_loading;
        idTag_ = kDefaultId;
        frameTag_ = kWorld;
        scale_ = 0.0F;
        if (!EnterFormIf(iff, PsTagOf("PSFT")))
            return;
        const bool timed = EnterFormIf(iff, kVersion1);
        if (timed || EnterFormIf(iff, kVersion0)) {
            std::int32_t count = 0;
            if (EnterChunkIf(iff, kInfo)) {
                idTag_ = iff.readTag();
                frameTag_ = iff.readTag();
                scale_ = iff.readFloat();
                count = iff.readInt32();
                if (timed)
                    ReadInfoExtension(iff, context);
                iff.exitChunk();
            }
            if (count != 0 && EnterFormIf(iff, kChild)) {
                for (auto& child : ReadItems<T>(iff, context, count))
                    if (child)
                        children_.push_back(std::move(child));
                iff.exitForm();
            }
            iff.exitForm();
        } else {
            iff.skipItem();
        }
        iff.exitForm();
    }

    std::vector<std::unique_ptr<T>> children_;
    PsTag classTag_;
    PsTag idTag_ = kDefaultId;
    PsTag frameTag_ = kWorld;
    ParticleSystem* system_ = nullptr;
    float scale_ = 0.0F;
};

/// A timing value of a tree: the functor's own, or that of a descendant that `better` prefers (on a tie, its own).
template <class T, class Better>
float OverTree(float own, const std::vector<std::unique_ptr<T>>& children, float (T::*ask)(), Better better)
{
    for (const auto& child : children) {
        const float theirs = ((*child).*ask)();
        if (better(theirs, own))
            own = theirs;
    }
    return own;
}

/// The timing that emitters and movers share, and aggregate over their trees.
struct PsTiming {
    float preroll = 0.0F;
    float updateInterval = 0.0F;
    float maxTimeStep = 1.0F;

    /// A step that cannot advance the clock (none, negative, or too small for a float to notice) would loop for
    /// ever: it becomes the default, or the smallest step kept.
    void Read(PsIff& iff);
};
