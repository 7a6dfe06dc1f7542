#pragma once

#include <optional>
#include <string>

#include "support/stage/FullDisk.h"
#include "support/stage/TempFolder.h"

namespace LUM::drill {

/// A cache folder that can be damaged, filled and made read-only. With the right to mount, it is a small file system of
/// its own; without, a full disk is a limit on the size of files, and it cannot be made read-only.
class CacheDisk {
public:
    /// Call it before any thread starts: it moves the process into a mount namespace of its own, and says whether that
    /// worked.
    static bool enterMountNamespace();

    explicit CacheDisk(bool canMount);
    CacheDisk(const CacheDisk&) = delete;
    CacheDisk& operator=(const CacheDisk&) = delete;
    ~CacheDisk();

    const std::string& path() const { return folder_.path(); }
    bool canBeReadOnly() const { return isMounted_; }

    void fill();
    void setReadOnly(bool isReadOnly);
    /// Ends `fill` and `setReadOnly`.
    void heal();

    /// Cuts every cached image to half its length.
    void truncateImages() const;
    /// Writes rubbish over the settings.
    void damageSettings() const;
    /// The temporary files of writes that never ended.
    int leftoverCount() const { return leftoverCountIn(path()); }
    static int leftoverCountIn(const std::string& folder);

private:
    test::TempFolder folder_;
    bool isMounted_ = false;
    std::optional<test::FullDisk> limit_;
};

}  // namespace LUM::drill
