#pragma once

#include <memory>
#include <vector>

namespace stage {

/// The renderer's name for its copy of a texture or a mesh. Dropping it asks the renderer to delete the copy with its
/// next frame, unless the context has died meanwhile: the same number may name something else in the new one.
class GpuName {
public:
    /// Where dropped names wait. The renderer has one for each kind of object, for as long as the context lives.
    using Bin = std::shared_ptr<std::vector<unsigned>>;

    GpuName() = default;
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName() { drop(); }

    bool belongsTo(const Bin& bin) const { return bin_.lock() == bin; }
    unsigned get() const { return name_; }

    void assign(unsigned name, const Bin& bin) {
        drop();
        name_ = name;
        bin_ = bin;
    }

private:
    void drop() {
        if (const Bin bin = bin_.lock()) bin->push_back(name_);
    }

    unsigned name_ = 0;
    Bin::weak_type bin_;
};

}  // namespace stage
