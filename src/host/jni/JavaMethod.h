#pragma once

#include <optional>
#include <type_traits>

#include "host/jni/Environment.h"
#include "host/jni/JavaClass.h"
#include "host/jni/JavaTypes.h"

namespace LUM {

/// A method or a constructor that the host may or may not have. It is looked up once. A call that cannot be made, or
/// that throws, gives 0, false, null or the empty text, and leaves no exception pending.
class JavaMethod {
public:
    enum class Kind { Instance, Static };

    /// The texts must outlive the method.
    constexpr JavaMethod(JavaClass& owner, const char* name, const char* signature, Kind kind = Kind::Instance)
        : owner_(owner), name_(name), signature_(signature), kind_(kind) {}

    static constexpr JavaMethod constructor(JavaClass& owner, const char* signature) {
        return {owner, "<init>", signature};
    }

    bool exists(JNIEnv* env) { return env && id(env); }

    /// `object` must be an instance of the class, or null.
    template <typename Result = void, typename... Arguments>
    Result call(JNIEnv* env, jobject object, const Arguments&... arguments) {
        if (!object || !exists(env)) return Result();
        return invoke<Result>(env, JavaType<Result>::kCall, object, JavaArgument(env, arguments)...);
    }

    template <typename Result = void, typename... Arguments>
    Result callStatic(JNIEnv* env, const Arguments&... arguments) {
        if (!exists(env)) return Result();
        return invoke<Result>(env, JavaType<Result>::kCallStatic, owner_.get(env), JavaArgument(env, arguments)...);
    }

    template <typename... Arguments>
    LocalRef construct(JNIEnv* env, const Arguments&... arguments) {
        if (!exists(env)) return {};
        return invoke<LocalRef>(env, &JNIEnv::NewObjectA, owner_.get(env), JavaArgument(env, arguments)...);
    }

private:
    jmethodID id(JNIEnv* env) { return id_ ? *id_ : id_.emplace(lookUp(env)); }
    jmethodID lookUp(JNIEnv* env) const;

    template <typename Result, typename Function, typename Target, typename... Arguments>
    Result invoke(JNIEnv* env, Function function, Target target, const Arguments&... arguments) {
        const jvalue values[] = {arguments.value()..., {}};
        if constexpr (std::is_void_v<Result>) {
            (env->*function)(target, *id_, values);
            clearJavaException(env, name_);
        } else {
            const auto result = (env->*function)(target, *id_, values);
            if (clearJavaException(env, name_)) return Result();
            if constexpr (std::is_same_v<Result, std::string>) {
                return toText(env, LocalRef(env, result).as<jstring>());
            } else if constexpr (std::is_same_v<Result, LocalRef>) {
                return {env, result};
            } else {
                return result;
            }
        }
    }

    JavaClass& owner_;
    const char* name_;
    const char* signature_;
    Kind kind_;
    std::optional<jmethodID> id_;
};

}  // namespace LUM
