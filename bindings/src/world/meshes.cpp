#include "bindings/bindings.h"
#include "src/world/meshes/mesh_combine.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<MeshCombineData>("MeshCombineData")
        .Constructor()
        .Field("rootObj", &MeshCombineData::rootObj)
        .Field("listObjName", &MeshCombineData::listObjName)
        .Field("shaderName", &MeshCombineData::shaderName)
        .Field("shaderTextureName", &MeshCombineData::shaderTextureName)
        .Field("combineMaterial", &MeshCombineData::combineMaterial)
        .Field("callBack", &MeshCombineData::callBack);

    lua.Class<MeshCombine>("MeshCombine")
        .Constructor()
        .Method("CombineMesh", &MeshCombine::CombineMesh, {"gameObject", "shaderTextureName"})
        .Method("CombineSkinMesh", &MeshCombine::CombineSkinMesh,
                {"gameObject", "shaderName", "shaderTextureName", "combineMaterial"})
        .Method("CombineSkinMesh_Ex", &MeshCombine::CombineSkinMesh_Ex, {"data"});
}
