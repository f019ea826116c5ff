#include "bindings/bindings.h"
#include "src/world/paths/a_start.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<A_Start, engine::Component>("Space_A_Start.A_Start")
        .Function("GetInstance", &A_Start::GetInstance)
        .Function("InitPath", &A_Start::InitPath, {"data"})
        .Function("FindPath", &A_Start::FindPath, {"query"})
        .Function("ClearAllTask", &A_Start::ClearAllTask);

    lua.Class<InitTileData>("Space_A_Start.InitTileData")
        .Constructor()
        .Field("tileType", &InitTileData::tileType)
        .Property("tileH", &InitTileData::tileH, &InitTileData::SetTileH)
        .Field("row", &InitTileData::row)
        .Field("col", &InitTileData::col)
        .Field("CheckH", &InitTileData::CheckH);

    lua.Class<FindData>("Space_A_Start.FindData")
        .Constructor()
        .Field("startIndex", &FindData::startIndex)
        .Field("endIndex", &FindData::endIndex)
        .Field("listDynamics", &FindData::listDynamics)
        .Field("listResult", &FindData::listResult)
        .Field("callBack", &FindData::callBack)
        .Field("isEnd", &FindData::isEnd);
}
