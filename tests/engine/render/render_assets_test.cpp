/*
 * Checks that asset files and hand-made meshes, textures and atlases give the right result. Tests
 * pack small files into a bundle in memory, then compare single pixels of a 20 by 20 screen,
 * bounds, or sprite rectangles. The fixture starts the engine before it sets that resolution, and
 * a small drawable puts one batch on the screen without a camera. For broken input the load must
 * give nothing and the log one message with the file's name. Ownership is tested too: a Ref reads
 * as false once its bundle or atlas has ended the object.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/base/digest.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "tests/harness/host_test.h"
#include "tools/pack/packer.h"

namespace engine {
namespace {

using Files = std::map<std::string, std::string>;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1}, kMagenta{1, 0, 1, 1};

std::string Png(int width, int height, Color color) {
    Texture texture(width, height);
    texture.Fill(color);
    return texture.EncodeToPng();
}

/// A triangle whose corner at (0, 1) hangs on the bone "Tip", with one member of the file replaced.
std::string Model(const char* pointer = "/asset/version", const nlohmann::json& value = "2.0") {
    // The buffer holds three blocks at the offsets the accessors name: nine position floats in
    // bytes 0 to 35, twelve weight floats in 36 to 83, and twelve joint bytes in 84 to 95. A
    // change to one block must be repeated in those offsets and in both lengths of 96.
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, /* weights */ 1, 0, 0, 0, 1, 0, 0, 0, 0.25f, 0.75f, 0, 0};
    std::string buffer(reinterpret_cast<const char*>(numbers), sizeof numbers);
    buffer += std::string("\0\1\0\0\0\1\0\0\0\1\0\0", 12);
    auto model = nlohmann::json::parse(R"({
        "asset": {"version": "2.0"}, "buffers": [{"byteLength": 96}], "bufferViews": [{"buffer": 0, "byteLength": 96}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
                      {"bufferView": 0, "byteOffset": 84, "componentType": 5121, "count": 3, "type": "VEC4"}],
        "meshes": [{"name": "Sail", "primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}}]}],
        "nodes": [{"name": "Base"}, {"name": "Tip"}, {"mesh": 0, "skin": 0}], "skins": [{"joints": [0, 1]}]})");
    model["buffers"][0]["uri"] = "data:application/octet-stream;base64," + ToBase64(buffer);
    // The replacement comes last so that a test can also swap the uri set just above. The default
    // arguments write the version that is already there and change nothing.
    model[nlohmann::json::json_pointer(pointer)] = value;
    return model.dump();
}

/// Draws one batch in the overlay: at first, a square over the whole screen.
struct Overlay final : Drawable {
    Overlay() {
        batch.mesh = mesh.Get();
        SetDrawn(true);
    }
    void Submit(DrawList& list) override {
        // A list with a camera gets nothing, so the batch is drawn in the overlay, where its units
        // are pixels.
        if (!list.GetCamera()) list.Add({}, batch);
    }

    Ref<Mesh> mesh = Mesh::FromTriangles({{0, 0, 0}, {0, 20, 0}, {20, 20, 0}, {20, 0, 0}}, {0, 1, 2, 2, 3, 0}, {});
    Batch batch;
};

class Render : public harness::HostTest {
protected:
    void SetUp() override {
        Start();
        Screen::SetResolution(20, 20, false);
    }
    static Ref<AssetBundle> Open(const Files& files) { return AssetBundle::OpenBytes("test", ZipArchive::Pack(files)); }
    static Color Pixel(int x, int y) { return RenderSystem::Get().CaptureScreen()->GetPixel(x, y); }
};

TEST_F(Render, ABatchIsClippedAndFollowsEditsToItsMeshAndTexture) {
    Overlay overlay;
    const Ref<Texture> glyphs = New<Texture>(1, 1, TextureFormat::Alpha8);
    overlay.batch.texture = glyphs.Get();
    overlay.batch.matrix = Compose({5, 0, 500}, kNoRotation, Vec3(1));
    // The clip moves with the batch: 0 to 5 in x becomes 5 to 10 once the matrix adds 5, while 0
    // to 10 in y stays. Pixel (9, 9) is therefore the last one inside, and (10, 9) and (9, 10) lie
    // just outside.
    overlay.batch.clip = Rect{0, 0, 5, 10};
    EXPECT_EQ(Pixel(5, 0), kBlack);

    const uint8_t opaque = 255;
    glyphs->Write(0, 0, 1, 1, &opaque, 1);
    // The corners are edited one by one and out of order, after the mesh was already drawn. If
    // just the last edit reached the screen, the pixel would not be pure red.
    for (size_t i : {2u, 0u, 3u, 1u}) overlay.mesh->EditVertices(i, 1)[0].color = kRed;
    EXPECT_EQ(Pixel(9, 9), kRed);
    EXPECT_EQ(Pixel(10, 9), kBlack);
    EXPECT_EQ(Pixel(9, 10), kBlack);
}

// Green needs every part of the file: without the keyword ON there is no fragment main, and _Gain
// has to take its default of 1. The mask (1, 1, 0, 1) times the third ring (0, 1, 1, 1) is then
// (0, 1, 0, 1). The halved position makes the square end at pixel 10.
TEST_F(Render, AMaterialFileFillsItsShader) {
    const auto bundle =
        Open({{"a.mat", R"({"shader": "a.shader", "keywords": ["ON"], "textures": {"_Mask": "a.png"}})"},
              {"a.png", Png(1, 1, {1, 1, 0, 1})},
              {"a.shader", R"(
        #pragma default _Gain 1
        uniform sampler2D _Mask;
        uniform float _Gain;
        uniform vec4 _Rings[3];
        #ifdef VERTEX
        void main() { StandardVertex(a_position * 0.5); }
        #elif ON
        void main() { fragColor = texture(_Mask, v_uv) * _Rings[2] * _Gain; }
        #endif)"}});
    const Ref<Material> material = bundle->Load<Material>("a.mat");
    EXPECT_TRUE(material->HasProperty("_Rings"));
    EXPECT_FALSE(material->HasProperty("_MainTex"));
    material->SetVectorArray("_Rings", std::vector{Vec4(0), Vec4(0), Vec4(0, 1, 1, 1)});
    Overlay overlay;
    overlay.batch.material = material.Get();
    EXPECT_EQ(Pixel(9, 9), kGreen);
    EXPECT_EQ(Pixel(10, 10), kBlack);
}

TEST_F(Render, ABrokenShaderIsNamedOnceAndDrawsMagenta) {
    const auto bundle = Open({{"water.shader", "void main() { nonsense; }"}});
    const Ref<Material> material = New<Material>(bundle->Load<Shader>("water.shader"));
    Overlay overlay;
    overlay.batch.material = material.Get();
    EXPECT_EQ(Pixel(1, 1), kMagenta);
    // The second draw shows that the error is logged once and not with each capture.
    EXPECT_EQ(Pixel(1, 1), kMagenta);
    EXPECT_EQ(TakeLog("shader water"), 1);
    bundle->Unload();
    EXPECT_EQ(Pixel(1, 1), kMagenta);
}

TEST_F(Render, ABrokenFileIsAnErrorThatNamesIt) {
    harness::Write(game / "outside.bin", std::string(96, '\0'));
    const auto &mesh = ObjectType::Of<Mesh>(), &atlas = ObjectType::Of<SpriteAtlas>();
    // Some models are valid but for one number: nine positions need 108 bytes of a view of 96, two
    // weights do not match three positions, and joint 7 is past the three nodes. The 200000 nested
    // arrays could exhaust the stack of a parser that recurses for each.
    const std::tuple<std::string, std::string, const ObjectType&> cases[] = {
        {"cut.png", Png(8, 8, kRed).substr(0, 50), ObjectType::Of<Sprite>()},
        {"text.jpg", "text", ObjectType::Of<Texture>()},
        {"typo.mat", R"({"shader": "Lot"})", ObjectType::Of<Material>()},
        {"typo.shader", "#pragma queue late", ObjectType::Of<Shader>()},
        {"gap.spriteatlas", R"({"images": ["none.png"]})", atlas},
        {"cut.glb", "glTF\2", mesh},
        {"deep.gltf",
         R"({"asset": {"version": "2.0", "extras": )" + std::string(200000, '[') + std::string(200000, ']') + "}}",
         mesh},
        {"long.gltf", Model("/accessors/0/count", 9), mesh},
        {"short.gltf", Model("/accessors/1/count", 2), mesh},
        {"joint.gltf", Model("/skins/0/joints/1", 7), mesh},
        {"outside.gltf", Model("/buffers/0/uri", game / "outside.bin"), mesh},
    };
    for (const auto& [name, content, type] : cases) {
        EXPECT_FALSE(Open({{name, content}})->Load(name, type)) << name;
        EXPECT_EQ(TakeLog(name), 1) << name;
    }
}

TEST_F(Render, AModelIsMirroredAndFollowsItsBonesAlsoWhenCombined) {
    const auto bundle = Open({{"a.gltf", Model()}, {"a.prefab", R"({
        "components": [{"type": "SkinnedMeshRenderer", "sharedMesh": "a.gltf#Sail", "rootBone": "."}],
        "children": [{"name": "Base", "children": [{"name": "Tip", "position": [0, 4, 0]}]}]})"}});
    auto& renderer = SceneObject::Instantiate(*bundle->Load<SceneObject>("a.prefab")).Require<SkinnedMeshRenderer>();
    const Mesh* mesh = renderer.sharedMesh.Get();
    EXPECT_EQ(mesh->Vertices()[0].normal, Vec3(0, 0, 1));
    // The model's x is mirrored, so its corner (1, 0, 0) lands at (-1, 0, 0) and gives the lower
    // bound. The third corner hangs with 0.25 on Base, at the origin, and with 0.75 on Tip, 4
    // above it: 0.25 * 1 + 0.75 * (1 + 4) = 4, the upper bound.
    EXPECT_EQ(renderer.WorldBounds().min, Vec3(-1, 0, 0));
    EXPECT_EQ(renderer.WorldBounds().max, Vec3(0, 4, 0));
    // With a single weight the strongest bone decides alone, so the third corner follows Tip: 1 +
    // 4 = 5.
    Lighting::Get().skinWeights = 1;
    EXPECT_EQ(renderer.WorldBounds().max, Vec3(0, 5, 0));

    const Mesh::Piece pieces[] = {{mesh}, {mesh}};
    renderer.sharedMesh = Mesh::Combine(pieces, true);
    EXPECT_EQ(renderer.sharedMesh->SubMeshes().size(), 1u);
    const auto base = renderer.bones[0], tip = renderer.bones[1];
    // The combined mesh expects the bones of both pieces one after the other, so the second piece
    // uses numbers 2 and 3. Only number 3 is Tip here: if the second piece's joints were not
    // shifted by 2, both pieces would follow Base and the bound would be 1.
    renderer.bones = {base, base, base, tip};
    EXPECT_EQ(renderer.WorldBounds().max, Vec3(0, 5, 0));
}

TEST_F(Render, ALightmapTakesThePlaceOfTheLights) {
    const Overlay source;
    SceneObject& object = SceneObject::Create("Ground");
    object.GetTransform().SetPosition({-10, -10, 1});
    object.AddComponent<MeshFilter>().sharedMesh = source.mesh->Copy();
    // The copy must keep its corners when the original is cleared, and the emptied overlay no
    // longer covers the object.
    source.mesh->Clear();
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(&Material::BuiltIn("Lit"));
    renderer.lightmapIndex = 1;
    Lighting::Get().ambientLight = kRed;
    // The list of lightmaps is still empty, so index 1 finds none and the ambient light shows.
    EXPECT_EQ(Pixel(10, 10), kRed);
    Lighting::Get().lightmaps = {{}, {Texture::Decode(Png(1, 1, kGreen)), nullptr}};
    EXPECT_EQ(Pixel(10, 10), kGreen);
}

TEST_F(Render, AnAtlasIsTheSameLooseAndPacked) {
    const Files files{{"Atlas/Main.spriteatlas", R"({"images": ["UI/star.png", "UI/frame.png"]})"},
                      {"UI/star.png", Png(3, 5, kRed)},
                      {"UI/frame.png", Png(8, 8, kGreen)},
                      {"UI/frame.image", R"({"border": [1, 2, 3, 4]})"}};
    const auto check = [](const Ref<AssetBundle>& bundle, const std::string& name) {
        const Ref<SpriteAtlas> atlas = bundle->Load<SpriteAtlas>(name);
        const Ref<Sprite> star = atlas->GetSprite("star"), frame = bundle->Load<Sprite>(name + "#frame");
        EXPECT_EQ(star->GetTexture(), frame->GetTexture());
        EXPECT_EQ(star->GetRect().Size(), Vec2(3, 5));
        // This is the far corner of the 3 by 5 image, counted from where the atlas placed it, so a
        // cut or shifted picture shows.
        EXPECT_EQ(star->GetTexture()->GetPixel(int(star->GetRect().x) + 2, int(star->GetRect().y) + 4), kRed);
        EXPECT_EQ(frame->border, Vec4(1, 2, 3, 4));
        bundle->Unload();
        EXPECT_FALSE(star);
    };
    check(Open(files), "Atlas/Main.spriteatlas");

    for (const auto& [name, content] : files) harness::Write(data / ("Assets/NewRes/" + name), content);
    const pack::Bundle packed = pack::CollectBundles(data.Path()).at("ab_atlas_main");
    // The images lie in another folder than the atlas, yet its bundle must carry them itself.
    EXPECT_TRUE(packed.dependencies.empty());
    check(Open(packed.entries), "Assets/NewRes/Atlas/Main.spriteatlas");
}

TEST_F(Render, AnAtlasFindsEachOfManySpritesByItsExactName) {
    const Ref<Texture> texture = Texture::Decode(Png(4, 4, kRed));
    const auto sprite = [&](const std::string& name, float x) {
        Ref<Sprite> made = New<Sprite>(texture, Rect::FromCorners(Vec2(x, 0), Vec2(x + 1, 1)));
        made->name = name;
        return made;
    };
    const Ref<SpriteAtlas> atlas = New<SpriteAtlas>();
    EXPECT_FALSE(atlas->GetSprite("a"));
    for (int i = 0; i < 1000; ++i) atlas->Add(sprite(fmt::format("s{}", i), 0));
    atlas->Add(sprite("s7", 2));
    EXPECT_EQ(atlas->SpriteCount(), 1000);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(atlas->GetSprite(fmt::format("s{}", i))->name, fmt::format("s{}", i));
    EXPECT_EQ(atlas->GetSprite("s7")->GetRect().x, 2) << "a later sprite of the same name replaces the first";
    for (const char* missing : {"", "S1", "s1000", "s1 "}) EXPECT_FALSE(atlas->GetSprite(missing)) << missing;

    Sprite* first = atlas->GetSprite("s1");
    first->Destroy();
    EXPECT_FALSE(atlas->GetSprite("s1"));
    // A neighbour must still be found after a sprite of the atlas was destroyed from outside.
    const Ref<Sprite> second = atlas->GetSprite("s2");
    EXPECT_TRUE(second);
    atlas->Destroy();
    EXPECT_FALSE(second) << "an atlas ends its sprites";
}

TEST_F(Render, ATaggedSpriteAsksForItsAtlasOnceWhenFirstLookedAt) {
    const auto bundle = Open({{"star.png", Png(3, 5, kRed)},
                              {"star.image", R"({"atlas": "Main"})"},
                              {"a.spriteatlas", R"({"images": ["star.png"]})"}});
    std::vector<RenderSystem::AtlasReceiver> requests;
    RenderSystem::Get().atlasRequested = [&](const std::string& tag, RenderSystem::AtlasReceiver receiver) {
        EXPECT_EQ(tag, "Main");
        requests.push_back(std::move(receiver));
    };
    const Ref<Sprite> star = bundle->Load<Sprite>("star.png");
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(star->GetTexture());
    // This second look, while the first request is still unanswered, must not ask again.
    EXPECT_EQ(star->OuterUv(), Vec4(0));
    ASSERT_EQ(requests.size(), 1u);

    const Ref<SpriteAtlas> atlas = bundle->Load<SpriteAtlas>("a.spriteatlas");
    // The tag is Main but the file is named a: the receiver takes the atlas it is given.
    requests[0](atlas.Get());
    EXPECT_EQ(star->GetTexture(), atlas->GetSprite("star")->GetTexture());
}

}  // namespace
}  // namespace engine
