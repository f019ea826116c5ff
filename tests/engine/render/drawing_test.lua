-- The camera of these cases sees one unit as one pixel, with the origin at the screen's lower left corner.

local red, green, blue = Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)
local white, black = Color(1, 1, 1, 1), Color(0, 0, 0, 1)

local function PixelCamera()
    Screen.SetResolution(100, 100)
    local camera = { type = "Camera", orthographic = true, orthographicSize = 50, depth = 5 }
    return Build({ position = { 50, 50, -10 }, components = { camera } }):GetComponent("Camera")
end

local function Picture(x, y, z, texture)
    local renderer = Build({ position = { x, y, z } }):AddComponent("SpriteRenderer")
    texture.filterMode = FilterMode.Point
    renderer.sprite = Sprite(texture)
    renderer.sprite.pixelsPerUnit = 1
    return renderer
end

--- Sees only layer 8, on which the sprites of a case are put; gives a sprite material that hides back faces.
local function SpriteLayerCamera()
    PixelCamera().cullingMask = 256
    Camera.main.cullingMask = 1
    local culled = Material(Shader.Find("Sprites/Default"))
    culled:SetInt("_Cull", 2)
    return culled
end

--- 20 by 20, facing the camera.
local function Quad(x, y, z, shader, color)
    local object = Build({ position = { x, y, z } })
    local corners = { Vec3(-10, -10, 0), Vec3(-10, 10, 0), Vec3(10, 10, 0), Vec3(10, -10, 0) }
    object:AddComponent("MeshFilter").sharedMesh = Mesh(corners, { 0, 1, 2, 2, 3, 0 })
    local renderer = object:AddComponent("MeshRenderer")
    renderer.sharedMaterial = Material(Shader.Find(shader))
    renderer.sharedMaterial:SetColor("_BaseColor", color)
    return renderer
end

Test("a sprite lies upright around its pivot, and follows its texture, flip and border", function()
    PixelCamera()
    local texture = Testing.Texture(20, 10, { red, green, green, blue })
    local renderer = Picture(30, 20, 0, texture)
    ExpectPixels { { 19, 20, black }, { 20, 15, red }, { 39, 24, blue }, { 40, 20, black }, { 30, 25, black } }

    texture:SetPixel(0, 9, white)
    renderer.flipX = true
    ExpectPixels { { 39, 24, white }, { 39, 15, red }, { 20, 20, blue } }

    renderer.flipX = false
    renderer.sprite.border = { x = 5, y = 0, z = 5, w = 0 }
    renderer.size = Vec2(60, 10)
    ExpectPixels { { 4, 20, red }, { 5, 20, green }, { 54, 20, green }, { 55, 20, blue } }
end)

Test("transparent things are sorted by order and then distance, and hidden by nearer opaque ones", function()
    PixelCamera()
    local near = Picture(50, 50, 0, Testing.Texture(40, 40, red))
    local far = Picture(50, 50, 2, Testing.Texture(40, 40, blue))
    near.color = Color(1, 1, 1, 0.5)
    Quad(35, 35, -1, "Unlit", green)
    Quad(35, 35, -0.5, "Unlit", white)
    ExpectPixels { { 60, 60, Color(0.5, 0, 0.5, 1) }, { 35, 35, green } }
    far.sortingOrder = 1
    ExpectPixels { { 60, 60, blue }, { 35, 35, green } }
end)

Test("sprites alike and next to each other in the order are drawn in one call, in that order, as they are alone", function()
    local culled = SpriteLayerCamera()
    local white20, blue20 = Testing.Texture(20, 20, white), Testing.Texture(20, 20, blue)
    local function Sprite(x, texture, color)
        local renderer = Picture(x, 50, 0, texture)
        renderer.object.layer, renderer.sharedMaterial, renderer.color = 8, culled, color
        return renderer
    end
    Sprite(30, white20, red)
    Sprite(40, white20, Color(0, 1, 0, 0.5))
    -- Mirrored, it would face away if its triangles were not turned round when merged.
    Sprite(50, white20, Color(0, 0, 1, 0.5)).transform.localScale = Vec3(-1, 1, 1)
    Sprite(85, blue20, white)
    Sprite(15, white20, Color(1, 1, 1, 0.5)).sortingOrder = 1
    ExpectPixels {
        { 10, 50, Color(0.5, 0.5, 0.5, 1) }, { 22, 50, Color(1, 0.5, 0.5, 1) }, { 35, 50, Color(0.5, 0.5, 0, 1) },
        { 45, 50, Color(0, 0.25, 0.5, 1) }, { 55, 50, Color(0, 0, 0.5, 1) }, { 85, 50, blue },
    }
    -- The three of order 0 and one texture, the blue one, and the one of order 1.
    ExpectEqual(Screen.drawCalls, 3)
end)

Test("a run drawn again follows its sprites as they turn over, leave and come back", function()
    local culled = SpriteLayerCamera()
    local texture = Testing.Texture(10, 10, white)
    local renderers = {}
    for i, x in ipairs { 20, 50, 80 } do
        renderers[i] = Picture(x, 50, 0, texture)
        renderers[i].object.layer, renderers[i].sharedMaterial = 8, culled
    end
    local function Expect(first, second, third)
        ExpectPixels { { 20, 50, first }, { 50, 50, second }, { 80, 50, third } }
        ExpectEqual(Screen.drawCalls, 1)
    end
    Expect(white, white, white)
    -- As many triangles as before, wound the other way round: back faces are hidden, so a stale winding shows.
    renderers[2].transform.localScale = Vec3(-1, 1, 1)
    Expect(white, white, white)
    renderers[2].transform.localScale = Vec3(1, 1, 1)
    renderers[1].enabled = false
    Expect(black, white, white)
    renderers[1].enabled = true
    renderers[3].transform.localScale = Vec3(1, -1, 1)
    Expect(white, white, white)
end)

Test("overlapping sprites drawn in runs look pixel for pixel as they do drawn one by one", function()
    local culled = SpriteLayerCamera()
    local bands = Testing.Texture(12, 8, { red, green, blue, white })
    local other = Testing.Texture(10, 10, Color(1, 1, 0, 1))
    local bordered = Sprite(bands)
    bordered.pixelsPerUnit, bordered.border = 1, { x = 3, y = 2, z = 3, w = 2 }
    local renderers = {}
    -- Runs of one material and texture, broken by another texture, by sorting and by nearness.
    for i = 1, 48 do
        local z = i % 12 == 0 and -0.5 or 0
        local renderer = Picture((i * 37) % 80 + 10, (i * 53) % 80 + 10, z, i >= 9 and i <= 12 and other or bands)
        renderer.object.layer = 8
        renderer.color = Color((i % 4) / 3, (i % 5) / 4, 1 - (i % 3) / 2, 0.3 + (i % 3) * 0.3)
        renderer.flipX, renderer.flipY = i % 2 == 0, i % 5 == 0
        if i > 24 and i <= 40 then renderer.sharedMaterial = culled end
        if i % 6 == 0 then renderer.transform.localScale = Vec3(-2, 1, 1) end
        if i % 8 == 0 then renderer.transform.localEulerAngles = Vec3(0, 0, 90 * (i % 3 + 1)) end
        if i % 11 == 0 then renderer.sortingOrder = -1 end
        if i % 10 == 0 then renderer.sprite, renderer.size = bordered, Vec2(30, 14) end
        renderers[i] = renderer
    end
    local merged = Screen.Capture()
    local mergedCalls = Screen.drawCalls
    -- A material of its own each, alike as they are, keeps every sprite from the others.
    for _, renderer in ipairs(renderers) do local _ = renderer.material end
    local alone = Screen.Capture()
    ExpectEqual(Screen.drawCalls, #renderers)
    assert(mergedCalls <= 12, mergedCalls)
    if merged:EncodeToPng() ~= alone:EncodeToPng() then
        for y = 0, 99 do
            for x = 0, 99 do ExpectEqual(merged:GetPixel(x, y), alone:GetPixel(x, y), ("pixel %d, %d"):format(x, y)) end
        end
    end
end)

Test("merged sprites of colours on the steps of 8 bits, which are packed so, look as they do alone", function()
    SpriteLayerCamera()
    local bands = Testing.Texture(12, 8, { red, green, blue, white })
    local renderers = {}
    for i = 1, 24 do
        local renderer = Picture((i * 37) % 80 + 10, (i * 53) % 80 + 10, 0, bands)
        renderer.object.layer = 8
        renderer.color = Color(i * 41 % 256 / 255, i * 97 % 256 / 255, i * 13 % 256 / 255, (64 + i * 7) / 255)
        renderers[i] = renderer
    end
    local merged = Screen.Capture()
    ExpectEqual(Screen.drawCalls, 1)
    for _, renderer in ipairs(renderers) do local _ = renderer.material end
    local alone = Screen.Capture()
    ExpectEqual(Screen.drawCalls, #renderers)
    assert(merged:EncodeToPng() == alone:EncodeToPng(), "the merged picture differs")
end)

Test("1,000 sprites of one texture, all over the screen, are one call", function()
    SpriteLayerCamera()
    local texture = Testing.Texture(10, 10, green)
    for i = 1, 1000 do Picture(i * 7 % 100, i * 13 % 100, i % 5, texture).object.layer = 8 end
    ExpectPixels { { 0, 0, green }, { 50, 50, green } }
    ExpectEqual(Screen.drawCalls, 1)
end)

Test("what is disabled, on an unseen layer, out of view or facing away is not drawn", function()
    local camera = PixelCamera()
    camera.cullingMask = 256
    local quads = {}
    for i, x in ipairs { 10, 30, 50, 70, 90, 500 } do
        quads[i] = Quad(x, 50, 0, "Unlit", red)
        quads[i].object.layer = 8
    end
    Camera.main.cullingMask = 1
    quads[1].enabled = false
    quads[2].object.layer = 9
    quads[3].transform.eulerAngles = Vec3(0, 180, 0)
    quads[4].transform.localScale = Vec3(-1, 1, 1)
    ExpectPixels { { 10, 50, black }, { 30, 50, black }, { 50, 50, black }, { 70, 50, red }, { 90, 50, red } }
    ExpectEqual(Screen.drawCalls, 3)
end)

Test("a renderer's own material is a copy made once, which can be made transparent", function()
    PixelCamera()
    local first, second = Quad(20, 50, 0, "Unlit", red), Quad(60, 50, 0, "Unlit", blue)
    second.sharedMaterial = first.sharedMaterial
    local own = second.material
    assert(own == second.material and own ~= first.sharedMaterial)
    own:SetInt("_SrcBlend", 5)
    own:SetInt("_DstBlend", 10)
    own:SetColor("_BaseColor", Color(1, 1, 1, 0.3))
    ExpectPixels { { 20, 50, red }, { 60, 50, Color(0.3, 0.3, 0.3, 1) } }
end)

Test("a lit surface has the ambient colour and the brightest lights, by their angle", function()
    PixelCamera()
    Quad(50, 50, 0, "Lit", white)
    ExpectPixels { { 50, 50, Color(0.2, 0.2, 0.2, 1) } }
    Build { components = { { type = "Light", color = "#00ff00", intensity = 0.5 } } }
    Build { rotation = { 60, 0, 0 }, components = { { type = "Light", color = "#ff0000" } } }
    ExpectPixels { { 50, 50, Color(0.7, 0.7, 0.2, 1) } }
    Lighting.pixelLightCount = 1
    ExpectPixels { { 50, 50, Color(0.7, 0.2, 0.2, 1) } }
end)

Test("a line is a ribbon of its width", function()
    PixelCamera()
    local points = { { 10, 50, 0 }, { 10, 50, 0 }, { 90, 50, 0 } }
    local line = Build({ components = { { type = "LineRenderer", positions = points, startWidth = 10, endWidth = 10 } } })
    ExpectPixels { { 50, 54, white }, { 50, 45, white }, { 50, 55, black }, { 9, 50, black } }
    ExpectError("no point 3", function() line:GetComponent("LineRenderer"):SetPosition(3, Vec3(0, 0, 0)) end)
end)

Test("a camera's target can be read back and drawn with", function()
    local camera = PixelCamera()
    local quad = Quad(20, 80, 0, "Unlit", red)
    local target = RenderTexture(50, 50)
    camera.targetTexture, camera.backgroundColor = target, Color(0, 0, 1, 0)
    camera:Render()
    ExpectPixels({ { 10, 40, red }, { 10, 10, Color(0, 0, 1, 0) } }, target)

    PixelCamera()
    Picture(75, 25, 0, target).object.layer = 9
    camera.cullingMask = 1
    quad.sharedMaterial:SetColor("_BaseColor", green)
    ExpectPixels { { 60, 40, green }, { 60, 10, black } }
end)

Test("a perspective camera's conversions agree with its picture", function()
    Screen.SetResolution(200, 100)
    local camera = Build({ position = { 0, 0, 0 }, rotation = { 0, 90, 0 },
                           components = { { type = "Camera", fieldOfView = 90, depth = 5 } } }):GetComponent("Camera")
    local world, screen = Vec3(100, 50, -100), Vec3(150, 75, 100)
    ExpectNear(camera:WorldToScreenPoint(world), screen, 0.01)
    ExpectNear(camera:ScreenToWorldPoint(screen), world, 0.01)
    ExpectNear(camera:ScreenPointToRay(Vec2(150, 75)).direction, Vec3(2 / 3, 1 / 3, -2 / 3))
    Quad(100, 50, -100, "Unlit", red).transform.eulerAngles = Vec3(0, 90, 0)
    ExpectPixels { { 145, 70, red }, { 154, 79, red }, { 144, 75, black }, { 150, 80, black } }
end)

Test("textures survive encoding, and packing keeps them apart and shrinks what does not fit", function()
    local texture = Testing.Texture(16, 16, red)
    texture:SetPixel(0, 0, Color(0, 1, 0, 0.5))
    ExpectEqual(Texture.Decode(texture:EncodeToPng()):GetPixels(), texture:GetPixels())
    ExpectPixels({ { 15, 15, red } }, Texture.Decode(texture:EncodeToJpg(95)))
    -- The chunk after the header claims 1.2 GB, which would otherwise be reserved before the bytes were missed.
    local png = texture:EncodeToPng()
    ExpectError("the image is damaged", Texture.Decode, png:sub(1, 33) .. "\77\0\0\11" .. png:sub(38))

    local atlas, colors = Texture(1, 1), { red, green, blue }
    local sources = { Testing.Texture(40, 40, red), Testing.Texture(40, 20, green), Testing.Texture(100, 8, blue) }
    for i, place in ipairs(atlas:PackTextures(sources, 4, 64)) do
        ExpectEqual(place.width * atlas.width, sources[i].width / 2)
        local x, y = place.x * atlas.width, place.y * atlas.height
        ExpectPixels({ { x - 2, y - 2, colors[i] }, { x + sources[i].width / 2 + 1, y, colors[i] } }, atlas)
    end
    ExpectError("do not fit", atlas.PackTextures, atlas, sources, 60, 64)
    ExpectError("cannot be", Texture, 100000, 1)
    ExpectError("index 1", Mesh, { Vec3(0, 0, 0) }, { 0, 0, 1 })
end)
