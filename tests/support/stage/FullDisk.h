#pragma once

#include <csignal>

#include <sys/resource.h>

namespace LUM::test {

/// While it lives, no file of this process can grow beyond a size. Unlike a folder's permissions, this also binds root.
class FullDisk {
public:
    explicit FullDisk(rlim_t roomBytes = 0) : handlerBefore_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limitBefore_);
        const rlimit limit{roomBytes, limitBefore_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limitBefore_);
        std::signal(SIGXFSZ, handlerBefore_);
    }

private:
    void (*handlerBefore_)(int);
    rlimit limitBefore_{};
};

}  // namespace LUM::test
