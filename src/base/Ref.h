#pragma once

namespace LUM {

/// An object that lives as long as a `RefPtr` holds it. The count lies inside the object, so any plain pointer to it,
/// `this` included, can become an owner. It is not atomic: such objects belong to the rendering thread.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int referenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <typename T>
    friend class RefPtr;

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
};

}  // namespace LUM
