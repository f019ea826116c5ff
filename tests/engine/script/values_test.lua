-- Vectors, rotations and colours as they cross into the host and back, and components found by class.

local function parts(v)
    local copy = {}
    for key, part in pairs(v) do copy[key] = part end
    return copy
end

Test("a vector, rotation or colour read from the host is a plain table of its class", function()
    local image = SceneObject("shown"):AddComponent("Image")
    local transform = image.transform
    transform.localPosition = Vec3(1, 2, 3)
    transform.sizeDelta = Vec2(4, 5)
    image.color = Color(0.5, 0.25, 1, 0.75)
    local cases = {
        { transform.localPosition, Vec3, { x = 1, y = 2, z = 3 } },
        { transform.localRotation, Quat, { x = 0, y = 0, z = 0, w = 1 } },
        { transform.sizeDelta, Vec2, { x = 4, y = 5 } },
        { image.color, Color, { r = 0.5, g = 0.25, b = 1, a = 0.75 } },
    }
    for _, case in ipairs(cases) do
        local value, class, expected = case[1], case[2], case[3]
        assert(getmetatable(value) == class)
        ExpectEqual(parts(value), expected)
    end

    local position = transform.localPosition
    assert(position == Vec3(1, 2, 3) and not rawequal(position, transform.localPosition))
    ExpectEqual(tostring(position + Vec3.one), "(2.00, 3.00, 4.00)")
    position.x = 7
    ExpectEqual(transform.localPosition.x, 1)
    local kept = {}
    for i = 1, 300 do kept[i] = transform.localPosition end
    collectgarbage()
    for i = 1, 300 do assert(kept[i] == Vec3(1, 2, 3) and getmetatable(kept[i]) == Vec3) end
    for _, corner in ipairs(transform:GetWorldCorners()) do assert(getmetatable(corner) == Vec3) end
end)

Test("a vector, rotation or colour from a script is read as before: missing, extra and bad parts", function()
    local image = SceneObject("written"):AddComponent("Image")
    local transform, light = image.transform, SceneObject("lit"):AddComponent("Light")
    local function set(target, key) return function(value) target[key] = value end end
    local function get(target, key) return function() return parts(target[key]) end end
    local targets = {
        Vec3 = { set(transform, "localPosition"), get(transform, "localPosition") },
        Quat = { set(transform, "localRotation"), get(transform, "localRotation") },
        Vec2 = { set(transform, "sizeDelta"), get(transform, "sizeDelta") },
        Color = { set(image, "color"), get(image, "color") },
        ["Color field"] = { set(light, "color"), get(light, "color") },
    }
    -- The target, what is written, and what is read back or a fragment of the error.
    local cases = {
        { "Vec3", Vec3(1, 2, 3), { x = 1, y = 2, z = 3 } },
        { "Vec3", { x = 1, y = 2 }, { x = 1, y = 2, z = 0 } },
        { "Vec3", Vec2(1, 2), { x = 1, y = 2, z = 0 } },
        { "Vec3", { x = 1, y = 2, z = 3, w = 4, name = "extra", [1] = 9 }, { x = 1, y = 2, z = 3 } },
        { "Vec3", { 4, 5, 6 }, { x = 4, y = 5, z = 6 } },
        { "Vec3", { x = 1LL, y = 2, z = 3 }, { x = 1, y = 2, z = 3 } },
        { "Vec3", { x = 0 / 0, y = 0, z = 0 }, "a finite number expected, got nan" },
        { "Vec3", { x = 0, y = -math.huge, z = 0 }, "a finite number expected, got -inf" },
        { "Vec3", { x = 0, y = 0, z = 1e300 }, "1e+300 is too large" },
        { "Vec3", { x = 1 }, "a Vec3 expected" },
        { "Vec3", { x = "1", y = 2, z = 3 }, "a number expected, got a text" },
        { "Vec3", { x = 1, y = 2, z = false }, "a number expected, got a boolean" },
        { "Vec3", { 1, 2, 3, 4 }, "a Vec3 expected" },
        { "Vec3", 5, "a Vec3 expected, got a number" },
        { "Vec3", nil, "a Vec3 expected, got nil" },
        { "Quat", { x = 0, y = 0, z = 0, w = 1, extra = true }, { x = 0, y = 0, z = 0, w = 1 } },
        { "Quat", { 0, 0, 0, 1 }, { x = 0, y = 0, z = 0, w = 1 } },
        { "Quat", { x = 0, y = 0, z = 0 }, "a Quat expected" },
        { "Quat", { x = 0, y = 0, z = 0, w = 0 / 0 }, "a finite number expected" },
        { "Vec2", Vec2(3, 4), { x = 3, y = 4 } },
        { "Vec2", Vec3(3, 4, 5), { x = 3, y = 4 } },
        { "Vec2", { 3, 4 }, { x = 3, y = 4 } },
        { "Vec2", { 3, 4, 5 }, "a Vec2 expected" },
        { "Vec2", { x = 3 }, "a Vec2 expected" },
        { "Vec2", { x = 3, y = math.huge }, "a finite number expected, got inf" },
        { "Color", Color(0.5, 0.25, 1, 0.75), { r = 0.5, g = 0.25, b = 1, a = 0.75 } },
        { "Color", { r = 1, g = 0, b = 0 }, { r = 1, g = 0, b = 0, a = 1 } },
        { "Color", { r = 1, g = 0 }, "a Color expected" },
        { "Color", { r = 1, g = 0, b = 0, a = "x" }, "a number expected, got a text" },
        { "Color", Vec3(1, 0, 0), "a Color expected" },
        { "Color field", { r = 0, g = 1, b = 0 }, { r = 0, g = 1, b = 0, a = 1 } },
        { "Color field", { r = 0, g = 1, b = 0 / 0 }, "a finite number expected" },
    }
    for i, case in ipairs(cases) do
        local write, read = targets[case[1]][1], targets[case[1]][2]
        if type(case[3]) == "string" then
            ExpectError(case[3], write, case[2])
        else
            write(case[2])
            ExpectNear(read(), case[3], 1e-6, case[1] .. " case " .. i)
        end
    end
end)

Test("a component is found by its class's name, by its class, and by a base class", function()
    local object = SceneObject("found")
    local image = object:AddComponent(Image)
    assert(object:GetComponent("Image") == image and object:GetComponent(Image) == image)
    assert(object:GetComponent("Graphic") == image and image:GetComponent("UIRect") ~= nil)
    assert(object:GetComponent("Light") == nil and object:GetComponent("Transform") == object.transform)
    local light = object:AddComponent("Li" .. "ght")
    assert(object:GetComponent("Li" .. "ght") == light)
    -- A table that stands for a class is read each time.
    local named = { __name = "Light" }
    assert(object:GetComponent(named) == light)
    named.__name = "Image"
    assert(object:GetComponent(named) == image)
    ExpectError("there is no component class \"Nothing\"", object.GetComponent, object, "Nothing")
    ExpectError("a class or its name expected", object.GetComponent, object, {})
    ExpectError("a text expected, got a number", object.GetComponent, object, 3)
end)
