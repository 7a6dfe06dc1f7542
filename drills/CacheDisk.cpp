/*
 * Provides a cache folder whose disk fails on demand. If the mount succeeded, the faults act on a
 * small tmpfs; if not, `fill` sets a limit instead and `setReadOnly` does nothing. Both last until
 * `heal`, which the destructor calls too, whereas truncated or overwritten files stay damaged.
 */
#include "drills/CacheDisk.h"

#include <filesystem>
#include <fstream>

#include <sched.h>
#include <sys/mount.h>

#include "stage/services/Files.h"

namespace LUM::drill {
namespace {

constexpr const char* kSize = "size=8m";
constexpr const char* kFillerName = "filler";
constexpr std::size_t kFillerChunkBytes = 64 << 10;
/// `mkostemp` puts six letters after the prefix.
constexpr std::size_t kTemporaryNameLength = stage::kReservedFilePrefix.size() + 6;

}  // namespace

bool CacheDisk::enterMountNamespace() {
    // A new namespace can still pass mounts on to the one it was copied from. Making the whole
    // tree private keeps the drill's mounts inside this process and its children.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// `folder_` is declared before `isMounted_`, so the mount point exists by now.
CacheDisk::CacheDisk(bool canMount)
    : isMounted_(canMount && mount("cache", folder_.path().c_str(), "tmpfs", 0, kSize) == 0) {}

CacheDisk::~CacheDisk() {
    heal();
    // The mount must go before `folder_` is destroyed, which happens after this body. Detaching
    // works even while files on it are open.
    if (isMounted_) umount2(path().c_str(), MNT_DETACH);
}

void CacheDisk::fill() {
    if (!isMounted_) {
        limit_.emplace(0);
        return;
    }
    std::ofstream filler(path() + kFillerName, std::ios::binary);
    const std::string chunk(kFillerChunkBytes, 'f');
    // Flushing each chunk brings a failed write to light at once. With 8 MiB and chunks of 64 KiB,
    // that takes 128 chunks at most.
    while (filler.write(chunk.data(), chunk.size()) && filler.flush()) {
    }
}

void CacheDisk::setReadOnly(bool isReadOnly) {
    if (!isMounted_) return;
    const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
    mount(nullptr, path().c_str(), nullptr, flags, kSize);
}

void CacheDisk::heal() {
    limit_.reset();
    // Comes before the removal, because nothing can be deleted from a read-only disk.
    setReadOnly(false);
    std::error_code ignored;
    std::filesystem::remove(path() + kFillerName, ignored);
}

void CacheDisk::truncateImages() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path() + "maps", ignored)) {
        if (entry.is_regular_file()) std::filesystem::resize_file(entry.path(), entry.file_size() / 2, ignored);
    }
}

void CacheDisk::damageSettings() const {
    std::ofstream(path() + std::string(stage::kReservedFilePrefix) + "settings.db", std::ios::binary)
        << std::string(4096, '\x77');
}

int CacheDisk::leftoverCountIn(const std::string& folder) {
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename();
        // The exact length rules out the file of `damageSettings`, with 11 characters after the
        // prefix instead of 6. The search for a dot starts at 1, so one at the very front is
        // allowed.
        count += name.size() == kTemporaryNameLength && name.rfind(stage::kReservedFilePrefix, 0) == 0 &&
                 name.find('.', 1) == std::string::npos;
    }
    return count;
}

}  // namespace LUM::drill
