#pragma once

namespace LUM {

/// Keeps a flag up for as long as it lives, and lowers it however the scope ends: a caller's callback that throws must
/// not leave a guard against re-entry up for good.
///
///     if (reporting_) return;
///     const RaisedFlag reporting(reporting_);
///     callback();
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace LUM
