Test("world values follow the parents", function()
    local parent = Build { position = { 1, 0, 0 }, rotation = { 0, 90, 0 }, scale = { 2, 2, 2 },
        children = { { name = "child", position = { 0, 0, 1 } } } }.transform
    local child = parent:GetChild(0)
    ExpectNear(child.position, Vec3(3, 0, 0))
    parent.localPosition = Vec3(0, 5, 0)
    ExpectNear(child.position, Vec3(2, 5, 0))
    child.position, child.eulerAngles = Vec3(0, 5, 4), Vec3.zero
    ExpectNear({ child.localPosition, child.localEulerAngles }, { Vec3(-2, 0, 0), Vec3(0, 270, 0) })
end)

Test("reparenting keeps the world placement or the local one", function()
    local parent = Build { position = { 1, 0, 0 }, rotation = { 0, 0, 90 }, scale = { 2, 4, 1 } }.transform
    local kept, moved = Build { position = { 1, 2, 0 } }.transform, Build { position = { 1, 2, 0 } }.transform
    kept:SetParent(parent, true)
    moved:SetParent(parent, false)
    ExpectNear({ kept.position, kept.lossyScale, kept.eulerAngles }, { Vec3(1, 2, 0), Vec3.one, Vec3.zero })
    ExpectNear(moved.position, Vec3(-7, 2, 0))
end)

Test("the hierarchy has no circles and no endless depth", function()
    local top = Build { name = "top", children = { { name = "below" } } }.transform
    ExpectError("cannot be put below itself", top.SetParent, top, top:Find("below"))
    ExpectError("nested more than 200 deep", function()
        for _ = 1, 300 do top = SceneObject.Instantiate(Build {}, top).transform end
    end)
end)

Test("Find sees active objects, and Transform.Find all", function()
    local root = Build { name = "r", children = { { name = "a", children = { { name = "b", active = false } } } } }
    assert(SceneObject.Find("a") == SceneObject.Find("/r/a") and not SceneObject.Find("/a"))
    assert(not SceneObject.Find("r/a/b") and root.transform:Find("a/b"))
end)

Test("the inverse follows every change at the object and above it", function()
    local top = Build { children = { { name = "mid", children = { { name = "leaf", position = { 1, 0, 0 } } } } } }.transform
    local other = Build { position = { 0, 3, 0 }, rotation = { 90, 0, 0 } }.transform
    local mid, leaf = top:Find("mid"), top:Find("mid/leaf")
    local point = Vec3(1, 2, 3)
    for _, change in ipairs {
        function() top.localPosition = Vec3(4, 0, 0) end,
        function() mid.localEulerAngles = Vec3(0, 0, 90) end,
        function() top.localScale = Vec3(2, 1, 3) end,
        function() leaf.localEulerAngles = Vec3(30, 0, 0) end,
        function() mid:SetParent(other, true) end,
        function() mid:SetParent(top, false) end,
        function() top.position = Vec3(0, 0, 5) end,
        function() mid.localScale = Vec3(0, 1, 1) end,
        function() mid.localScale = Vec3(1, 1, 1) end,
    } do
        -- Reading the leaf's inverse keeps those above it too.
        leaf:InverseTransformPoint(point)
        change()
        if mid.localScale.x == 0 then
            ExpectNear(mid:InverseTransformPoint(mid:TransformPoint(point)), Vec3(0, 2, 3))
        else
            ExpectNear({ leaf:InverseTransformPoint(leaf:TransformPoint(point)), mid:InverseTransformPoint(mid:TransformPoint(point)) }, { point, point })
        end
    end
end)
