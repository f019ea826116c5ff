/*
 * Turns the bytes of a .glb or .gltf model into a `Mesh`. `DecodeMesh` parses the model, picks one
 * mesh by the source's fragment and has `AddPrimitive` append its primitives to one `Geometry`,
 * whose index ranges become the sub-meshes. `Elements` reads accessors in place, so the model must
 * stay alive while one is in use. Positions, normals, winding and bind poses are all mirrored in x
 * and have to change together. Bones come last, from a node that pairs the mesh with a skin.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

#include "engine/base/strings.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// glTF is right-handed, and its textures begin at the top. Mirroring x also turns the winding of its triangles.
const Vec3 kMirror(-1, 1, 1);
// Primitives can share their data, so a small file can ask for any amount of memory.
constexpr size_t kMaxElements = 1 << 23;

// Indices come straight from the file, where -1 stands for an absent reference, so both ends are
// checked. The result points into the list and lasts only as long as it.
template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || size_t(index) >= list.size()) throw Error("it has no {} {}", what, index);
    return list[size_t(index)];
}

/// An accessor whose bounds have been checked, as the library does not.
class Elements {
public:
    Elements(const tinygltf::Model& model, int index) : accessor_(At(model.accessors, index, "accessor")) {
        if (accessor_.sparse.isSparse) throw Error("accessor {} is sparse", index);
        const tinygltf::BufferView& view = At(model.bufferViews, accessor_.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = At(model.buffers, view.buffer, "buffer").data;
        const int stride = accessor_.ByteStride(view);
        componentSize_ = tinygltf::GetComponentSizeInBytes(uint32_t(accessor_.componentType));
        components_ = tinygltf::GetNumComponentsInType(uint32_t(accessor_.type));
        if (stride <= 0 || componentSize_ <= 0 || components_ <= 0) throw Error("accessor {} has a bad type", index);
        stride_ = size_t(stride);

        // Each term is bounded first, so that the sum cannot overflow.
        const size_t size = buffer.size();
        // The last element needs only its own bytes, not a full stride, since interleaved data may
        // end right after it. Three elements of 12 bytes at a stride of 32 reach to 2 * 32 + 12 =
        // 76. An empty accessor is refused too, which keeps `Count() - 1` from wrapping round.
        if (Count() == 0 || std::max({view.byteOffset, accessor_.byteOffset, Count()}) > size ||
            view.byteOffset + accessor_.byteOffset + (Count() - 1) * stride_ + size_t(componentSize_ * components_) >
                size) {
            throw Error("accessor {} reaches outside its buffer", index);
        }
        data_ = buffer.data() + view.byteOffset + accessor_.byteOffset;
    }

    size_t Count() const { return accessor_.count; }

    // A double holds every uint32 exactly, so vertex indices pass through unchanged. Normalized
    // integers are scaled to 0..1, as a byte of 51 becomes 0.2.
    double Component(size_t element, int component) const {
        // The constructor checked only this accessor's own extent. A caller that counts by another
        // one, such as normals read for each position, is stopped here when this one is shorter.
        if (element >= Count() || component >= components_) throw Error("an accessor has too few values");
        const unsigned char* at = data_ + element * stride_ + ptrdiff_t(component) * componentSize_;
        switch (accessor_.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<uint8_t>(at) / (accessor_.normalized ? 255. : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Load<uint16_t>(at) / (accessor_.normalized ? 65535. : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<uint32_t>(at);
            default: throw Error("an accessor has the component type {}", accessor_.componentType);
        }
    }

    /// Components that it does not have are 0, and the fourth is 1.
    Vec4 Vector(size_t element) const {
        Vec4 vector(0, 0, 0, 1);
        for (int i = 0; i < std::min(components_, 4); ++i) vector[i] = float(Component(element, i));
        return vector;
    }

private:
    template <class T>
    static T Load(const unsigned char* at) {
        // Copied rather than cast, because the file's offsets and stride need not be aligned for
        // `T`.
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }

    const tinygltf::Accessor& accessor_;
    const unsigned char* data_ = nullptr;
    size_t stride_ = 0;
    int componentSize_ = 0, components_ = 0;
};

/// The whole file, or the first chunk of a binary one.
std::string_view JsonOf(std::string_view bytes) {
    constexpr size_t kLengthAt = 12, kChunkAt = 20;
    if (!bytes.starts_with("glTF")) return bytes;
    if (bytes.size() < kChunkAt) throw Error("it is cut short");
    uint32_t length = 0;
    std::memcpy(&length, &bytes[kLengthAt], sizeof length);
    // The length is the file's own claim; `substr` cuts it to what is really there.
    return bytes.substr(kChunkAt, length);
}

tinygltf::Model Parse(const std::string& bytes) {
    // The library would recurse as deep as the file nests; this refuses what is too deep.
    ParseJson(JsonOf(bytes));

    tinygltf::TinyGLTF parser;
    // A model must hold its own data: it may not name files of this machine. Its images are not used.
    tinygltf::FsCallbacks noFiles{};
    noFiles.FileExists = [](const std::string&, void*) { return false; };
    noFiles.ExpandFilePath = [](const std::string& path, void*) { return path; };
    noFiles.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; };
    parser.SetFsCallbacks(noFiles);
    // Reports success without decoding anything, so that a model with images still loads as a
    // mesh.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);

    tinygltf::Model model;
    std::string error, warning;
    const auto size = unsigned(bytes.size());
    const bool parsed = bytes.starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(&model, &error, &warning,
                                                          reinterpret_cast<const unsigned char*>(bytes.data()), size)
                            : parser.LoadASCIIFromString(&model, &error, &warning, bytes.data(), size, "");
    if (!parsed) throw Error("it is no self-contained glTF model: {}", Trim(error));
    return model;
}

// What the primitives of one mesh add up to. `weights` has one entry for each vertex, also for
// those without bones, so that the two stay in step; `withoutNormals` repeats those of `subMeshes`
// whose normals must be computed.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<BoneWeights> weights;
    std::vector<uint32_t> indices;
    std::vector<IndexRange> subMeshes, withoutNormals;
};

// Sorts positions instead of values, so that each bone stays with its weight: weights 0.2, 0.5,
// 0.3, 0 give the order 1, 2, 0, 3. Equal weights keep the file's order.
BoneWeights HeaviestFirst(Vec4 bones, Vec4 weights) {
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return weights[a] > weights[b]; });
    BoneWeights sorted;
    for (int i = 0; i < 4; ++i) {
        sorted.bones[size_t(i)] = ToInt(bones[order[size_t(i)]]);
        sorted.weights[i] = weights[order[size_t(i)]];
    }
    return sorted;
}

void AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, Geometry& geometry) {
    const auto attribute = [&](const char* name) {
        auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::nullopt : std::optional(Elements(model, found->second));
    };
    const auto positions = attribute("POSITION"), normals = attribute("NORMAL"), colors = attribute("COLOR_0");
    const auto uv = attribute("TEXCOORD_0"), uv1 = attribute("TEXCOORD_1");
    const auto joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
    if (!positions || primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("a primitive is not made of triangles");

    // Moves the origin of v from the top to the bottom: 0.25 becomes 0.75.
    const auto upright = [](Vec4 coordinate) { return Vec2(coordinate.x, 1 - coordinate.y); };
    const size_t firstVertex = geometry.vertices.size(), firstIndex = geometry.indices.size();
    // Checked before this primitive adds anything. Indices count as far as earlier primitives have
    // added them, vertices with this one's included.
    if (std::max(firstVertex + positions->Count(), firstIndex) > kMaxElements) throw Error("the mesh is too large");
    for (size_t i = 0; i < positions->Count(); ++i) {
        Vertex& vertex = geometry.vertices.emplace_back();
        vertex.position = Vec3(positions->Vector(i)) * kMirror;
        if (normals) vertex.normal = Vec3(normals->Vector(i)) * kMirror;
        if (colors) vertex.color = Color::FromVec4(colors->Vector(i));
        if (uv) vertex.uv = upright(uv->Vector(i));
        vertex.uv1 = uv1 ? upright(uv1->Vector(i)) : vertex.uv;
        geometry.weights.push_back(joints && weights ? HeaviestFirst(joints->Vector(i), weights->Vector(i))
                                                     : BoneWeights());
    }

    const auto indices = primitive.indices < 0 ? std::nullopt : std::optional(Elements(model, primitive.indices));
    // Rounded down to whole triangles: 7 indices give 6, and the odd one is ignored.
    const size_t count = (indices ? indices->Count() : positions->Count()) / 3 * 3;
    for (size_t triangle = 0; triangle < count; triangle += 3) {
        // The last two corners change places, since the mirrored positions would otherwise show
        // each triangle's back: corners 3, 4, 5 are stored as 3, 5, 4.
        for (size_t corner : {triangle, triangle + 2, triangle + 1}) {
            const double index = indices ? indices->Component(corner, 0) : double(corner);
            // Written as a negation so that NaN, which a float accessor can hold, is refused as
            // well. This must come before the cast below.
            if (!(index >= 0 && index < double(positions->Count()))) throw Error("it has no vertex {}", index);
            // The file numbers vertices within the primitive, while the mesh has one list for all:
            // index 2 of a primitive that begins at vertex 100 becomes 102.
            geometry.indices.push_back(uint32_t(firstVertex) + uint32_t(index));
        }
    }
    geometry.subMeshes.push_back({uint32_t(firstIndex), uint32_t(count)});
    if (!normals) geometry.withoutNormals.push_back(geometry.subMeshes.back());
}

// Appends one bind pose and one name for each joint, in the skin's order, which is what the
// vertices' bone numbers refer to. Without matrices in the file, the poses are the identity.
void ReadSkin(const tinygltf::Model& model, const tinygltf::Skin& skin, Mesh& mesh) {
    const Mat4 mirror = Compose(Vec3(0), kNoRotation, kMirror);
    for (size_t bone = 0; bone < skin.joints.size(); ++bone) {
        Mat4 pose(1);
        if (skin.inverseBindMatrices >= 0) {
            const Elements poses(model, skin.inverseBindMatrices);
            // The file's 16 values go column by column, as glm's do: value 12 lands in
            // `pose[3][0]`, the x of the translation.
            for (int i = 0; i < 16; ++i) pose[i / 4][i % 4] = float(poses.Component(bone, i));
        }
        // The vertices are already mirrored, so the pose is wrapped: mirror back, apply it, mirror
        // again. A translation of 2 along x thus becomes -2.
        mesh.bindPoses.push_back(mirror * pose * mirror);
        mesh.boneNames.push_back(At(model.nodes, skin.joints[bone], "node").name);
    }
}

Ref<Asset> DecodeMesh(AssetSource& source) {
    const tinygltf::Model model = Parse(source.Bytes());
    const std::string& name = source.Fragment();
    // An empty name matches the first mesh.
    auto found = std::find_if(model.meshes.begin(), model.meshes.end(),
                              [&](const tinygltf::Mesh& mesh) { return name.empty() || mesh.name == name; });
    if (found == model.meshes.end()) throw Error("it has no mesh \"{}\"", name);

    Geometry geometry;
    for (const tinygltf::Primitive& primitive : found->primitives) AddPrimitive(model, primitive, geometry);
    Ref<Mesh> mesh = New<Mesh>();
    mesh->SetGeometry(std::move(geometry.vertices), std::move(geometry.indices), std::move(geometry.subMeshes));
    // Works on the mesh's own triangles, so it has to follow `SetGeometry`. Sub-meshes that
    // brought normals keep them.
    for (IndexRange subMesh : geometry.withoutNormals) mesh->SmoothNormals(subMesh);

    for (const tinygltf::Node& node : model.nodes) {
        // A mesh does not name its skin; only a node brings the two together. If no node does, the
        // weights read above are dropped and the mesh stays unskinned.
        if (node.mesh != found - model.meshes.begin() || node.skin < 0) continue;
        ReadSkin(model, At(model.skins, node.skin, "skin"), *mesh);
        mesh->boneWeights = std::move(geometry.weights);
        // The first such node decides. Another round would append a second set of bones and move
        // weights that are already gone.
        break;
    }
    return mesh;
}

const AssetDecoder kDecoder = AssetDecoder::For<Mesh>({".glb", ".gltf"}, &DecodeMesh);

}  // namespace
}  // namespace engine
