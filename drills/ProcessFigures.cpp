#include "drills/ProcessFigures.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <GLES2/gl2.h>
#include <malloc.h>

#include "stage/draw/Texture.h"

namespace LUM::drill {
namespace {

/// GL may give each new texture a name above all earlier ones, but never one above the count of textures made: the
/// uploads, and the few of the renderer's own.
constexpr GLuint kRendererTextures = 16;

/// A figure of /proc/self/status, such as "VmRSS:", in KiB.
long readStatusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == field && status >> word) return std::stol(word);
    }
    return -1;
}

int entriesIn(const char* folder) {
    std::error_code ignored;
    int count = 0;
    for (std::filesystem::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
        ++count;
    }
    return count;
}

int countGlTextures(const stage::RenderCounters& counters) {
    const auto highestName = static_cast<GLuint>(counters.textureUploads) + kRendererTextures;
    int count = 0;
    for (GLuint name = 1; name <= highestName; ++name) count += glIsTexture(name);
    return count;
}

}  // namespace

ProcessFigures ProcessFigures::measure(const stage::RenderCounters& counters) {
    // What the allocator keeps of freed memory is no leak, and it varies from one moment to the next.
    malloc_trim(0);
    // Listing the descriptors opens one more.
    return {readStatusKib("VmRSS:"), entriesIn("/proc/self/task"), entriesIn("/proc/self/fd") - 1,
            stage::Texture::usage().count, countGlTextures(counters)};
}

long ProcessFigures::peakResidentKib() {
    return readStatusKib("VmHWM:");
}

void ProcessFigures::resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace LUM::drill
