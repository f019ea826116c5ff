local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))
local red, green, blue, black = Color.red, Color.green, Color.blue, Color.black

local function Graphic(width, height, ...) return UI.Put(0, 0, width, height, { ... }):GetComponent("Graphic") end

local function Mirror(kind, width, height, modifier)
    local image = Graphic(width, height, { type = "MirrorImage", m_mirrorType = kind }, modifier)
    local texture = Testing.Texture(40, 40, { red, green, green, blue })
    texture.filterMode = FilterMode.Point
    image.sprite = Sprite(texture)
    return image
end

Test("a radar chart has its corners at the given distances, and follows its rectangle", function()
    local object = UI.Put(100, 100, 200, 100)
    object.transform.pivot = Vec2(0.5, 0.5)
    Util.GetRadarPo(object, 1, 0.5, 0, 1, 1, 1)
    local corners = object:GetComponent("Graphic"):GetMesh().positions
    ExpectNear({ #corners, corners[2], corners[6], corners[10], corners[26] },
        { 28, Vec3(-43.3, -25, 0), Vec3(0, -25, 0), Vec3(0, 0, 0), Vec3(-43.3, -25, 0) }, 0.01)
    ExpectPixels { { 100, 140, Color.white }, { 120, 90, black }, { 100, 160, black } }
    object.transform.sizeDelta = Vec2(200, 200)
    ExpectPixels { { 100, 160, Color.white } }
end)

Test("a polygon without sides draws nothing, and one with too many is an error", function()
    for sides, vertices in pairs { [0] = 0, [-1] = 0, [5] = 24, [2e9] = 0 } do
        ExpectEqual(#Graphic(9, 9, { type = "UIPolygons", sides = sides }):GetMesh().positions, vertices, sides)
    end
    ExpectLog("sides are more than", 1)
end)

Test("a gradient runs down each character, in two colours or three", function()
    local label = Graphic(99, 99, { type = "Text", text = "十" }, { type = "Gradient", m_TopColor = red, m_MiddleColor = green, m_BottomColor = blue })
    ExpectEqual({ label:GetMesh().colors, label:GetMesh().triangles }, { { red, red, blue, blue }, { 0, 1, 2, 2, 3, 0 } })
    label.object:GetComponent("Gradient").m_GradientType = GradientType.ThreeColor
    label:SetVerticesDirty()
    local mesh = label:GetMesh()
    ExpectEqual({ mesh.colors, mesh.triangles }, { { red, red, green, green, blue, blue }, { 0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3 } })
    assert(mesh.positions[1].y > mesh.positions[6].y)
    ExpectNear(mesh.positions[4], (mesh.positions[1] + mesh.positions[6]) / 2)
end)

Test("a gradient runs down every graphic, whatever order its corners come in", function()
    local three = { type = "Gradient", m_GradientType = "ThreeColor", m_TopColor = red, m_MiddleColor = green, m_BottomColor = blue }
    for _, case in ipairs {
        { { type = "Image" }, { type = "Gradient", m_TopColor = red, m_BottomColor = blue }, { red, blue } },
        { { type = "RawImage" }, three, { red, green, blue } },
        { { type = "Image" }, three, { red, green, blue } },
    } do
        local object = UI.Put(0, 0, 100, 100, { case[1], case[2] })
        local picture = Screen.Capture()
        local colors = case[3]
        for _, x in ipairs { 2, 97 } do
            ExpectPixels({ { x, 99, colors[1] }, { x, 0, colors[#colors] } }, picture)
            if #colors == 3 then ExpectPixels({ { x, 50, colors[2] } }, picture) end
        end
        SceneObject.Destroy(object)
        Routine.WaitFrames(1)
    end
end)

Test("a gradient leaves what is beyond the last whole quad", function()
    local function Tail(mesh)
        local positions, triangles, points = mesh.positions, mesh.triangles, {}
        for i = #triangles - 5, #triangles do points[#points + 1] = positions[triangles[i] + 1] end
        return { points, mesh.colors[#positions] }
    end
    for _, kind in ipairs { "TowColor", "ThreeColor" } do
        ExpectEqual(Tail(Mirror("Horizontal", 80, 40, { type = "Gradient", m_GradientType = kind }):GetMesh()),
            Tail(Mirror("Horizontal", 80, 40):GetMesh()), kind)
    end
end)

Test("a mirror image doubles its sprite along its axes", function()
    for kind, case in pairs {
        Horizontal = { 80, 40, { 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1 }, 4 },
        Vertical = { 40, 80, { 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0 }, 4 },
        Quarter = { 80, 80, { 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0 }, 8 },
    } do
        local image, uvs = Mirror(kind, 1, 1), {}
        image:SetNativeSize()
        for i, uv in ipairs(image:GetMesh().uv) do uvs[2 * i - 1], uvs[2 * i] = uv.x, uv.y end
        ExpectEqual({ image.transform.rect.width, image.transform.rect.height, uvs, #image:GetMesh().triangles / 3 }, case, kind)
    end
end)

Test("a mirror image is stretched, tiled, sliced and filled", function()
    local image = Mirror("Horizontal", 120, 40)
    ExpectPixels { { 5, 9, red }, { 55, 9, blue }, { 65, 9, blue }, { 115, 9, red } }
    image.imageType = ImageType.Tiled
    ExpectPixels { { 5, 9, red }, { 35, 9, blue }, { 45, 9, blue }, { 75, 9, red }, { 85, 9, red }, { 115, 9, blue } }
    image.sprite.border, image.imageType = { 10, 0, 20, 0 }, ImageType.Sliced
    ExpectPixels { { 8, 9, red }, { 112, 9, red }, { 122, 9, black } }
    ExpectEqual(image:GetMesh().positions[25].x, 110)
    image.imageType = ImageType.Filled
    ExpectPixels { { 5, 9, red }, { 115, 9, blue } }
end)

Test("particles are quads that turn and change frames, even in a paused game", function()
    local system = { type = "ParticleSystem", rateOverTime = 0, startSpeed = 0, startSize = 20, startLifetime = 1, startRotation = 90,
        startColor = red, textureSheet = { enabled = true, columns = 4, rows = 2 } }
    local graphic = UI.Put(50, 50, 9, 9, { system, { type = "UIParticleSystem" } }):GetComponent("Graphic")
    Time.timeScale = 0
    graphic.object:GetComponent("ParticleSystem"):Emit(1)
    Routine.WaitFrames(15)
    Time.timeScale = 1
    local mesh = graphic:GetMesh()
    ExpectNear({ #mesh.positions, mesh.positions[1], mesh.uv[1], mesh.uv[3] }, { 4, Vec3(-10, 10, 0), Vec2(0.5, 0.5), Vec2(0.75, 1) })
    ExpectPixels { { 42, 42, red }, { 62, 50, black } }
    ExpectEqual({ graphic.raycastTarget, Graphic(9, 9, { type = "UIParticleSystem" }).enabled }, { false, false })
end)
