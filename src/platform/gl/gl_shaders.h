// The shader programs of the OpenGL device: one that does what the fixed stages did, one that copies a picture.
#pragma once

#include <string>

#include <epoxy/gl.h>

/// The uniforms of the stage program, by name in its source.
struct StageProgram {
    GLuint program = 0;
    GLint kind = -1;
    GLint transform = -1;
    GLint worldView = -1;
    GLint view = -1;
    GLint screen = -1;
    GLint lighting = -1;
    GLint lightOn = -1;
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
    GLint normalize = -1;
    GLint specular = -1;
    GLint texture0 = -1;
    GLint texture1 = -1;
    GLint hasTexture = -1;
    GLint colorStage = -1;
    GLint alphaStage = -1;
    GLint factor = -1;
    GLint alphaTest = -1;
};

/// Zero in `program`, with the compiler's words in `failure`, when it does not build.
StageProgram BuildStageProgram(std::string& failure);
/// Draws its one texture over the whole viewport, with three vertices and no buffer.
GLuint BuildCopyProgram(std::string& failure);
