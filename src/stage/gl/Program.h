#pragma once

#include <cstddef>
#include <vector>

#include <GLES2/gl2.h>

namespace stage {

/// A pair of shaders and the layout of their vertices. It lives as long as the context it was made in.
class Program {
public:
    struct Attribute {
        const char* name;
        GLint components;
        GLenum type;  ///< Bytes are read as fractions of 255.
        std::size_t offset;
    };

    /// A shader that the driver refuses gives an error in the log, and a program that draws nothing.
    Program(const char* vertexShader, const char* fragmentShader, std::size_t vertexBytes,
            std::vector<Attribute> attributes);

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

    /// Reads vertices from the bound buffer, from `firstVertex` on, and switches the other arrays off.
    void pointAt(std::size_t firstVertex) const;

private:
    GLuint name_;
    std::size_t vertexBytes_;
    std::vector<Attribute> attributes_;
};

}  // namespace stage
