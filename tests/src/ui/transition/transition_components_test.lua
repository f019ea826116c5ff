local frames = Routine.WaitFrames

local function grow(seconds)
    local record = { target = ".", duration = seconds, destVector3 = { value = { 2, 2, 2 } } }
    return Build { components = { { type = "ScaleTransitionMono", scaleTransition = record } } }:GetComponent("MonoTransition")
end

local function combine(entries)
    local combiner = Build {}:AddComponent("TransitionCombiner")
    combiner.transitionList = entries
    return combiner
end

local function insert(transition, position)
    return { transition = transition, combineType = ECombineType.Insert, insertPosition = position }
end

local function slide()
    local object = Build {
        components = { { type = "Animator" }, { type = "AnimationTransitionMono", anim = ".", clip = "Slide.anim" } },
    }
    return object:GetComponent("AnimationTransitionMono"), object.transform
end

Test("a combiner starts each entry at its place, not counting a pause", function()
    local a, b, c, d = grow(0.1), grow(0.2), grow(0.1), grow(0.02)
    local inner = combine { { transition = c } }
    local combiner = combine { { transition = a }, {}, insert(b, 0.06), { transition = inner }, insert(d, -1) }
    ExpectNear(combiner.length, 0.36)
    local starts, note = Recorder()
    local first = Time.frameCount
    for name, entry in pairs { a = a, b = b, c = c, d = d } do
        entry.scaleTransition.onStart:Add(function() note(name .. Time.frameCount - first) end)
    end
    combiner:Resume()
    assert(not combiner.isPlaying)
    combiner:Play()
    frames(4)
    combiner:Pause()
    frames(20)
    assert(not b.isPlaying and not b.finished)
    combiner:Resume()
    WaitUntil(function() return combiner.finished end)
    ExpectEqual({ starts, c.finished }, { { "d0", "a0", "b2", "c32" }, true })
end)

Test("the timeline follows a changed count by itself, and other changes on request", function()
    local a = grow(1)
    local combiner = combine { { transition = a }, {} }
    ExpectEqual(combiner.length, 1)
    a.scaleTransition.duration = 2
    ExpectEqual(combiner.length, 1)
    combiner:CombineTransition()
    ExpectEqual(combiner.length, 2)
    combiner.transitionList:Add { transition = grow(3) }
    ExpectEqual(combiner.length, 5)
end)

Test("stopping a combiner finishes only what runs; a destroyed entry is passed over", function()
    local a, b = grow(0.1), grow(0.1)
    local combiner = combine { { transition = a }, { transition = b } }
    combiner:Play()
    combiner:Stop(true)
    frames(8)
    ExpectEqual({ a.transform.localScale.x, b.transform.localScale.x, combiner.finished }, { 2, 1, true })
    SceneObject.Destroy(a.object)
    Routine.Wait(combiner:PlayUntilFinish())
    ExpectEqual(b.transform.localScale.x, 2)
end)

Test("a combiner that contains itself is an error", function()
    local inner = combine { { transition = grow(1) } }
    local outer = combine { { transition = inner } }
    ExpectEqual(outer.length, 1)
    inner.transitionList[1] = { transition = outer }
    ExpectError("contains itself", inner.CombineTransition, inner)
    outer.transitionList:Add { transition = outer }
    ExpectError("contains itself", outer.Play, outer)
end)

Test("a clip plays to its last pose, and a combiner waits for it every time", function()
    local animation, body = slide()
    local combiner = combine { { transition = animation } }
    for _ = 1, 2 do
        local began = Time.time
        Routine.Wait(combiner:PlayUntilFinish())
        ExpectNear(Time.time - began, 0.23, 0.04)
        ExpectEqual(body.localPosition.x, 10)
        ExpectLog("Destroy", 1)
    end
end)

Test("a paused clip keeps its time, and stopping it gives the animator its speed back", function()
    local animation, body = slide()
    animation:Play()
    frames(4)
    animation:Pause()
    local x = body.localPosition.x
    frames(20)
    assert(x > 0 and body.localPosition.x == x and not animation.finished)
    animation:Stop(true)
    ExpectEqual({ animation.anim.speed, body.localPosition.x, animation.finished }, { 1, 10, true })
    animation:Play()
    frames(2)
    animation:Play()
    frames(4)
    assert(animation.isPlaying, "the play that was replaced must not stop this one")
end)

Test("a stretch times width and height apart, and ends with the later", function()
    local stretch = Build { components = { { type = "UIRect" }, {
        type = "StretchTransitionMono", target = ".", initSize = { 10, 20 }, destSize = { 50, 60 },
        horizonDelay = 0.04, horizonDuration = 0.08, horizonEase = "Linear", verticalDuration = 0.08, verticalEase = "Linear",
    } } }:GetComponent("StretchTransitionMono")
    ExpectNear(stretch.length, 0.12)
    stretch:Play()
    frames(3)
    stretch:Pause()
    frames(3)
    ExpectNear(stretch.target.sizeDelta, Vec2(20, 50))
    stretch:Resume()
    frames(2)
    assert(stretch.isPlaying)
    frames(1)
    ExpectEqual({ stretch.finished, stretch.target.sizeDelta }, { true, Vec2(50, 60) })
    stretch:Play()
    stretch:Stop(true)
    frames(1)
    ExpectEqual({ stretch.finished, stretch.target.sizeDelta }, { true, Vec2(50, 60) })
end)

Test("a combiner goes on past entries whose targets are destroyed", function()
    local scale = grow(0.1)
    local stretch = Build { components = { { type = "UIRect" }, {
        type = "StretchTransitionMono", target = ".", destSize = { 50, 60 }, horizonDuration = 0.1, verticalDuration = 0.1,
    } } }:GetComponent("StretchTransitionMono")
    local target = Build { components = { { type = "UIRect" } } }
    stretch.target, scale.scaleTransition.target = target.transform, target.transform
    local combiner = combine { { transition = scale }, insert(stretch, 0) }
    local play = combiner:PlayUntilFinish()
    Routine.Start(function() Routine.Wait(play) end)
    frames(2)
    SceneObject.Destroy(target)
    frames(3)
    ExpectEqual({ play.finished, scale.finished, stretch.finished, stretch.isPlaying }, { true, true, true, false })
end)
