local function Names(transform)
    local names = {}
    for i = 1, transform.childCount do names[i] = transform:GetChild(i - 1).object.name end
    return names
end

local function Add(class, parent) return Build({}, parent):AddComponent(class) end

Test("paths go level by level; GetChild enters inactive objects and GetBone only an inactive start", function()
    local root = Build { name = "root", children = { { name = "off", children = { { name = "bone" } } },
        { name = "on", children = { { name = "bone" } } } } }
    local off, on = Util.Child(root, "off"), Util.Child(root.transform, "on")
    off:SetActive(false)
    root:SetActive(false)
    ExpectEqual({ Util.Child(root, "bone"), Util.Peer(root, "on"), Util.GetBone("bone", nil) }, {})
    assert(Util.GetChild(root.transform, "bone").parent == off.transform)
    assert(Util.GetBone("bone", root) == Util.Peer(off, "on/bone") and Util.GetBone("root", root) == root)
    assert(not root.activeSelf)

    local node = Build({}).transform
    on.transform.eulerAngles, on.transform.localScale = Vec3(0, 0, 30), Vec3(2, 2, 2)
    Util.BindBone(node.object, "bone", root, Vec3(1, 2, 3))
    ExpectNear({ node.localPosition, node.localScale, node.eulerAngles.z }, { Vec3(1, 2, 3), Vec3(1, 1, 1), 30 })
end)

Test("parenting and cloning reset what they are asked to", function()
    local parent, child = Build { position = { 10, 0, 0 } }, Build { position = { 1, 0, 0 } }
    Util.SetObjScale(parent.transform, 2)
    Util.SetParent(child.transform, parent.transform, true, true)
    ExpectNear({ child.transform.position, child.transform.localScale.x }, { Vec3(1, 0, 0), 0.5 })
    local copy = Util.Clone(child.transform).transform
    Util.SetParent(child, parent)
    for _, each in ipairs { copy, child.transform } do
        ExpectNear({ each.parent, each.localPosition, each.localScale }, { parent.transform, Vec3(0, 0, 0), Vec3(1, 1, 1) })
    end
end)

Test("clearing children hides them at once, unless some are excluded", function()
    local root = Build({ children = { { name = "keep" }, { name = "Keep" }, { name = "keep" } } }).transform
    Util.ClearChildEx(root, "keep")
    assert(root:GetChild(1).object.activeSelf)
    Routine.WaitFrames(2)
    ExpectEqual(Names(root), { "keep", "keep" })
    Util.ClearChild(root)
    assert(not root:GetChild(0).object.activeSelf and not root:GetChild(1).object.activeSelf)
    Routine.WaitFrames(2)
    ExpectEqual(Names(root), {})
end)

Test("positions are read as local; setters pass over what is destroyed, and the rest name themselves", function()
    local object = Build({}, Build({ position = { 1, 1, 1 } }).transform)
    Util.SetPosition(object, 4, 5, 6)
    ExpectEqual({ Util.GetPosition(object.transform) }, { 3, 4, 5 })
    Util.AddPositionY(object, 1)
    ExpectEqual({ Util.GetPosition(object) }, { 0, 5, 0 })
    local transform = object.transform
    Util.DestroyObj(object)
    Routine.WaitFrames(2)
    for _, name in ipairs { "SetPosition", "SetLocalPosition", "SetRot", "SetLocalRot" } do
        Util[name](object, 1, 2, 3)
        Util[name](transform, 1, 2, 3)
        Util[name](nil, 1, 2, 3)
    end
    ExpectError("GetPosition", Util.GetPosition, object)
    ExpectError("SetRot", Util.SetRot, Add("BoxCollider"), 1, 2, 3)
    ExpectError("Ray_ToHit", Util.Ray_ToHit, Build({}).transform)
end)

Test("a cast between two points fills the one record, with 20 hits at most", function()
    for z = 1, 25 do Build { position = { 0, 0, 2 * z }, components = { { type = "BoxCollider" } } } end
    local record, origin = Util.s_PhysicsRayHitData, Vec3(0, 0, 0)
    record.hits:Clear()
    for length, count in pairs { [100] = 20, [0] = 0, [5] = 2 } do
        assert(Util.Ray_PosToPos(origin, Vec3(0, 0, length)) == record)
        ExpectEqual({ record.count, #record.hits }, { count, 20 })
    end
    ExpectNear(Util.Ray_PosToPos(origin, Vec3(0, 0, 2)).hits[1].distance, 1.5)
end)

Test("line points are reversed and rounded, and a bad one changes nothing", function()
    local line = Add("LineRenderer")
    Util.SetLineRenererPosition(line.transform, { Vec3(1.234, 2, 3), "(4.125, 5)", "6,7,8,9" })
    ExpectError("not a point", Util.SetLineRenererPosition, line.transform, { "1,x" })
    ExpectNear({ line:GetPosition(0), line:GetPosition(1), line:GetPosition(2) },
        { Vec3(6, 7, 8), Vec3(4.125, 5, 0), Vec3(1.23, 2, 3) })

    -- A vector goes through the text that `tostring` gives it, ties and signs alike.
    for _, axis in ipairs { 0.125, -0.125, 0.625, 0.375, -0.001, 2.675, 1e6 + 0.25 } do
        local point = Vec3(axis, 0, 0)
        Util.SetLineRenererPosition(line.transform, { point })
        ExpectNear(line:GetPosition(0).x, tonumber(tostring(point):match "%(([^,]+),"), 1e-6, axis)
    end
end)

Test("material setters change the shared material at an index", function()
    local renderer, material = Add("MeshRenderer"), Material(Shader.Find("Sprites/Default"))
    renderer.sharedMaterial = material
    Util.SetMaterial_Float(renderer, 0, "_Amount", 0.5)
    ExpectEqual(material:GetFloat("_Amount"), 0.5)
    for _, index in ipairs { -1, 1 } do ExpectError("no material", Util.SetMaterial_Int, renderer, index, "_A", 1) end
end)

Test("particle functions reach inactive descendants", function()
    local root = Build {}
    Util.ScaleParticleSystem(root, 2)
    ExpectEqual(root.transform.localScale, Vec3(1, 1, 1))
    local system = Add("ParticleSystem", root.transform)
    Util.StopParticleSystem(root)
    assert(not system.isEmitting)
    Util.PlayParticleSystem(root)
    assert(system.isEmitting)
    system.object:SetActive(false)
    Util.SetParticleSystemSpeed(root, 3)
    Util.SetParticleSystemSpeed(root, -1)
    Util.ScaleParticleSystem(root, 2)
    ExpectEqual({ system.startSpeed, system.startSize, root.transform.localScale }, { 6, 2, Vec3(2, 2, 1) })
end)
