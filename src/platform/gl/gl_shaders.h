// The shader programs of the OpenGL device: those that do what the fixed stages did, each built for one setup of
// the stages, and one that copies a picture.
#pragma once

#include <array>
#include <compare>
#include <string>

#include <epoxy/gl.h>

/// The most factors that a program that brightens in passes takes.
constexpr int kMostBrightenPasses = 8;

/// The uniforms of the stage program, by name in its source.
struct StageProgram {
    GLuint program = 0;
    GLint transform = -1;
    GLint worldView = -1;
    GLint view = -1;
    GLint screen = -1;
    GLint lightDirection = -1;
    GLint lightDiffuse = -1;
    GLint lightSpecular = -1;
    GLint lightAmbient = -1;
    GLint materialDiffuse = -1;
    GLint materialAmbient = -1;
    GLint materialSpecular = -1;
    GLint materialEmissive = -1;
    GLint materialPower = -1;
    GLint ambient = -1;
    GLint factor = -1;
    GLint alphaReference = -1;
    GLint yScale = -1;
    /// One for each pass, where the program brightens in passes.
    std::array<GLint, kMostBrightenPasses> passFactors{};
};

/// What one stage program is built for: the kind of vertex it places (0 on the screen, 1 transformed with its own
/// colour, 2 transformed and lit), the two texture stages as the device numbers them, which of them has a texture,
/// the alpha test's compare function (0 off), whether the specular colour is added and, for lit vertices, whether they
/// are lit, the light shines and their normals are made of length 1. A program whose first texture
/// lies in a page reads its nearest texel there, wrapped or clamped by its addressing. A program that
/// brightens in passes reads the target and works out what its draw, repeated with each factor and blended by the
/// target's colour, would leave there; it needs the target read in the shader and a target of 8 bits a channel.
struct StageSetup {
    int vertexKind = 0;
    struct Stage {
        int op = 1;
        int arg1 = 0;
        int arg2 = 0;
        auto operator<=>(const Stage&) const = default;
    };
    std::array<Stage, 2> color{};
    std::array<Stage, 2> alpha{};
    std::array<bool, 2> textured{};
    int alphaFunction = 0;
    bool specular = false;
    int brightenPasses = 0;        ///< How many, where the program brightens in passes.
    int pageAddress = 0;           ///< Where the first texture lies in a page, its addressing as the device numbers it.
    bool lighting = false;         ///< Lit vertices are lit, not white.
    bool lightOn = false;          ///< The light shines on them.
    bool normalizeNormals = false; ///< Their normals are made of length 1 before they are lit.

    /// The same setup with what cannot change a pixel cleared, so that setups that draw alike share a program.
    StageSetup Normalized() const;
    auto operator<=>(const StageSetup&) const = default;
};

/// Zero in `program`, with the compiler's words in `failure`, when it does not build.
StageProgram BuildStageProgram(const StageSetup& setup, std::string& failure);
/// Draws its one texture over the whole viewport, with three vertices and no buffer.
GLuint BuildCopyProgram(std::string& failure);
