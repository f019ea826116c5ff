-- Things to look at from above, for the tests of this folder. The screen is 100 pixels square and shows 10 units.

local Scenery = {}

function Scenery.Overhead()
    Screen.SetResolution(100, 100)
    Build { position = { 0, 20, 0 }, rotation = { 90, 0, 0 },
        components = { { type = "Camera", orthographic = true, orthographicSize = 5, depth = 5 } } }
    Build { rotation = { 90, 0, 0 }, components = { { type = "Light", intensity = 0.8 } } }
end

--- A square that faces up, with a material of its own. Returns the material and the object.
function Scenery.Ground(shader, size, position)
    local h = size / 2
    local object = Build { position = position or { 0, 0, 0 } }
    object:AddComponent("MeshFilter").sharedMesh = Mesh(
        { Vec3(-h, 0, -h), Vec3(-h, 0, h), Vec3(h, 0, h), Vec3(h, 0, -h) }, { 0, 1, 2, 0, 2, 3 },
        { Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0) })
    local material = Material(Shader.Find(shader))
    object:AddComponent("MeshRenderer").sharedMaterial = material
    return material, object
end

function Scenery.ColorAt(x, z) return Testing.Pixel(50 + x * 10, 50 + z * 10) end

return Scenery
