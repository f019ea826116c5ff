/*
 * Draws a `DrawList` into the current target, which is the window or a texture. `Draw` starts a
 * new pass and hands the sorted batches to `DrawBatch`, which clips, picks a program, sets
 * uniforms and state, binds the mesh and makes the draw call. `pass_` lets a program receive the
 * camera, the time and the lights once in a pass, however many batches use it. `SetTarget` has to
 * come first, because clipping and the choice of textures depend on the target and its size.
 */
#include "engine/render/gl/device.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/program.h"
#include "engine/render/lighting.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace engine::gl {
namespace {

// Reserved for the lightmap; the textures of a material take the units after it.
constexpr int kLightmapUnit = 0;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Render state is kept among a material's ordinary properties, as the first component of the first
// value.
int StateOf(const Material& material, std::string_view property, int fallback) {
    const std::span<const Vec4> values = material.GetVectorArray(property);
    return values.empty() ? fallback : ToInt(values.front().x);
}

// The property is an index into the table, so 5 is `GL_SRC_ALPHA` and 10 is
// `GL_ONE_MINUS_SRC_ALPHA`. `BlendFactor` must keep the same order, as the fallback is used as an
// index too.
GLenum FactorOf(const Material& material, std::string_view property, BlendFactor fallback) {
    static constexpr GLenum kFactors[] = {GL_ZERO,
                                          GL_ONE,
                                          GL_DST_COLOR,
                                          GL_SRC_COLOR,
                                          GL_ONE_MINUS_DST_COLOR,
                                          GL_SRC_ALPHA,
                                          GL_ONE_MINUS_SRC_COLOR,
                                          GL_DST_ALPHA,
                                          GL_ONE_MINUS_DST_ALPHA,
                                          GL_SRC_ALPHA_SATURATE,
                                          GL_ONE_MINUS_SRC_ALPHA};
    // A negative number turns into a huge one here, so the one comparison below rejects it as
    // well.
    const auto index = size_t(StateOf(material, property, int(fallback)));
    return kFactors[index < std::size(kFactors) ? index : size_t(fallback)];
}

void SetState(const Material& material, const Batch& batch, bool hasDepth) {
    const GLenum source = FactorOf(material, "_SrcBlend", BlendFactor::One);
    const GLenum destination = FactorOf(material, "_DstBlend", BlendFactor::Zero);
    // One and zero simply replace what is there, which needs no blending.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha is coverage, which drawing over something never lessens.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // With the test disabled OpenGL writes no depth either, whatever `_ZWrite` says.
    Switch(GL_DEPTH_TEST, hasDepth && batch.depthTest);
    glDepthFunc(StateOf(material, "_ZTest", 1) ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(StateOf(material, "_ZWrite", 1) != 0);

    const int cull = StateOf(material, "_Cull", 2);
    Switch(GL_CULL_FACE, cull != 0);
    glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
    // Front faces are wound clockwise. A mirroring matrix reverses that: a scale of (-1, 1, 1) has
    // the determinant -1, and its front faces are counterclockwise.
    glFrontFace(glm::determinant(glm::mat3(batch.matrix)) < 0 ? GL_CCW : GL_CW);
}

void SetNumbers(const Program::Uniform& uniform, std::span<const Vec4> values) {
    const auto count = size_t(uniform.count);
    // A program is shared, so what a material leaves out is set to 0.
    const auto packed = [&](size_t components) {
        // Starts as zeros, and surplus values are ignored. An array of four `vec3` given two
        // values becomes 12 numbers, of which the last 6 are 0.
        std::vector<float> numbers(count * components);
        for (size_t i = 0; i < std::min(count, values.size()); ++i)
            std::copy_n(&values[i].x, components, &numbers[i * components]);
        return numbers;
    };
    switch (uniform.type) {
        case GL_BOOL:
        case GL_FLOAT: return glUniform1fv(uniform.location, uniform.count, packed(1).data());
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, uniform.count, packed(2).data());
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, uniform.count, packed(3).data());
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, uniform.count, packed(4).data());
        case GL_INT: return glUniform1i(uniform.location, values.empty() ? 0 : ToInt(values.front().x));
        default: return;
    }
}

}  // namespace

// Clearing obeys the scissor and the depth mask, and the last batch may have left either in a
// state that would limit it.
void Device::Clear(std::optional<Color> color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

int Device::Draw(const DrawList& list) {
    ++pass_;
    // The normal of packed vertices, which is the context's and no vertex array's.
    glVertexAttrib3f(kNormalAttribute, 0, 0, -1);
    int calls = 0;
    for (const DrawList::Entry* entry : list.Sorted())
        Guarded("drawing", [&] { calls += DrawBatch(list, entry->batch); });
    return calls;
}

bool Device::DrawBatch(const DrawList& list, const Batch& batch) {
    if (!batch.mesh) return false;
    const size_t indexCount = batch.mesh->Indices().size();
    const IndexRange range = batch.range.value_or(IndexRange{0, uint32_t(indexCount)});
    // Added as `size_t`, since the sum of two 32-bit numbers could wrap around and pass the test.
    if (size_t(range.first) + range.count > indexCount)
        throw Error("a batch reaches beyond the mesh \"{}\"", batch.mesh->name);
    if (range.count == 0 || !SetClip(list, batch)) return false;

    const Material& material = batch.material ? *batch.material : Material::BuiltIn("UI/Default");
    Program* program = material.shader ? Compiled(*material.shader, material.Keywords()) : nullptr;
    // A missing or broken shader is replaced by the error shader, so the batch stays visible.
    // Should that one not compile either, the batch is skipped.
    if (!program) program = Compiled(*Shader::Find("Hidden/Error"), {});
    if (!program) return false;

    glUseProgram(program->id);
    if (std::exchange(program->pass, pass_) != pass_) SetPassUniforms(*program, list);
    glUniformMatrix4fv(program->model, 1, GL_FALSE, &batch.matrix[0].x);
    glUniform4f(program->tint, batch.tint.r, batch.tint.g, batch.tint.b, batch.tint.a);
    // A location is -1 when the shader does not use the uniform, which spares the inverse.
    // `GL_TRUE` transposes it on upload: the inverse transpose keeps normals perpendicular under
    // uneven scaling, where the matrix itself would tilt them.
    if (program->normalMatrix >= 0) {
        const glm::mat3 inverse = glm::inverse(glm::mat3(batch.matrix));
        glUniformMatrix3fv(program->normalMatrix, 1, GL_TRUE, &inverse[0].x);
    }
    if (program->lightmapped >= 0) {
        glUniform1i(program->lightmapped, batch.lightmap != nullptr);
        glUniform4fv(program->lightmapScaleOffset, 1, &batch.lightmapScaleOffset.x);
        BindSampler(kLightmapUnit, batch.lightmap);
    }
    SetProperties(*program, material, batch);
    SetState(material, batch, list.GetCamera() != nullptr);

    // The vertex array bound here also supplies the indices, so the last argument below is an
    // offset in bytes: a range that starts at index 6 starts at byte 24.
    Bind(*batch.mesh);
    glDrawElements(GL_TRIANGLES, GLsizei(range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(uint32_t)));
    return true;
}

// Turns the clip rectangle into a scissor around its four projected corners. A rotated clip
// therefore cuts at its upright bounds, not at its slanted edges.
bool Device::SetClip(const DrawList& list, const Batch& batch) const {
    glDisable(GL_SCISSOR_TEST);
    if (!batch.clip) return true;
    const Rect& clip = *batch.clip;
    // Written as a negation so that a NaN counts as empty too.
    if (!(clip.width > 0 && clip.height > 0)) return false;

    const Mat4 matrix = list.ViewProjection() * batch.matrix;
    // Each starts at the opposite extreme, so the first corner replaces both.
    Vec2 low = targetSize_, high(0);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of `corner` chooses x and bit 1 chooses y, so corner 2 is the lowest x with the
        // highest y.
        const Vec4 point = matrix * Vec4(glm::mix(clip.Min(), clip.Max(), glm::bvec2(corner & 1, corner & 2)), 0, 1);
        // A rectangle that reaches behind the camera has no bounds on the screen.
        if (!(point.w > 0)) return true;
        // Maps -1 to 1 onto the target: -0.5 on a width of 800 becomes pixel 200.
        const Vec2 pixel =
            glm::clamp(glm::round((Vec2(point) / point.w + 1.f) / 2.f * targetSize_), Vec2(0), targetSize_);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A clip wholly outside the target has been clamped onto one edge and has no extent left.
    if (!(high.x > low.x && high.y > low.y)) return false;
    glEnable(GL_SCISSOR_TEST);
    glScissor(ToInt(low.x), ToInt(low.y), ToInt(high.x - low.x), ToInt(high.y - low.y));
    return true;
}

// Acts on the program in use, so `glUseProgram` must come first.
void Device::SetPassUniforms(const Program& program, const DrawList& list) const {
    const Vec3 eye = list.GetCamera() ? list.GetCamera()->GetTransform().Position() : Vec3(0);
    glUniformMatrix4fv(program.Location("u_viewProjection"), 1, GL_FALSE, &list.ViewProjection()[0].x);
    glUniform3fv(program.Location("u_cameraPosition"), 1, &eye.x);
    glUniform2fv(program.Location("u_screenSize"), 1, &targetSize_.x);
    glUniform1f(program.Location("u_time"), float(Time::time));
    glUniform1i(program.Location("u_lightmap"), kLightmapUnit);

    const Lighting& lighting = Lighting::Get();
    // In these modes the ground, equator and sky all get the same `ambientLight`.
    const bool flat = lighting.ambientMode == AmbientMode::Flat || lighting.ambientMode == AmbientMode::Custom;
    const auto shade = [&](Color graded) { return Vec3((flat ? lighting.ambientLight : graded).ToVec4()); };
    const Vec3 ambient[] = {shade(lighting.ambientGroundColor), shade(lighting.ambientEquatorColor),
                            shade(lighting.ambientSkyColor)};
    glUniform3fv(program.Location("u_ambient"), 3, &ambient[0].x);

    // There is room for `kMaxLights`, the most that `ShiningLights` may give.
    Vec3 directions[Lighting::kMaxLights]{}, colors[Lighting::kMaxLights]{};
    int count = 0;
    for (const Light* light : lighting.ShiningLights()) {
        // Negated, as the shader is given the direction towards the light.
        directions[count] = -light->GetTransform().Forward();
        colors[count++] = Vec3(light->color.ToVec4()) * light->intensity;
    }
    glUniform1i(program.Location("u_lightCount"), count);
    glUniform3fv(program.Location("u_toLight"), count, &directions[0].x);
    glUniform3fv(program.Location("u_lightColor"), count, &colors[0].x);
}

void Device::SetProperties(const Program& program, const Material& material, const Batch& batch) {
    int unit = kLightmapUnit;
    for (const Program::Uniform& uniform : program.properties) {
        if (uniform.type != GL_SAMPLER_2D) {
            SetNumbers(uniform, material.GetVectorArray(uniform.name));
            continue;
        }
        // Units are handed out in the order of `properties`, starting at 1. The texture of a batch
        // replaces only `_MainTex`, so batches can share a material and still differ in their
        // image.
        BindSampler(++unit,
                    batch.texture && uniform.name == "_MainTex" ? batch.texture : material.GetTexture(uniform.name));
        glUniform1i(uniform.location, unit);
    }
}

void Device::BindSampler(int unit, const Texture* texture) {
    // Must precede `Bind`, which acts on the active unit.
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    // A texture cannot be read while it is drawn into.
    Bind(texture && texture != target_ ? *texture : Texture::White());
}

}  // namespace engine::gl
