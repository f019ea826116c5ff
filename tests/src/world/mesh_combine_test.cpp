/*
 * Builds small parts under a root object and checks what MeshCombine makes of them: static meshes,
 * skinned meshes, and requests from Lua whose parts are loaded by name. The root receives the
 * combined mesh and materials. Painted gives a part a texture of one colour and Triangles points
 * every vertex at the texture's middle, so ColorAt can tell from a merged vertex whether its
 * coordinates still lead to the colour of its own part.
 */
#include "src/world/meshes/mesh_combine.h"

#include "engine/render/mesh_renderer.h"
#include "tests/harness/host_test.h"

namespace GameHost {
namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

struct Combining : harness::HostTest {
    void SetUp() override {
        // The Lua test refers to these by the short names "Skin" and "Hat". No bundle is written
        // for "Lost", which makes it the part that fails to load.
        harness::WriteBundle(game / "StreamingAssets/ab_skin", {{"Assets/NewRes/Skin.shader", "void main() {}"}});
        harness::WriteBundle(game / "StreamingAssets/ab_hat",
                             {{"Assets/NewRes/Hat.prefab", R"({"components": [{"type": "SkinnedMeshRenderer"}]})"}});
        Start();
        root = &SceneObject::Create("root");
    }

    SceneObject& Child(const char* name) const { return SceneObject::Create(name, &root->GetTransform()); }

    static Ref<Material> Painted(Color color) {
        const Ref<Texture> texture = New<Texture>(16, 16);
        texture->Fill(color);
        Ref<Material> material = New<Material>(Shader::Find("Unlit"));
        material->SetTexture("_MainTex", texture);
        return material;
    }

    /// A triangle for each sub-mesh, with every vertex in the middle of the texture.
    static Ref<Mesh> Triangles(uint32_t count) {
        std::vector<uint32_t> indices;
        std::vector<IndexRange> subMeshes;
        for (uint32_t i = 0; i < 3 * count; ++i) indices.push_back(i);
        for (uint32_t i = 0; i < count; ++i) subMeshes.push_back({3 * i, 3});
        Ref<Mesh> mesh = New<Mesh>();
        // The middle of a 16 by 16 texture is well away from its edges, so rounding in ColorAt
        // cannot reach a neighbouring part.
        mesh->SetGeometry(std::vector<Vertex>(3 * count, {.uv = Vec2(0.5f)}), indices, subMeshes);
        return mesh;
    }

    static Color ColorAt(const Material& material, const Mesh& mesh, size_t vertex) {
        const Vec2 pixel = mesh.Vertices().at(vertex).uv * material.MainTexture()->Size();
        return material.MainTexture()->GetPixel(int(pixel.x), int(pixel.y));
    }

    SceneObject* root = nullptr;
};

TEST_F(Combining, StaticPartsKeepTheirPlacesAndColours) {
    const Ref<Mesh> shared = Triangles(1);
    for (Color color : {kRed, kBlue}) {
        SceneObject& part = Child("part");
        // Blue has b = 1 and red has 0, so the red part stays at x = 0 and the blue one goes to x
        // = 5. Vertex 3, the first of the second triangle, must carry that offset in its position.
        part.GetTransform().SetLocalPosition({color.b * 5, 0, 0});
        part.AddComponent<MeshFilter>().sharedMesh = shared;
        part.AddComponent<MeshRenderer>().SetSharedMaterial(Painted(color));
    }
    MeshCombine().CombineMesh(*root, "_MainTex");
    Step();

    const Mesh& mesh = *root->Require<MeshFilter>().sharedMesh;
    const Material& material = *root->Require<MeshRenderer>().SharedMaterial();
    // Two materials become one, so a single sub-mesh is enough.
    EXPECT_EQ(mesh.SubMeshes().size(), 1u);
    EXPECT_EQ(mesh.Vertices().at(3).position.x, 5);
    EXPECT_TRUE(ColorAt(material, mesh, 0) == kRed && ColorAt(material, mesh, 3) == kBlue);
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
    // A second call on the same root, now without its parts, is an error.
    EXPECT_THROW(MeshCombine().CombineMesh(*root, "_MainTex"), Error);
}

TEST_F(Combining, SkinnedPartsKeepTheirSourcesAndTheBonesThatAreFound) {
    Transform& arm = Child("arm").GetTransform();
    auto& part = Child("part").AddComponent<SkinnedMeshRenderer>();
    part.sharedMesh = Triangles(2);
    part.sharedMesh->bindPoses = {Mat4(2), Mat4(3)};
    part.sharedMesh->boneWeights.assign(6, {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}});
    // These bones lie outside the root and are matched by name: "arm" is replaced by the one under
    // the root, while "tail" has no counterpart there.
    part.bones = {&SceneObject::Create("tail").GetTransform(), &SceneObject::Create("arm").GetTransform()};
    part.sharedMaterials = {Painted(kRed), Painted(kBlue)};

    // Without merging there is no new material to return, and the two sub-meshes keep a material
    // each.
    EXPECT_FALSE(MeshCombine().CombineSkinMesh(*root, "Skin", "_MainTex", false));
    EXPECT_EQ(root->Require<SkinnedMeshRenderer>().sharedMaterials.size(), 2u);

    const Ref<Material> material = MeshCombine().CombineSkinMesh(*root, "Skin", "_MainTex", true);
    const auto& merged = root->Require<SkinnedMeshRenderer>();
    EXPECT_TRUE(material->shader && material->GetTexture("_Mask"));
    EXPECT_TRUE(ColorAt(*material, *merged.sharedMesh, 0) == kRed &&
                ColorAt(*material, *merged.sharedMesh, 5) == kBlue);
    // The coordinates are remapped in the merged mesh only; the source mesh keeps its own.
    EXPECT_EQ(part.sharedMesh->Vertices()[0].uv, Vec2(0.5f));
    ASSERT_EQ(merged.bones.size(), 1u);
    EXPECT_TRUE(merged.bones[0] == &arm && merged.sharedMesh->bindPoses[0] == Mat4(3));
    // Each vertex was bound to bone 1, the arm, and bone 0, the tail. With the tail gone the arm
    // moves to index 0, along with its bind pose Mat4(3), and the tail's slot becomes -1.
    EXPECT_EQ(merged.sharedMesh->boneWeights[5].bones[0], 0);
    EXPECT_EQ(merged.sharedMesh->boneWeights[5].bones[1], -1);
}

TEST_F(Combining, ARequestIsAnsweredOnceWhateverFailsToLoad) {
    // The first request must succeed in spite of one lost part; the other two have nothing to
    // combine and are answered with nil. The callback appends to its entry, so a second call would
    // show up as "mergedmerged".
    Lua(R"(Answers = {}
        for i, names in ipairs { { "Hat", "Lost", "Hat" }, { "Lost" }, {} } do
            local data = MeshCombineData()
            data.rootObj, data.listObjName = SceneObject.Find("root"), names
            data.shaderName, data.shaderTextureName = "Skin", "_MainTex"
            data.callBack = function(material) Answers[i] = (Answers[i] or "") .. (material and "merged" or "nil") end
            MeshCombine():CombineSkinMesh_Ex(data)
        end)");
    StepUntilLua("Answers[1] and Answers[2] and Answers[3]");
    // The extra frames give a late second answer the chance to appear.
    Step(5);
    EXPECT_EQ(Lua("return table.concat(Answers, ' ')").As<std::string>(), "merged nil nil");
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace GameHost
