#pragma once

#include <utility>

#include <jni.h>

namespace LUM {

/// Owns a local reference to a Java object, which may be null.
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), object_(other.release()) {}
    LocalRef& operator=(LocalRef&&) = delete;
    ~LocalRef() {
        if (object_) env_->DeleteLocalRef(object_);
    }

    jobject get() const { return object_; }
    template <typename JavaType>
    JavaType as() const {
        return static_cast<JavaType>(object_);
    }

    /// For the result of an entry point.
    jobject release() { return std::exchange(object_, nullptr); }

private:
    JNIEnv* env_ = nullptr;
    jobject object_ = nullptr;
};

}  // namespace LUM
