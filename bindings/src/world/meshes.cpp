/*
 * Exposes mesh merging to Lua as two plain classes, a request and the combiner that carries it
 * out. A script can call the combiner directly with an object and names, or fill in a request and
 * pass it to `CombineSkinMesh_Ex`, which loads the parts first and reports through the request's
 * callback. Neither class is registered with a base, and both have a constructor, so scripts
 * create them themselves.
 */
#include "bindings/bindings.h"
#include "src/world/meshes/mesh_combine.h"

using namespace GameHost;

BINDINGS(lua) {
    // The fields are filled in before the request is handed over; since the call copies it, later
    // edits do not reach a merge already under way. The names are asset paths, except
    // `shaderTextureName`, which is a property of the shader.
    lua.Class<MeshCombineData>("MeshCombineData", "A request for `MeshCombine:CombineSkinMesh_Ex`.")
        .Constructor({}, "An empty request: no root, no parts, empty names, `combineMaterial` true, no callback.")
        .Field("rootObj", &MeshCombineData::rootObj,
               "The object that owns the skeleton and gets the merged renderer; required.")
        .Field("listObjName", &MeshCombineData::listObjName, "The asset paths of the parts' templates.")
        .Field("shaderName", &MeshCombineData::shaderName, "The asset path of the merged material's shader.")
        .Field("shaderTextureName", &MeshCombineData::shaderTextureName,
               "The texture property that holds each part's texture, and then the atlas.")
        .Field("combineMaterial", &MeshCombineData::combineMaterial,
               "True, the default, merges the materials into one; false keeps each part's, as `CombineSkinMesh` "
               "does.")
        .Field("callBack", &MeshCombineData::callBack,
               "Called once with the merged material, or nil when nothing was merged or materials were kept apart. "
               "Optional.");

    // `CombineMesh` works on static meshes and the other two on skinned ones. World places become
    // local coordinates in `CombineMesh`: a part at x = 5 below an object at x = 2 is stored at 5
    // and then drawn at 7, which is why the object belongs at the origin. The result of
    // `CombineSkinMesh` is returned at once, while `CombineSkinMesh_Ex` has to wait for its parts
    // and so delivers through `callBack`.
    lua.Class<MeshCombine>("MeshCombine",
                           "Merges many meshes into one that draws at once, with their textures in an atlas.")
        .Constructor({}, "A combiner, which holds nothing.")
        .Method("CombineMesh", &MeshCombine::CombineMesh, {"gameObject", "shaderTextureName"},
                "Bakes the meshes below `gameObject` into one on it and destroys their objects. Their places in the "
                "world become the merged mesh's own coordinates, so `gameObject` is best at the origin, unturned "
                "and unscaled. The material is a copy of the first part's, its texture `shaderTextureName` an atlas "
                "1024 pixels square of each part's, 10 pixels apart. An error, changing nothing, when `gameObject` "
                "has a mesh of its own, no parts, or a first part without a material.")
        .Method("CombineSkinMesh", &MeshCombine::CombineSkinMesh,
                {"gameObject", "shaderName", "shaderTextureName", "combineMaterial"},
                "Gives `gameObject` one skinned mesh made of the active skinned meshes below it (its own is "
                "removed), bound to the bones below it of the same names; a bone without a namesake is left out. "
                "With `combineMaterial`, returns the one material, of the shader at `shaderName`, with an atlas 1024 "
                "pixels square of the parts' `shaderTextureName` textures and one 512 square of their `_Mask` "
                "textures; without it, returns nil and keeps a sub-mesh for each part's material. The parts' own "
                "meshes stay as they were.")
        .Method("CombineSkinMesh_Ex", &MeshCombine::CombineSkinMesh_Ex, {"data"},
                "Loads the parts of `data` under its `rootObj`, merges them as `CombineSkinMesh` does, calls back, "
                "and destroys the loaded parts. The request is copied at the call. A part that fails to load is left "
                "out; with none at all (or an empty list, at once) the callback gets nil, as it does after a merge "
                "that fails, which is logged. An error when `rootObj` is not set.");
}
