local red, blue, black = Color(1, 0, 0, 1), Color(0, 0, 1, 1), Color(0, 0, 0, 1)

local function System(fields, object)
    fields.type, object = "ParticleSystem", object or {}
    object.components = { fields }
    return Build(object):GetComponent("ParticleSystem")
end

--- One unit is one pixel, with the origin at the screen's lower left corner.
local function PixelCamera()
    Screen.SetResolution(100, 100)
    local camera = { type = "Camera", orthographic = true, orthographicSize = 50, depth = 5 }
    Build { position = { 50, 50, -10 }, components = { camera } }
end

Test("rate, bursts, delay, rounds and the cap decide how many there are", function()
    local bursts = { { time = 0, count = 3 }, { time = 0.5, count = 4 } }
    for label, case in pairs {
        rate = { { rateOverTime = 10 }, 1.05, 10 },
        delay = { { rateOverTime = 10, startDelay = 0.5 }, 1.05, 5 },
        ["one round"] = { { rateOverTime = 0, bursts = bursts, duration = 1, loop = false }, 2.2, 7 },
        looping = { { rateOverTime = 0, bursts = bursts, duration = 1 }, 2.2, 17 },
        dying = { { rateOverTime = 0, bursts = bursts, startLifetime = 0.8 }, 1.1, 4 },
        cap = { { rateOverTime = 1e30, maxParticles = 20 }, 0.05, 20 },
        absurd = { { bursts = bursts, duration = 0, maxParticles = -1 }, 1e30, 0 },
    } do
        local system = System(case[1])
        system:Simulate(case[2])
        ExpectEqual(system.particleCount, case[3], label)
    end
    ExpectError("texture sheet", System, { textureSheet = { enabled = true, columns = 0 } })
end)

Test("a stopped system plays until its last particle ends, and starts over with its children", function()
    local fields = { rateOverTime = 0, bursts = { { count = 2 } }, startLifetime = 0.2 }
    local parent = System(fields, { children = { { components = { fields } } } })
    local child = parent.transform:GetChild(0).object:GetComponent("ParticleSystem")
    Routine.WaitFrames(2)
    parent:Stop()
    assert(child.isPlaying and not child.isEmitting)
    Routine.WaitSeconds(0.3)
    assert(not child.isPlaying and not parent.isPlaying)
    parent:Play()
    Routine.WaitFrames(2)
    ExpectEqual({ parent.particleCount, child.particleCount }, { 2, 2 })
    parent.object:SetActive(false)
    assert(not child.isPlaying)
end)

Test("a system that is stepped by hand is not stepped twice", function()
    local system = System { rateOverTime = 105 }
    for _ = 1, 5 do
        system:Simulate(0.02)
        Routine.WaitFrames(1)
    end
    ExpectEqual(system.particleCount, 10)
end)

Test("particles fly, fall, grow and show their sheet's frame; world ones stay behind", function()
    PixelCamera()
    for space, x in pairs { World = 40, Local = 70 } do
        local system = System({
            playOnAwake = false, shape = "Box", boxSize = { 0, 0, 0 }, simulationSpace = space, gravity = { 0, -40, 0 },
            startSpeed = 20, startSize = 4, startLifetime = 1.25, sizeOverLifetime = { keys = { { 0, 1 }, { 0.8, 3 } } },
            textureSheet = { enabled = true, columns = 2 },
        }, { position = { 20, 70, 0 }, rotation = { 0, 90, 0 } })
        local texture = Testing.Texture(8, 8, { red, blue })
        texture.filterMode = FilterMode.Point
        system.object:GetComponent("ParticleRenderer").material:SetTexture("_MainTex", texture)
        system:Emit(1)
        ExpectNear(Testing.Pixel(21, 70), red, 0.02, space)
        system:Simulate(1)
        system.transform.position = Vec3(50, 70, 0)
        ExpectNear({ Testing.Pixel(x - 5, 55), Testing.Pixel(x - 7, 50) }, { blue, black }, 0.02, space)
        system:Clear()
    end
end)
