/*
 * Builds the OpenGL programs from fixed shader text with a preamble written for each StageSetup in
 * front of it. What a setup chooses becomes constants and macros, which the compiler can fold
 * away, while values that change from draw to draw stay uniforms. StageSetup::Normalized brings
 * setups that draw alike to the same value, and BuildStageProgram takes a setup as it is given, so
 * normalizing comes first where programs are to be shared. Compile and Link do the work for both
 * builders and report a failure as 0 with the compiler's or linker's words. The context must be
 * current, and a successful build leaves its program in use.
 */
#include "platform/gl/gl_shaders.h"

#include "platform/gl/gl_texture_pages.h"

#include <string>
#include <vector>

namespace {

// Vertex kinds: 0 already on the screen, 1 transformed with its own colour, 2 transformed and lit. The kind comes in
// as a constant, so that each program keeps only the arithmetic of the vertices it places. A program that reads its
// first texture from a page takes each vertex's place in the page: the picture's first texel and its size.
constexpr char kStageVertexShader[] = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 normal;
#ifdef PAGED
layout(location = 4) in vec4 pagePlace;
flat out ivec3 place;
#endif

uniform mat4 transform;  // world x view x projection, rows as columns
uniform mat4 worldView;
uniform mat4 view;
uniform vec4 screen;     // viewport left, top, 2 / width, 2 / height
uniform vec3 lightDirection;
uniform vec4 lightDiffuse;
uniform vec4 lightSpecular;
uniform vec4 lightAmbient;
uniform vec4 materialDiffuse;
uniform vec4 materialAmbient;
uniform vec4 materialSpecular;
uniform vec4 materialEmissive;
uniform float materialPower;
uniform vec4 ambient;
uniform float yScale;    // -1 where the target is kept upside down, as the window's rows are
uniform vec4 factor;
uniform int alphaReference;  // 0 to 255

// Handed on unchanged, the same for the whole draw: a software renderer reads a uniform for each pixel apart, and a
// value that does not vary across a triangle once for all of them.
flat out vec4 stageFactor;
flat out int alphaLimit;

out vec4 diffuseColor;
out vec4 specularColor;
out vec2 texel;

void Place()
{
    texel = uv;
#ifdef PAGED
    // The number of the picture's first texel in the page, then its size.
    place = ivec3(int(pagePlace.y) * PAGED + int(pagePlace.x), ivec2(pagePlace.zw));
#endif
    specularColor = vec4(0.0);
    if (kind == 0) {
        float w = position.w > 0.0 ? 1.0 / position.w : 1.0;
        vec3 device = vec3((position.x - screen.x) * screen.z - 1.0, 1.0 - (position.y - screen.y) * screen.w,
                           position.z * 2.0 - 1.0);
        gl_Position = vec4(device * w, w);
        diffuseColor = color;
        return;
    }
    vec4 clip = transform * vec4(position.xyz, 1.0);
    gl_Position = vec4(clip.x, clip.y, clip.z * 2.0 - clip.w, clip.w);
    if (kind == 1) {
        diffuseColor = color;
        return;
    }
    if (!lighting) {
        diffuseColor = vec4(1.0);
        return;
    }
    vec3 lit = materialEmissive.rgb + ambient.rgb * materialAmbient.rgb;
    if (lightOn) {
        vec3 n = mat3(worldView) * normal;
        if (normalizeNormals)
            n = normalize(n);
        vec3 toLight = -normalize(mat3(view) * lightDirection);
        float facing = max(dot(n, toLight), 0.0);
        lit += lightAmbient.rgb * materialAmbient.rgb + lightDiffuse.rgb * materialDiffuse.rgb * facing;
        if (specular && facing > 0.0) {
            vec3 eye = -normalize((worldView * vec4(position.xyz, 1.0)).xyz);
            float shine = pow(max(dot(normalize(n), normalize(eye + toLight)), 0.0), max(materialPower, 1.0));
            specularColor = vec4(lightSpecular.rgb * materialSpecular.rgb * shine, 0.0);
        }
    }
    diffuseColor = vec4(clamp(lit, 0.0, 1.0), materialDiffuse.a);
}

void main()
{
    Place();
    gl_Position.y *= yScale;
    stageFactor = factor;
    alphaLimit = alphaReference;
#ifdef BRIGHTEN_HAND_ON
    BRIGHTEN_HAND_ON
#endif
}
)";

// Ops and arguments carry the device's numbers: ops 1 disable, 2 select 1, 3 select 2, 4 modulate, 5 twice, 6 four
// times, 7 add; arguments 0 diffuse, 1 current, 2 texture, 3 factor. The stages, the alpha test's function and the
// specular switch come in as constants (see StageSetup), so that the compiler leaves only the arithmetic that is used:
// a software rasterizer runs this for every pixel of every quad.
constexpr char kStageFragmentShader[] = R"(
in vec4 diffuseColor;
in vec4 specularColor;
in vec2 texel;

#ifdef PAGE_ADDRESS
uniform samplerBuffer texture0;
#else
uniform sampler2D texture0;
#endif
uniform sampler2D texture1;
flat in vec4 stageFactor;  // the texture factor
flat in int alphaLimit;    // the alpha test's reference, 0 to 255

#ifdef BRIGHTEN_PASSES
inout vec4 fragment;
#else
out vec4 fragment;
#endif

vec4 Argument(int which, vec4 current, vec4 picture, vec4 tint)
{
    if (which == 0)
        return diffuseColor;
    if (which == 1)
        return current;
    if (which == 2)
        return picture;
    return tint;
}

vec4 Combine(int op, vec4 a, vec4 b)
{
    if (op == 2)
        return a;
    if (op == 3)
        return b;
    if (op == 4)
        return a * b;
    if (op == 5)
        return min(a * b * 2.0, 1.0);
    if (op == 6)
        return min(a * b * 4.0, 1.0);
    return min(a + b, 1.0);
}

bool Passes(int function, int value, int reference)
{
    if (function == 1)
        return false;
    if (function == 2)
        return value < reference;
    if (function == 3)
        return value == reference;
    if (function == 4)
        return value <= reference;
    if (function == 5)
        return value > reference;
    if (function == 6)
        return value != reference;
    if (function == 7)
        return value >= reference;
    return true;
}

#ifdef PAGE_ADDRESS
flat in ivec3 place;

// The nearest texel of the picture, found as the sampler finds it and wrapped or clamped as its addressing says, then
// read from where the picture lies in the page, row after row.
vec4 PageTexel()
{
    ivec2 size = place.yz;
    ivec2 at = ivec2(floor(texel * vec2(size)));
#if PAGE_ADDRESS == 1
    // The coordinates lie within 0 to 1, so a texel is at most one size out.
    at -= size * ivec2(greaterThanEqual(at, size));
    at += size * ivec2(lessThan(at, ivec2(0)));
#else
    at = clamp(at, ivec2(0), size - ivec2(1));
#endif
    return texelFetch(texture0, place.x + at.y * PAGE_ROW + at.x);
}
#endif

vec4 Picture(int stage)
{
    if (!hasTexture[stage])
        return vec4(1.0);
#ifdef PAGE_ADDRESS
    return stage == 0 ? PageTexel() : texture(texture1, texel);
#else
    return stage == 0 ? texture(texture0, texel) : texture(texture1, texel);
#endif
}

// The stages' colour from their textures' texels, with the texture factor given.
vec4 Stages(vec4 tint, vec4 pictures[2])
{
    vec4 current = diffuseColor;
    for (int stage = 0; stage < 2; ++stage) {
        ivec3 c = colorStage[stage];
        if (c.x == 1)
            break;
        vec4 picture = pictures[stage];
        vec3 rgb = Combine(c.x, Argument(c.y, current, picture, tint), Argument(c.z, current, picture, tint)).rgb;
        ivec3 a = alphaStage[stage];
        float alpha = current.a;
        if (a.x != 1)
            alpha = Combine(a.x, Argument(a.y, current, picture, tint), Argument(a.z, current, picture, tint)).a;
        current = vec4(rgb, alpha);
    }
    return current;
}

#ifdef BRIGHTEN_PASSES
// The same draw brightening the target once for each factor, as blending each by the target's colour onto the target
// would: every pass whose alpha passes the test rounds to the target's 8 bits, and adds its colour times the
// target's, rounded, up to white. The passes are written out one by one (`BRIGHTEN_EACH`), each with its factor as
// the vertices hand it on (`passTint0` and on), as they do the texture factor.
vec4 Brightened(vec4 target, vec4 tint, vec4 pictures[2])
{
    vec4 colour = Stages(tint, pictures);
    // A pass whose alpha fails the test leaves the pixel as it is.
    if (alphaFunction != 0 && !Passes(alphaFunction, int(colour.a * 255.0 + 0.5), alphaLimit))
        return target;
    vec4 source = roundEven(clamp(colour, 0.0, 1.0) * 255.0);
    // Whole numbers held exactly; half a step more keeps the quotient off a whole number whatever rounding
    // the multiplication by the reciprocal brings.
    return min(target + floor((source * target + 127.5) * (1.0 / 255.0)), 255.0);
}

void main()
{
    vec4 pictures[2] = vec4[2](Picture(0), Picture(1));
    vec4 target = roundEven(clamp(fragment, 0.0, 1.0) * 255.0);
    BRIGHTEN_EACH
    fragment = target * (1.0 / 255.0);
}
#else
void main()
{
    vec4 current = Stages(stageFactor, vec4[2](Picture(0), Picture(1)));
    if (specularOn)
        current.rgb = min(current.rgb + specularColor.rgb, 1.0);
    if (alphaFunction != 0 && !Passes(alphaFunction, int(current.a * 255.0 + 0.5), alphaLimit))
        discard;
    fragment = current;
}
#endif
)";

// One triangle covers the viewport. Vertices 0, 1 and 2 have the corners (0, 0), (2, 0) and (0,
// 2), which land at (-1, -1), (3, -1) and (-1, 3); what sticks out is clipped. The texture's y
// runs the other way, from 1 at the bottom to 0 at the top, so the picture's first row comes out
// on top while yScale is 1. The positions come from gl_VertexID, so no vertex buffer is read,
// though a core context still wants a vertex array bound.
constexpr char kCopyVertexShader[] = R"(#version 330 core
uniform float yScale;
out vec2 texel;
void main()
{
    vec2 corner = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    texel = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner.x * 2.0 - 1.0, (corner.y * 2.0 - 1.0) * yScale, 0.0, 1.0);
}
)";

// Alpha is written as 1 whatever the picture holds, so the copy is opaque.
constexpr char kCopyFragmentShader[] = R"(#version 330 core
in vec2 texel;
uniform sampler2D picture;
out vec4 fragment;
void main()
{
    fragment = vec4(texture(picture, texel).rgb, 1.0);
}
)";

// Serves shaders and programs, whose logs are read by different calls; `program` says which kind
// `object` is.
std::string InfoLog(GLuint object, bool program)
{
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing zero and is 0 where there is no log. The extra byte, zeroed by
    // the vector, makes the result a valid empty string in that case.
    std::vector<char> log(static_cast<std::size_t>(length) + 1);
    if (program)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

// Gives a shader that the caller must delete, or 0 with nothing left to delete. `failure` is
// replaced, not added to, and is left alone on success.
GLuint Compile(GLenum type, const char* source, std::string& failure)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done == GL_TRUE)
        return shader;
    failure = "A shader does not compile: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

GLuint Link(const char* vertexSource, const char* fragmentSource, std::string& failure)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, failure);
    // The fragment shader is not compiled once the vertex shader has failed, so `failure` keeps
    // the first message.
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, failure) : 0;
    if (fragment == 0) {
        // Reached when either shader failed. Deleting name 0 does nothing, so the case where the
        // vertex shader is the one missing needs no branch.
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; it goes when the program is deleted. From here on
    // the program is the one thing to own.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint done = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &done);
    if (done != GL_TRUE) {
        // The log is read before the program is deleted, since it goes with it.
        failure = "The shaders do not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        program = 0;
    }
    return program;
}

/// Where the program brightens in passes, each pass's factor as a uniform that the vertices hand on unchanged.
std::string PassFactorsHandedOn(int passes)
{
    // BRIGHTEN_HAND_ON then stays undefined, and the vertex shader's main leaves the step out.
    if (passes == 0)
        return {};
    std::string declared;
    // A macro ends at the line's end, so the assignments are gathered on one line while the
    // declarations are kept apart. Two passes give "#define BRIGHTEN_HAND_ON passTint0 =
    // passFactor0; passTint1 = passFactor1;".
    std::string handOn = "#define BRIGHTEN_HAND_ON";
    for (int pass = 0; pass < passes; ++pass) {
        const std::string number = std::to_string(pass);
        declared += "uniform vec4 passFactor" + number + ";\nflat out vec4 passTint" + number + ";\n";
        handOn += " passTint" + number + " = passFactor" + number + ";";
    }
    return declared + handOn + "\n";
}

/// A switch as a constant of GLSL.
std::string Truth(bool on)
{
    return on ? "true" : "false";
}

// Writes the vertex shader's preamble. It has to begin with the #version line, which GLSL wants
// ahead of everything else, and must declare each constant that the fixed text uses without
// declaring: kind, lighting, lightOn, normalizeNormals and specular.
std::string VertexConstants(const StageSetup& setup)
{
    // PAGED does two jobs. Being defined, it switches on the pagePlace attribute; its value is the
    // length of a page's row in texels, so a picture that starts at x 5 in row 2 has its first
    // texel at twice that length plus 5.
    const std::string paged =
        setup.pageAddress != 0 ? "#define PAGED " + std::to_string(kPageRowTexels) + "\n" : std::string();
    // The switches of the lighting come in as constants too: a software renderer would otherwise work out both
    // sides of each for every vertex.
    return "#version 330 core\n" + paged + PassFactorsHandedOn(setup.brightenPasses) +
           "const int kind = " + std::to_string(setup.vertexKind) +
           ";\nconst bool lighting = " + Truth(setup.lighting) + ";\nconst bool lightOn = " + Truth(setup.lightOn) +
           ";\nconst bool normalizeNormals = " + Truth(setup.normalizeNormals) +
           ";\nconst bool specular = " + Truth(setup.specular) + ";\n";
}

// Writes the fragment shader's preamble, with the names that its fixed text expects. The pass
// inputs declared here must match in name and type what PassFactorsHandedOn declares for the
// vertex shader, or the two do not link.
std::string Constants(const StageSetup& setup)
{
    const auto stages = [](const std::array<StageSetup::Stage, 2>& both) {
        // Stages {4, 2, 0} and {1, 0, 0}, the texture times the diffuse colour and then nothing,
        // become "ivec3[2](ivec3(4, 2, 0), ivec3(1, 0, 0))".
        std::string text = "ivec3[2](";
        for (std::size_t i = 0; i < both.size(); ++i)
            text += (i != 0 ? ", ivec3(" : "ivec3(") + std::to_string(both[i].op) + ", " +
                    std::to_string(both[i].arg1) + ", " + std::to_string(both[i].arg2) + ")";
        return text + ")";
    };
    std::string brighten;
    if (setup.brightenPasses > 0) {
        // The extension lets the shader read the target through its `inout` output. An #extension
        // line must come before any declaration, so this text follows #version directly. With
        // `require`, a driver that lacks it fails the compile, and the caller gets a program of 0.
        brighten = "#extension GL_EXT_shader_framebuffer_fetch : require\n#define BRIGHTEN_PASSES " +
                   std::to_string(setup.brightenPasses) + "\n";
        // Each pass takes the target that the pass before it left, as repeated draws would. With a
        // source of 51 and a target of 100, the first pass adds floor(5227.5 / 255) = 20 and
        // leaves 120; a second pass with the same source adds floor(6247.5 / 255) = 24 and leaves
        // 144.
        std::string each = "#define BRIGHTEN_EACH";
        for (int pass = 0; pass < setup.brightenPasses; ++pass) {
            const std::string name = "passTint" + std::to_string(pass);
            brighten += "flat in vec4 " + name + ";\n";
            each += " target = Brightened(target, " + name + ", pictures);";
        }
        brighten += each + "\n";
    }
    // PAGE_ROW must be the same length as PAGED in the vertex shader, since the fragment shader
    // adds whole rows to a texel number worked out there. An address of 1 picks wrapping and
    // another value but 0 picks clamping; with 0 the first texture is an ordinary sampler2D.
    const std::string paged = setup.pageAddress != 0 ? "#define PAGE_ADDRESS " + std::to_string(setup.pageAddress) +
                                                           "\n#define PAGE_ROW " + std::to_string(kPageRowTexels) + "\n"
                                                     : "";
    return "#version 330 core\n" + brighten + paged + "const bvec2 hasTexture = bvec2(" + Truth(setup.textured[0]) +
           ", " + Truth(setup.textured[1]) + ");\nconst ivec3 colorStage[2] = " + stages(setup.color) +
           ";\nconst ivec3 alphaStage[2] = " + stages(setup.alpha) +
           ";\nconst int alphaFunction = " + std::to_string(setup.alphaFunction) +
           ";\nconst bool specularOn = " + Truth(setup.specular) + ";\n";
}

} // namespace

StageSetup StageSetup::Normalized() const
{
    StageSetup setup = *this;
    // A stage that is switched off ends the chain: what the later ones hold is never used.
    bool ended = false;
    // Works as the shader's Stages loop does, which stops at the first colour op of 1 before it
    // looks at that stage's alpha. Colour ops 4 and 1 keep the first stage and clear the second;
    // ops 1 and 4 clear both, textures included, so leftovers in an unused stage do not make a
    // second program.
    for (std::size_t stage = 0; stage < color.size(); ++stage) {
        ended = ended || setup.color[stage].op == 1;
        if (ended) {
            setup.color[stage] = {1, 0, 0};
            setup.alpha[stage] = {1, 0, 0};
            setup.textured[stage] = false;
        }
    }
    // "Always" passes as "off" does.
    if (setup.alphaFunction < 1 || setup.alphaFunction > 7)
        setup.alphaFunction = 0;
    // Has to follow the loop, which may just have taken the first texture away. A page is read for
    // that texture alone, so without it the addressing makes no difference.
    if (!setup.textured[0])
        setup.pageAddress = 0;
    // Only lit vertices are lit, and a light that is off neither turns normals nor shines.
    setup.lighting = setup.lighting && setup.vertexKind == 2;
    // Each switch leans on the one above it, so the order matters. A setup of vertex kind 1 with
    // all three on loses lighting first, then the light, then the normalizing.
    setup.lightOn = setup.lightOn && setup.lighting;
    setup.normalizeNormals = setup.normalizeNormals && setup.lightOn;
    return setup;
}

// Links the program, finds its uniforms and sets those that need a value other than zero from the
// start. The caller owns the program that comes back.
StageProgram BuildStageProgram(const StageSetup& setup, std::string& failure)
{
    StageProgram p;
    const std::string vertex = VertexConstants(setup) + kStageVertexShader;
    const std::string fragment = Constants(setup) + kStageFragmentShader;
    p.program = Link(vertex.c_str(), fragment.c_str(), failure);
    // The locations in `p` have not been looked up here, so a caller must check `program` before
    // using them.
    if (p.program == 0)
        return p;
    // Gives -1 for a name that the linked program does not use, and glUniform calls pass over -1
    // without an error. A program of vertex kind 0, for instance, has no use for `transform`, yet
    // setting it does no harm.
    const auto at = [&](const char* name) { return glGetUniformLocation(p.program, name); };
    p.transform = at("transform");
    p.worldView = at("worldView");
    p.view = at("view");
    p.screen = at("screen");
    p.lightDirection = at("lightDirection");
    p.lightDiffuse = at("lightDiffuse");
    p.lightSpecular = at("lightSpecular");
    p.lightAmbient = at("lightAmbient");
    p.materialDiffuse = at("materialDiffuse");
    p.materialAmbient = at("materialAmbient");
    p.materialSpecular = at("materialSpecular");
    p.materialEmissive = at("materialEmissive");
    p.materialPower = at("materialPower");
    p.ambient = at("ambient");
    p.factor = at("factor");
    p.alphaReference = at("alphaReference");
    p.yScale = at("yScale");
    // Looks up all the places and not just the setup's passes. The array starts out as zeros, and
    // 0 can be a real uniform's location; with two passes, entries 2 to 7 become -1 and setting
    // them does nothing.
    for (std::size_t pass = 0; pass < p.passFactors.size(); ++pass)
        p.passFactors[pass] = at(("passFactor" + std::to_string(pass)).c_str());
    // glUniform calls act on the program in use, so this comes before them. It stays in use
    // afterwards, and code that remembers which program is bound must allow for that.
    glUseProgram(p.program);
    // Uniforms start at zero after linking, and a yScale of 0 would flatten the whole drawing onto
    // one line.
    glUniform1f(p.yScale, 1.0F);
    // Fixes the samplers to units 0 and 1 once, so a draw has just to bind its textures there.
    // This holds for a page too, as texture0 keeps its name when it is a samplerBuffer.
    glUniform1i(at("texture0"), 0);
    glUniform1i(at("texture1"), 1);
    return p;
}

// Gives 0 with the reason in `failure`, or a program that the caller owns and that is left in use.
// Its picture is read from unit 0. No locations are handed back, so whoever wants the copy upside
// down looks up yScale by name and sets it to -1.
GLuint BuildCopyProgram(std::string& failure)
{
    const GLuint program = Link(kCopyVertexShader, kCopyFragmentShader, failure);
    if (program != 0) {
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "picture"), 0);
        glUniform1f(glGetUniformLocation(program, "yScale"), 1.0F);
    }
    return program;
}
