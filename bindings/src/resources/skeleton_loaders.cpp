#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    using R = ResourceManager;
    lua.Class<R>("ResourceManager")
        .Method("GetSkeletonDataAsset", &R::GetSkeletonDataAsset, {"resId"},
                "The skeleton data \"Spine/\" .. `resId` .. \"_SkeletonData\" (the id a text or a number), or nil.")
        .Method("GetSkeletonDataAsset_Async", &R::GetSkeletonDataAsset_Async, {"resId", "callBack"},
                "Loads the skeleton data asynchronously; `callBack` gets it, or nil.")
        .Method("CreateSkeletonGraphic", &R::CreateSkeletonGraphic,
                {"resId", "parent", "pos", "scale", "animationName"},
                "A new UI object \"hero\" under `parent`, at its origin whatever `pos` says, scaled by `scale` and "
                "playing `animationName` in a loop; nil, with an error in the log, when the data is missing.")
        .Method("CreateSkeletonGraphic_Async", &R::CreateSkeletonGraphic_Async,
                {"resId", "parent", "pos", "scale", "animationName", "callBack"},
                "The same, with the data loaded asynchronously; `callBack` gets the object, or nil when the data is "
                "missing or `parent` has been destroyed meanwhile.")
        .Method("CreateSkeletonGraphicForSelf", &R::CreateSkeletonGraphicForSelf,
                {"resId", "target", "scale", "animationName"},
                "Gives the skeleton graphic on `target` this skeleton, activates its object, makes it opaque, scales "
                "it and plays `animationName` in a loop; returns the graphic. Without a graphic on `target`, or "
                "without the data, it logs an error and returns nil.")
        .Method("CreateSkeletonGraphicForSelf_Async", &R::CreateSkeletonGraphicForSelf_Async,
                {"resId", "target", "scale", "animationName", "callBack"},
                "The same, with the data loaded asynchronously; `callBack` gets the graphic, or nil when the data is "
                "missing or the graphic has been destroyed meanwhile. Without a graphic on `target` it logs an error "
                "and never calls back.");
}
