#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    using R = ResourceManager;
    lua.Class<R>("ResourceManager")
        .Method("GetSkeletonDataAsset", &R::GetSkeletonDataAsset, {"resId"})
        .Method("GetSkeletonDataAsset_Async", &R::GetSkeletonDataAsset_Async, {"resId", "callBack"})
        .Method("CreateSkeletonGraphic", &R::CreateSkeletonGraphic,
                {"resId", "parent", "pos", "scale", "animationName"})
        .Method("CreateSkeletonGraphic_Async", &R::CreateSkeletonGraphic_Async,
                {"resId", "parent", "pos", "scale", "animationName", "callBack"})
        .Method("CreateSkeletonGraphicForSelf", &R::CreateSkeletonGraphicForSelf,
                {"resId", "target", "scale", "animationName"})
        .Method("CreateSkeletonGraphicForSelf_Async", &R::CreateSkeletonGraphicForSelf_Async,
                {"resId", "target", "scale", "animationName", "callBack"});
}
