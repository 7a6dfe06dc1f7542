#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/Immortal.h"
#include "host/jni/JavaMethod.h"

namespace LUM {

/// The static methods of one class of the host, called by name. The signature follows from the C++ types.
///
///     hostConfig.call("onSelectPOI", 7);      // onSelectPOI "(I)V"
class HostClass {
public:
    constexpr explicit HostClass(const char* path) : class_(path) {}

    /// `name` must be a literal.
    template <typename Result = void, typename... Arguments>
    Result call(const char* name, const Arguments&... arguments) {
        return method<Result, Arguments...>(name).template callStatic<Result>(getJNIEnv(), arguments...);
    }

    template <typename Result = void, typename... Arguments>
    bool has(const char* name) {
        return method<Result, Arguments...>(name).exists(getJNIEnv());
    }

    JavaClass& type() { return class_; }

private:
    template <typename Result, typename... Arguments>
    JavaMethod& method(const char* name) {
        struct Table {
            std::string signature = signatureOf<Result, Arguments...>();
            std::map<std::pair<const HostClass*, std::string_view>, JavaMethod> methods;
        };
        static Immortal<Table> table;
        auto& [signature, methods] = *table;
        return methods.try_emplace({this, name}, class_, name, signature.c_str(), JavaMethod::Kind::Static)
            .first->second;
    }

    JavaClass class_;
};

}  // namespace LUM
