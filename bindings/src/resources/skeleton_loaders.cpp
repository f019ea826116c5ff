#include "bindings/bindings.h"
#include "src/resources/resource_manager.h"

using namespace GameHost;

BINDINGS(lua) {
    using R = ResourceManager;
    lua.Class<R>("ResourceManager")
        .Method("GetSkeletonDataAsset", &R::GetSkeletonDataAsset, {"resId"})
        .Method("GetSkeletonDataAsset_Async", &R::GetSkeletonDataAsset_Async, {"resId", "callBack"});
}
