local forward = Vec3(0, 0, 1)

local function object(name, position, ...) return Build { name = name, position = position, components = { ... } } end

local function distance(origin, ...)
    local hit = Physics.Raycast(origin, forward, ...)
    return hit and hit.distance or -1
end

--- Lists the contacts of an object, a run of equal ones as one.
local function listen(target)
    local heard, events = {}, target:AddComponent("ContactEvents")
    for _, name in ipairs { "CollisionEnter", "CollisionStay", "CollisionExit", "TriggerEnter", "TriggerStay",
        "TriggerExit", "TriggerEnter2D", "TriggerExit2D" } do
        events["on" .. name]:Add(function(other)
            local line = name .. " " .. other.object.name
            if heard[#heard] ~= line or not name:find("Stay") then heard[#heard + 1] = line end
        end)
    end
    return heard, events
end

Test("a ray meets each shape at its scaled surface", function()
    for _, case in ipairs {
        { { type = "BoxCollider", size = { 1, 1, 3 }, center = { 0, 0, -1 } }, 9 },
        { { type = "BoxCollider", size = { 1, 1, 0 } }, 10 },
        { { type = "SphereCollider", radius = 2 }, 6 },
        { { type = "CapsuleCollider", height = 6 }, 9 },
        { { type = "CapsuleCollider", height = 6, direction = 2 }, 4 },
    } do
        local target = object("target", { 0, 0, 10 }, case[1])
        target.transform.localScale = Vec3(2, 2, -2)
        local hit = Physics.Raycast(Vec3(0, 0, 0), forward)
        ExpectEqual(hit.object, target)
        ExpectNear({ hit.distance, hit.point.z }, { case[2], case[2] }, 0.011, case[1].type)
        ExpectNear(hit.normal, Vec3(0, 0, -1), 0.05, case[1].type)
        target:SetActive(false)
    end
end)

Test("a mesh is hit only on its triangles", function()
    local collider = object("mesh", { 0, 0, 5 }, { type = "MeshCollider" }):GetComponent("Collider")
    ExpectEqual(distance(Vec3(0.2, 0.2, 0)), -1)
    collider.sharedMesh = Mesh({ Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0) }, { 0, 1, 2 })
    for _, convex in ipairs { false, true } do
        collider.convex = convex
        ExpectNear({ distance(Vec3(0.2, 0.2, 0)), distance(Vec3(0.8, 0.8, 0)) }, { 5, -1 }, 0.011)
    end
end)

Test("a cast sees this frame's moves, and keeps to its length and layers", function()
    local parent, origin = Build { name = "parent" }, Vec3(0, 0, 0)
    local near = Build({ name = "near", position = { 0, 0, 5 }, components = { { type = "BoxCollider" } } }, parent.transform)
    object("far", { 0, 0, 5000 }, { type = "BoxCollider" })
    for z = 1, 3 do
        parent.transform.position = Vec3(0, 0, z)
        ExpectNear(distance(origin), 4.5 + z, 0.011)
    end
    ExpectEqual({ distance(origin, 7), distance(origin, 0), distance(origin, -3) }, { -1, -1, -1 })
    ExpectNear(distance(Vec3(0, 0, 8)), 4991.5, 0.011, "from inside")
    near.layer = 2
    ExpectNear({ distance(origin), distance(origin, 100, 4) }, { 4999.5, 7.5 }, 0.011)
    near.transform.position = Vec3(3e38, 0, 0)
    ExpectEqual(distance(origin, 100, -1), -1)
end)

Test("a body falls onto the floor, rests, and leaves it", function()
    local floor = object("floor", { 0, -0.5, 0 }, { type = "BoxCollider", size = { 20, 1, 20 } })
    local crate = Build { name = "crate", position = { 0, 1.5, 0 }, components = { { type = "RigidBody" } },
        children = { { name = "hull", components = { { type = "BoxCollider" } } } } }
    local floorHeard = listen(floor)
    local heard, events = listen(crate)
    local collisions, record = Recorder()
    events.onCollisionEnter:Add(record)
    Routine.WaitSeconds(2)
    ExpectNear(crate.transform.position, Vec3(0, 0.5, 0), 0.05)
    ExpectNear(collisions[1].normal, Vec3(0, 1, 0), 0.01)
    ExpectNear(collisions[1].relativeVelocity.y, 4.4, 0.4)
    crate:GetComponent("RigidBody").velocity = Vec3(0, 10, 0)
    Routine.WaitFrames(5)
    ExpectEqual(heard, { "CollisionEnter floor", "CollisionStay floor", "CollisionExit floor" })
    ExpectEqual(floorHeard, { "CollisionEnter hull", "CollisionStay hull", "CollisionExit hull" })
end)

Test("a body at rest sleeps without stays, wakes to what would move it, and ends its contacts exactly", function()
    local floor = object("floor", { 0, -0.5, 0 }, { type = "BoxCollider", size = { 20, 1, 20 } })
    object("gate", { 0, 0, 0 }, { type = "BoxCollider", size = { 4, 4, 4 }, isTrigger = true })
    local crate = object("crate", { 0, 0.5, 0 }, { type = "BoxCollider" }, { type = "RigidBody" })
    local body, collider = crate:GetComponent("RigidBody"), crate:GetComponent("BoxCollider")
    local heard, stays, events = {}, 0, crate:AddComponent("ContactEvents")
    for _, name in ipairs { "CollisionEnter", "CollisionExit", "TriggerEnter", "TriggerExit" } do
        events["on" .. name]:Add(function(other) heard[#heard + 1] = name .. " " .. other.object.name end)
    end
    local function stay(other) if other.object.name ~= "ball" then stays = stays + 1 end end
    events.onCollisionStay:Add(stay)
    events.onTriggerStay:Add(stay)
    local function staysIn(frames)
        stays = 0
        Routine.WaitFrames(frames)
        return stays
    end

    Routine.WaitSeconds(3)
    ExpectEqual(staysIn(20), 0, "asleep")
    local y = crate.transform.position.y
    for _, case in ipairs {
        { "velocity", function() body.velocity = Vec3(1, 0, 0) end },
        { "spin", function() body.angularVelocity = Vec3(0, 90, 0) end },
        { "move", function() crate.transform.position = crate.transform.position + Vec3(0, 0.3, 0) end },
        { "collider", function() collider.size = Vec3(1, 0.8, 1) end },
        { "kinematic", function()
            body.isKinematic = true
            Routine.WaitFrames(2)
            body.isKinematic = false
        end },
        { "ball", function()
            object("ball", crate.transform.position + Vec3(0, 2, 0), { type = "SphereCollider", radius = 0.2 },
                { type = "RigidBody" })
            Routine.WaitFrames(30)
        end },
    } do
        case[2]()
        ExpectEqual(staysIn(5) > 0, true, case[1] .. " wakes it")
        Routine.WaitSeconds(3)
        ExpectEqual(staysIn(20), 0, case[1] .. ", and it sleeps again")
    end
    ExpectNear(crate.transform.position.y, y - 0.1, 0.02, "it fell onto its smaller collider")
    ExpectEqual(heard, { "CollisionEnter floor", "TriggerEnter gate", "CollisionExit floor", "CollisionEnter floor",
        "CollisionExit floor", "CollisionEnter floor", "CollisionExit floor", "CollisionEnter floor",
        "CollisionEnter ball" })

    -- Moved off the floor, from under the ball and out of the gate while asleep, it leaves all three.
    local before = #heard
    crate.transform.position = Vec3(30, 0.5, 0)
    Routine.WaitFrames(3)
    ExpectEqual({ unpack(heard, before + 1) }, { "CollisionExit floor", "CollisionExit ball", "TriggerExit gate" })
end)

Test("a fixed collider that moves or goes, or a parent that moves, wakes the bodies on it", function()
    local floor = object("floor", { 0, -0.5, 0 }, { type = "BoxCollider", size = { 20, 1, 20 } })
    local crate = object("crate", { 0, 0.5, 0 }, { type = "BoxCollider" }, { type = "RigidBody" })
    local holder = Build { name = "holder", children = { { name = "held", position = { 3, 0.5, 0 },
        components = { { type = "BoxCollider" }, { type = "RigidBody" } } } } }
    Routine.WaitSeconds(3)
    holder.transform.position = Vec3(0, 1, 0)
    Routine.WaitSeconds(1)
    ExpectNear(holder.transform:Find("held").position.y, 0.5, 0.05, "the held one fell back")
    floor.transform.position = Vec3(0, -1.5, 0)
    Routine.WaitSeconds(1)
    ExpectNear(crate.transform.position.y, -0.5, 0.05, "it fell with the floor")
    ExpectNear(Physics.Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0)).distance, 5, 0.06, "a cast sees it where it went")
    Routine.WaitSeconds(3)
    local heard = listen(crate)
    floor:SetActive(false)
    Routine.WaitSeconds(0.5)
    ExpectEqual(crate.transform.position.y < -1, true, "it falls with the floor gone")
    ExpectEqual(heard, { "CollisionExit floor" })
end)

Test("a trigger reports what passes through, and may destroy it", function()
    local gate = object("gate", { 0, 0, 0 }, { type = "BoxCollider", isTrigger = true })
    local ball = object("ball", { -2, 0, 0 }, { type = "SphereCollider" },
        { type = "RigidBody", useGravity = false, velocity = { 10, 0, 0 } })
    local heard, events = listen(gate)
    Routine.WaitFrames(20)
    ExpectEqual(heard, { "TriggerEnter ball", "TriggerStay ball", "TriggerExit ball" })
    ExpectNear(ball.transform.position.x, 2, 0.01)
    events.onTriggerEnter:Add(function(other) SceneObject.Destroy(other.object) end)
    ball.transform.position = Vec3(0, 0, 0)
    Routine.WaitFrames(3)
    ExpectEqual({ IsNull(ball), #heard }, { true, 4 })
end)

Test("a kinematic body that a script moves pushes and carries bodies, passes colliders, and is heard", function()
    local lift = object("lift", { 0, 0, 0 }, { type = "BoxCollider", size = { 4, 1, 4 } }, { type = "RigidBody", isKinematic = true })
    local crate = object("crate", { 0, 1, 0 }, { type = "BoxCollider" }, { type = "RigidBody" })
    local shelf = object("shelf", { 1.5, 1.5, 0 }, { type = "BoxCollider", size = { 1, 0.2, 1 } })
    local gate = object("gate", { -1.5, 2, 0 }, { type = "BoxCollider", isTrigger = true })
    local paddle = object("paddle", { -2, 5, 0 }, { type = "BoxCollider" }, { type = "RigidBody", isKinematic = true })
    local ball = object("ball", { 0, 5, 0 }, { type = "SphereCollider" }, { type = "RigidBody", useGravity = false, drag = 5 })
    local liftHeard, shelfHeard, gateHeard, paddleHeard, ballHeard = listen(lift), listen(shelf), listen(gate), listen(paddle), listen(ball)
    Routine.WaitFrames(5)
    local gaps = { 9, 9 }
    for step = 1, 40 do
        lift.transform.position = lift.transform.position + Vec3(0, 0.05, 0)
        paddle.transform.position = paddle.transform.position + Vec3(0.1, 0, 0)
        Routine.WaitFrames(1)
        gaps[1] = math.min(gaps[1], crate.transform.position.y - lift.transform.position.y)
        gaps[2] = math.min(gaps[2], ball.transform.position.x - paddle.transform.position.x)
    end
    ExpectNear({ gaps[1], gaps[2], crate.transform.position.y, ball.transform.position.x }, { 1, 1, 3, 3 }, 0.02,
        "neither sinks into the other")
    ExpectEqual({ liftHeard[1], paddleHeard[1], ballHeard[1], shelfHeard, gateHeard },
        { "CollisionEnter crate", "CollisionEnter ball", "CollisionEnter paddle", {}, { "TriggerEnter lift", "TriggerStay lift" } })
end)

Test("a 2D trigger follows turned boxes at any depth", function()
    local heard = listen(object("slot", { 0, 0, 0 }, { type = "BoxCollider2D", isTrigger = true }))
    local bar = object("bar", { 0, 2, 30 }, { type = "BoxCollider2D", size = { 4, 0.2 } })
    Routine.WaitFrames(2)
    ExpectEqual(heard, {})
    bar.transform.eulerAngles = Vec3(0, 0, 90)
    Routine.WaitFrames(3)
    bar:SetActive(false)
    Routine.WaitFrames(2)
    ExpectEqual(heard, { "TriggerEnter2D bar", "TriggerExit2D bar" })
end)
