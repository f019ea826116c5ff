/*
 * Builds a data path from a skeleton's id, loads the data, and either creates a new UI graphic or
 * re-dresses one that exists. New graphics go through `MakeHero`, existing ones through `Show`. In
 * the asynchronous forms only the skeleton data is awaited, and the target is checked again when
 * it arrives.
 */
#include "src/resources/loaders/skeleton_loaders.h"

#include "engine/scene/scene_object.h"

namespace GameHost {

using engine::Callback;
using engine::Ref;
using engine::SceneObject;
using engine::SkeletonData;
using engine::SkeletonGraphic;
using engine::Transform;
using engine::Vec3;

namespace {

// The number 12 gives "Spine/12_SkeletonData", and so does the text "12". The extension is added
// by the loads.
std::string DataPathOf(const SkeletonLoaders::Id& resId) {
    return std::visit([](const auto& id) { return fmt::format("Spine/{}_SkeletonData", id); }, resId);
}

bool CheckLoaded(const SkeletonData* data, const SkeletonLoaders::Id& resId) {
    if (!data) engine::LogError("there is no skeleton data {}", DataPathOf(resId));
    return data;
}

SkeletonGraphic* GraphicOf(const Transform& self, const char* caller) {
    auto* graphic = self.GetComponent<SkeletonGraphic>();
    if (!graphic) engine::LogError("{} 对象 {} 上没有骨骼动画图形组件，请调用方自行添加", caller, self.Name());
    return graphic;
}

// Order matters here. Activating the object can run other code that destroys the graphic, so it is
// checked before anything else is touched. The data is set before `Initialize`, and the animation
// is started after it, because the name refers to the new skeleton.
SkeletonGraphic* Show(SkeletonGraphic& graphic, Ref<SkeletonData> data, float scale, const std::string& animationName) {
    graphic.GetObject().SetActive(true);
    if (!graphic.IsAlive()) return nullptr;
    graphic.skeletonData = std::move(data);
    graphic.Initialize(true);
    graphic.SetColor(graphic.GetColor().WithAlpha(1));
    graphic.SetAnimation(0, animationName, true);
    graphic.GetTransform().SetLocalScale(Vec3(scale));
    return &graphic;
}

}  // namespace

Ref<SkeletonData> SkeletonLoaders::GetSkeletonDataAsset(const Id& resId) {
    return store_.LoadRes<SkeletonData>(DataPathOf(resId), ".asset", false);
}

void SkeletonLoaders::GetSkeletonDataAsset_Async(const Id& resId, Callback<void(SkeletonData*)> callBack) {
    store_.LoadRes<SkeletonData>(DataPathOf(resId), ".asset", true, std::move(callBack));
}

SceneObject* SkeletonLoaders::CreateSkeletonGraphic(const Id& resId, Transform* parent, Vec3 /*pos*/, float scale,
                                                    const std::string& animationName) {
    const Ref<SkeletonData> data = GetSkeletonDataAsset(resId);
    // The material is requested only once the data is known to exist, so a missing skeleton adds
    // no delivery of the material's bundle.
    return CheckLoaded(data.Get(), resId) ? &MakeHero(*data, GraphicMaterial(), parent, scale, animationName) : nullptr;
}

void SkeletonLoaders::CreateSkeletonGraphic_Async(const Id& resId, Transform* parent, Vec3 /*pos*/, float scale,
                                                  const std::string& animationName,
                                                  Callback<void(SceneObject*)> callBack) {
    // The parent is held by a handle, since a plain pointer could dangle before the data arrives.
    // The material is still loaded with a blocking call inside the callback.
    GetSkeletonDataAsset_Async(resId, [=, this, place = engine::Handle<Transform>(parent)](SkeletonData* data) {
        if (!CheckLoaded(data, resId) || place.Expired()) return callBack(nullptr);
        callBack(&MakeHero(*data, GraphicMaterial(), place.Get(), scale, animationName));
    });
}

SkeletonGraphic* SkeletonLoaders::CreateSkeletonGraphicForSelf(const Id& resId, Transform& self, float scale,
                                                               const std::string& animationName) {
    // The graphic is looked up before the data is loaded, so an object without one costs no
    // delivery.
    SkeletonGraphic* graphic = GraphicOf(self, "CreateSkeletonGraphicForSelf");
    if (!graphic) return nullptr;
    const Ref<SkeletonData> data = GetSkeletonDataAsset(resId);
    return CheckLoaded(data.Get(), resId) ? Show(*graphic, data, scale, animationName) : nullptr;
}

void SkeletonLoaders::CreateSkeletonGraphicForSelf_Async(const Id& resId, Transform& self, float scale,
                                                         const std::string& animationName,
                                                         Callback<void(SkeletonGraphic*)> callBack) {
    const engine::Handle<SkeletonGraphic> graphic = GraphicOf(self, "CreateSkeletonGraphicForSelf_Async");
    if (!graphic) return;
    GetSkeletonDataAsset_Async(resId, [=](SkeletonData* data) {
        // The data is tested first, so missing data is logged even when the graphic is gone too.
        // The handle is tested next, because `Show` takes a reference.
        callBack(CheckLoaded(data, resId) && graphic ? Show(*graphic, data, scale, animationName) : nullptr);
    });
}

SceneObject& SkeletonLoaders::MakeHero(SkeletonData& data, Ref<engine::Material> material, Transform* parent,
                                       float scale, const std::string& animationName) {
    // The colour is written to the material passed in, not to a copy, so others that use the same
    // material see it. This has to come before the move below, which gives the reference away.
    if (material) material->SetColor("_Color", engine::Color());
    SkeletonGraphic& graphic = SkeletonGraphic::Create(&data, parent, std::move(material));
    graphic.GetObject().name = "hero";
    graphic.GetTransform().SetLocalScale(Vec3(scale));
    graphic.GetTransform().SetLocalPosition(Vec3(0));
    graphic.SetAnimation(0, animationName, true);
    return graphic.GetObject();
}

// Each call is a further load from the store. Null is an acceptable result, as `MakeHero` tests
// for it.
Ref<engine::Material> SkeletonLoaders::GraphicMaterial() {
    return store_.LoadRes<engine::Material>("Atrs/SkeletonGraphicDefault", ".mat", false);
}

}  // namespace GameHost
