/*
 * Maps C++ types to their JNI counterparts at compile time, so that a call can be written with C++
 * values alone. JavaType supplies the signature letter and the call functions for a result,
 * signatureOf joins the letters, and JavaArgument packs each value into the jvalue that the JNI
 * functions ending in A expect.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/jni/JavaString.h"
#include "host/jni/LocalRef.h"

namespace LUM {

/// How a C++ type crosses to Java: its letter in a signature, and the JNI functions that return it.
template <typename T>
struct JavaType;

// Holds pointers to members of JNIEnv, which the caller applies with `env->*`.
template <auto CallFunction, auto CallStaticFunction>
struct JavaCalls {
    static constexpr auto kCall = CallFunction;
    static constexpr auto kCallStatic = CallStaticFunction;
};

template <>
struct JavaType<void> : JavaCalls<&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA> {
    static constexpr const char* kSignature = "V";
};
template <>
struct JavaType<bool> : JavaCalls<&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA> {
    static constexpr const char* kSignature = "Z";
};
template <>
struct JavaType<int> : JavaCalls<&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA> {
    static constexpr const char* kSignature = "I";
};
template <>
struct JavaType<std::int64_t> : JavaCalls<&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA> {
    static constexpr const char* kSignature = "J";
};
template <>
struct JavaType<float> : JavaCalls<&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA> {
    static constexpr const char* kSignature = "F";
};
template <>
struct JavaType<double> : JavaCalls<&JNIEnv::CallDoubleMethodA, &JNIEnv::CallStaticDoubleMethodA> {
    static constexpr const char* kSignature = "D";
};
// Has no kSignature, since the C++ type does not tell the Java class. signatureOf therefore does
// not compile for it, and such a method needs its signature written out.
template <>
struct JavaType<LocalRef> : JavaCalls<&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA> {};
// Inherits the object calls, as a Java string is returned as an object, and adds the signature
// that LocalRef lacks.
template <>
struct JavaType<std::string> : JavaType<LocalRef> {
    static constexpr const char* kSignature = "Ljava/lang/String;";
};

template <typename Result, typename... Arguments>
std::string signatureOf() {
    // A bool result with an int and a std::string gives "(ILjava/lang/String;)Z"; no arguments and
    // no result give "()V".
    return (std::string("(") + ... + JavaType<Arguments>::kSignature) + ")" + JavaType<Result>::kSignature;
}

/// One argument of a call. A text's Java string lives as long as this.
class JavaArgument {
public:
    // jvalue is a union, so each constructor must set the member that matches its type's signature
    // letter.
    JavaArgument(JNIEnv*, bool value) { value_.z = value ? JNI_TRUE : JNI_FALSE; }
    JavaArgument(JNIEnv*, int value) { value_.i = value; }
    JavaArgument(JNIEnv*, std::int64_t value) { value_.j = value; }
    JavaArgument(JNIEnv*, float value) { value_.f = value; }
    JavaArgument(JNIEnv*, double value) { value_.d = value; }
    // Only borrows the reference, so the caller's LocalRef must stay alive until the call is over.
    JavaArgument(JNIEnv*, const LocalRef& object) { value_.l = object.get(); }
    JavaArgument(JNIEnv* env, const std::string& text) : string_(toJavaString(env, text)) { value_.l = string_.get(); }
    JavaArgument(JNIEnv*, const char*) = delete;  // It would pass for a bool.

    jvalue value() const { return value_; }

private:
    LocalRef string_;
    jvalue value_{};
};

}  // namespace LUM
