// The library as Java sees it, with the map scene up. A JVM runs in this process, so that the yardsticks share the run.

#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <jni.h>

#include "support/ShoppingVenue.h"
#include "support/Targets.h"
#include "support/Yardsticks.h"

namespace LUM::bench {
namespace {

// Set by startJvm. A JNIEnv belongs to one thread, so the benchmarks have to run on the thread
// that started the JVM.
JNIEnv* env = nullptr;
jclass hostCalls = nullptr;

void startJvm() {
    const std::string build = QELMAP_BUILD_DIR;
    // The options hold pointers into these strings, which must stay in place until
    // JNI_CreateJavaVM returns.
    std::string texts[] = {
        "-Djava.class.path=" + build + "/bench/host_calls.jar:" + build + "/sample/host/sample_host.jar",
        "-Djava.library.path=" + build, "-Dqelmap.assets=" + build + "/assets", "-Dqelmap.fonts=" QELMAP_FONT};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();
    hostCalls = env->FindClass("HostCalls");
}

// Looks the static method up by name and signature on each call, so a timed call includes the
// lookup. The Java methods report success as a boolean. On false, a pending exception is printed
// and FatalError ends the process, so callers need no check.
template <typename... Arguments>
void call(const char* name, const char* signature, Arguments... arguments) {
    if (env->CallStaticBooleanMethod(hostCalls, env->GetStaticMethodID(hostCalls, name, signature), arguments...)) {
        return;
    }
    env->ExceptionDescribe();
    env->FatalError(name);
}

void load(const benchmark::State& state) {
    jstring json = env->NewStringUTF(shoppingVenueJson(GridVenue::ofAbout(state.range(0))).c_str());
    call("load", "(Ljava/lang/String;)Z", json);
    // This thread does not return to Java, which would free its local references, so the text is
    // released by hand.
    env->DeleteLocalRef(json);
}

void javaTextHandover(benchmark::State& state) {
    load(state);
    for (auto _ : state) call("handOverText", "()Z");
}

void javaSearchPathByPOI(benchmark::State& state) {
    load(state);
    // One untimed search, so that the costs of a first call stay out of the loop.
    call("search", "(I)Z", kFarCornerPoi);
    for (auto _ : state) call("search", "(I)Z", kFarCornerPoi);
}

void javaPositionUpdate(benchmark::State& state) {
    constexpr int kFixesPerWalk = 1000;
    load(state);
    // A pass counts as 1,000 iterations, so the reported time is per fix although walk is called
    // once. Setting out is not timed.
    while (state.KeepRunningBatch(kFixesPerWalk)) {
        state.PauseTiming();
        call("setOut", "(I)Z", kEndOfRowPoi);
        state.ResumeTiming();
        call("walk", "(II)Z", kRowLength, kFixesPerWalk);
    }
}

BENCHMARK(bareParse)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(boostDijkstra)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(javaTextHandover)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(javaSearchPathByPOI)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(javaPositionUpdate)->Arg(1'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace LUM::bench

int main(int argc, char** argv) {
    LUM::bench::startJvm();
    // A name ends in the Arg of its benchmark. The last target compares javaPositionUpdate with
    // itself, so that the cost of a fix may grow at most threefold from the small venue to the
    // large one.
    return LUM::bench::runAgainstTargets(argc, argv,
                                         {{"javaTextHandover/50000", "bareParse/50000", 0.5},
                                          {"javaSearchPathByPOI/50000", "boostDijkstra/50000", 2},
                                          {"javaPositionUpdate/50000", "javaPositionUpdate/1000", 3}});
}
