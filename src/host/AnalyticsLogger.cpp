#include "host/AnalyticsLogger.h"

#include "base/Immortal.h"
#include "host/HostClasses.h"
#include "host/HostLog.h"

namespace LUM {
namespace {

constexpr auto kStatic = JavaMethod::Kind::Static;

JavaMethod getHostLogger(hostAnalytics.type(), "getInstance", "()Lcom/veltrano/qelmap/analytics/AnalyticsLogger;",
                         kStatic);
JavaMethod logHostEvent(hostAnalytics.type(), "logEvent", "(Ljava/lang/String;Ljava/util/Map;)V");

JavaClass hashMapClass("java/util/HashMap");
JavaMethod newHashMap = JavaMethod::constructor(hashMapClass, "()V");
JavaMethod put(hashMapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");

/// One of Java's classes that hold a primitive.
struct Box {
    Box(const char* path, const char* signature) : type(path), valueOf(type, "valueOf", signature, kStatic) {}

    JavaClass type;
    JavaMethod valueOf;
};

Box booleanBox("java/lang/Boolean", "(Z)Ljava/lang/Boolean;");
Box integerBox("java/lang/Integer", "(I)Ljava/lang/Integer;");
Box longBox("java/lang/Long", "(J)Ljava/lang/Long;");
Box floatBox("java/lang/Float", "(F)Ljava/lang/Float;");
Box doubleBox("java/lang/Double", "(D)Ljava/lang/Double;");

struct ToJava {
    JNIEnv* env;

    LocalRef operator()(bool value) const { return booleanBox.valueOf.callStatic<LocalRef>(env, value); }
    LocalRef operator()(int value) const { return integerBox.valueOf.callStatic<LocalRef>(env, value); }
    LocalRef operator()(std::int64_t value) const { return longBox.valueOf.callStatic<LocalRef>(env, value); }
    LocalRef operator()(float value) const { return floatBox.valueOf.callStatic<LocalRef>(env, value); }
    LocalRef operator()(double value) const { return doubleBox.valueOf.callStatic<LocalRef>(env, value); }
    LocalRef operator()(const std::string& text) const { return toJavaString(env, text); }
};

}  // namespace

AnalyticsLogger* AnalyticsLogger::getInstance() {
    static Immortal<AnalyticsLogger> instance;
    return instance.get();
}

void AnalyticsLogger::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    logTagged(LogLevel::Debug, kBridgeLogTag, "logEvent");
    JNIEnv* env = getJNIEnv();
    const auto logger = getHostLogger.callStatic<LocalRef>(env);
    if (!logger.get()) return;

    const LocalRef map = newHashMap.construct(env);
    for (const auto& [key, value] : parameters) put.call<LocalRef>(env, map.get(), key, std::visit(ToJava{env}, value));
    logHostEvent.call(env, logger.get(), name, map);
}

}  // namespace LUM
