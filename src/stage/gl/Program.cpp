/*
 * Builds a GL program from two shaders and describes its vertex layout to GL. The constructor ties
 * each attribute to the slot of its index in `attributes_`, and `pointAt` relies on that
 * numbering. Before `pointAt`, the caller must bind the vertex buffer; `use` selects the program
 * for drawing and for setting uniforms.
 */
#include "stage/gl/Program.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "base/Log.h"
#include "stage/gl/Shaders.h"

namespace stage {
namespace {

/// What every ES 2 context has.
constexpr GLuint kMaxAttributes = 8;

using InfoLog = std::array<char, 1024>;

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    // GL joins the strings in order, so the preamble comes before the shader's own text. The null
    // stands for zero-terminated strings.
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        LUM::logError("A shader does not compile: %s", log.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion while it is attached; it goes when the program does.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const char* vertexShader, const char* fragmentShader, std::size_t vertexBytes,
                 std::vector<Attribute> attributes)
    : name_(glCreateProgram()), vertexBytes_(vertexBytes), attributes_(std::move(attributes)) {
    attachShader(name_, GL_VERTEX_SHADER, {shaders::kVertexPreamble, vertexShader});
    attachShader(name_, GL_FRAGMENT_SHADER, {shaders::kFragmentPreamble, fragmentShader});
    // Bindings take effect only at the next link, so this has to come before `glLinkProgram`.
    for (GLuint slot = 0; slot < attributes_.size(); ++slot) glBindAttribLocation(name_, slot, attributes_[slot].name);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
        LUM::logError("Two shaders do not link: %s", log.data());
    }
}

void Program::pointAt(std::size_t firstVertex) const {
    for (GLuint slot = 0; slot < kMaxAttributes; ++slot) {
        if (slot >= attributes_.size()) {
            // Another program may have left this slot on. After a mesh with its six attributes,
            // the quad program's four leave slots 4 and 5 to be switched off.
            glDisableVertexAttribArray(slot);
            continue;
        }
        const Attribute& attribute = attributes_[slot];
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in place of the pointer.
        const auto* offset = reinterpret_cast<const void*>(firstVertex * vertexBytes_ + attribute.offset);
        glEnableVertexAttribArray(slot);
        // GL remembers the bound buffer with each pointer, so binding another one later does not
        // redirect it. Bytes are normalized, which turns 255 into 1.
        glVertexAttribPointer(slot, attribute.components, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                              static_cast<GLsizei>(vertexBytes_), offset);
    }
}

}  // namespace stage
