local cjson = require "cjson"

local function Add(class, template) return Build(template or {}):AddComponent(class) end

Testing.WriteBundle(Util.AppContentPath() .. "ab_spine_7_skeletondata", {
    ["Assets/NewRes/Spine/7_SkeletonData.asset"] =
        cjson.encode { skeleton = "7.json", atlas = "7.atlas.txt", texture = "7.png" },
    ["Assets/NewRes/7.json"] = '{"bones": [{"name": "hand", "x": 200}], "animations": {"idle": {"duration": 1}}}',
    ["Assets/NewRes/7.atlas.txt"] = "",
    ["Assets/NewRes/7.png"] = Testing.Png(2, 2, Color.red),
})

Test("a role is loaded once it has an id, and its children follow its bones", function()
    local role = Add("RoleResController", { name = "Monk", components = { { type = "WorldSkeleton" } } })
    role:InitData("7")
    role:LoadCharacterRes()
    ExpectLog("Monk spine资源ID为空", 1)
    assert(role.spineID == nil and not role:GetIsLoaded(), "an object without children takes no id")

    local hand = Build({ name = "hand" }, role.transform)
    role:InitData("7")
    role:LoadCharacterRes()
    Routine.WaitFrames(2)
    assert(role:GetIsLoaded())
    ExpectNear(hand.transform.position, Vec3(2, 0, 0))

    role:InitData("")
    role:LoadCharacterRes()
    assert(not role.object:GetComponent("WorldSkeleton").isValid, "an empty id is an id, of no skeleton")
end)

Test("what lacks its partner says so", function()
    Add("SkeletonAnimationHandle")
    ExpectLog('"Hero"', 1)
    local role, shooter = Add("RoleResController"), Add("OnShootEvent")
    role.spineID = "7"
    ExpectError("WorldSkeleton", role.LoadCharacterRes, role)
    ExpectError("Camera", shooter.OnShoot, shooter)
end)

Test("contacts reach the entity's callbacks", function()
    local entity = Add("EntityCollision", { position = { 0, 1.2, 0 },
        components = { { type = "BoxCollider" }, { type = "RigidBody" } } })
    Build { name = "floor", components = { { type = "BoxCollider" } } }
    Build { name = "mist", components = { { type = "BoxCollider", isTrigger = true, size = { 4, 4, 4 } } } }
    for kind, name in pairs { Collision = "floor", Trigger = "mist" } do
        for _, phase in ipairs { "Enter", "Stay", "Exit" } do
            entity["On" .. kind .. phase .. "Callback"] = function(other)
                ExpectEqual(other.object.name, name)
                if not entity.key:find(kind .. phase) then entity.key = entity.key .. kind .. phase .. " " end
            end
        end
    end
    Routine.WaitFrames(30)
    ExpectEqual(entity.key, "TriggerEnter TriggerStay CollisionEnter CollisionStay ")
    entity.key, entity.transform.position = "", Vec3(50, 0, 0)
    Routine.WaitFrames(3)
    assert(entity.key:find("CollisionExit") and entity.key:find("TriggerExit"), entity.key)
end)

Test("a shot takes the id from the parent of what it hits; neither shots nor clicks call back", function()
    local calls, record = Recorder()
    local shooter, clicks = Add("OnShootEvent"), Add("OnTriggerClickEvent")
    shooter.mcamera = Add("Camera")
    shooter:Init(record)
    clicks:Init(record)
    local box = Build { position = { 0, 0, 5 }, components = { { type = "BoxCollider" } } }.transform
    local entity = Build { components = { { type = "EntityInfo", id = 42 } } }.transform
    for _, case in ipairs { { entity, 5, 42 }, { entity, -5, 7 }, { Build({}).transform, 5, 0 }, { nil, 5, 0 } } do
        box:SetParent(case[1], true)
        box.position, OnShootEvent.id = Vec3(0, 0, case[2]), 7
        shooter:OnShoot()
        ExpectEqual(OnShootEvent.id, case[3])
    end
    ExpectLog("-------------------击中-------------42", 1)

    Input.Press(225, 400)
    Routine.WaitFrames(2)
    Input.Release(225, 400)
    assert(clicks.cam == Camera.main and #calls == 0)
end)

Test("equipment replaces what was in its slot", function()
    local role = Build { components = { { type = "Com_Object", listObj = { "Head", "Hand" } } },
        children = { { name = "Head" }, { name = "Hand" } } }:GetComponent("Com_Object")
    ExpectEqual({ role:GetObject("Hand").name, role:GetObject("Tail") }, { "Hand" })
    local stick, sword, hat = Build {}, Build {}, Build {}
    role:SetEquip(3, "stick", stick)
    role:SetEquip(1, "hat", hat)
    role:SetEquip(3, "sword", sword)
    role:SetEquip(3, "blade", sword)
    SceneObject.Destroy(hat)
    Routine.WaitFrames(2)
    assert(IsNull(stick) and role:GetEquip(3) == sword and role:GetEquip(4) == nil)
    ExpectEqual({ role:GetEquipID(3), role:GetEquipID(4), role:GetAllEquip() }, { "blade", "", { sword } })
end)

Test("paths and battle set-ups reach scripts", function()
    local line = Build { components = { { type = "PathLine", path = { "A" } } }, children = { { name = "A" } } }
    assert(line:GetComponent("PathLine"):GetPath()[1] == line.transform:Find("A"))
    local tools = BattleConfigTools()
    tools.configs:Add { character = "monk" }
    local config = tools.configs[1]
    ExpectEqual({ config.posId, config.type, config.character, BattleConfigTools.GetConfigData() }, { -1, 1, "monk", "" })
end)
