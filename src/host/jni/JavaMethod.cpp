/*
 * Resolves a method's id from its owner's class, giving null with no exception pending when the
 * class or the method is missing.
 */
#include "host/jni/JavaMethod.h"

namespace LUM {

jmethodID JavaMethod::lookUp(JNIEnv* env) const {
    jclass type = owner_.get(env);
    if (!type) return nullptr;
    jmethodID found = kind_ == Kind::Static ? env->GetStaticMethodID(type, name_, signature_)
                                            : env->GetMethodID(type, name_, signature_);
    env->ExceptionClear();
    return found;
}

}  // namespace LUM
