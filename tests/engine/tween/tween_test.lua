local frames = Routine.WaitFrames

local function linear(from, to, duration, set) return Tweens.Value(from, to, duration, set):SetEase(Ease.Linear) end
local function mover() return Build { name = "mover" }.transform end

Test("eases and curves give their known values", function()
    local cases = {
        { Ease.Default, 0.4375 }, { Ease.Linear, 0.25 }, { Ease.SineOut, 0.3827 }, { Ease.CubicInOut, 0.0625 },
        { Ease.BackIn, -0.0641 }, { Ease.BounceOut, 0.4727 }, { Ease.ElasticOut, 0.9116 }, { Ease.CircIn, 0.0318 },
        { { keys = { { 1, 1 }, { 0, 0 }, { 0.5, 2 } } }, 1 },
        { { keys = { { 0, 0 }, { 1, 1 } }, shape = "Smooth" }, 0.15625 },
        { { keys = { { 0, 0.5 }, { 1, 1 } }, shape = "Step" }, 0.5 },
        { { keys = { { 0, 0, 0, 0 }, { 1, 1, 2, 2 } } }, 0.0625 },
    }
    for index, case in ipairs(cases) do
        local values, record = Recorder()
        Routine.Wait(Tweens.Value(0, 1, 0.08, record):SetEase(case[1]):WaitForEnd())
        ExpectNear(values[1], case[2], 1e-3, index)
        ExpectEqual({ #values, values[4] }, { 4, 1 }, index)
    end
end)

Test("loops restart, turn back or go on", function()
    for style, expected in pairs {
        [LoopStyle.Restart] = { 2, 4, 1, 3, 5 },
        [LoopStyle.BackAndForth] = { 2, 4, 4, 2, 0 },
        [LoopStyle.Incremental] = { 2, 4, 6, 8, 10 },
    } do
        local values, record = Recorder()
        Routine.Wait(linear(0, 5, 0.05, record):SetLoops(2, style):WaitForEnd())
        ExpectNear(values, expected)
    end
end)

Test("the start value is read after the delay, but at once in from mode", function()
    local late, from = mover(), mover()
    Tweens.LocalMove(late, Vec3(20, 0, 0), 0.2):SetEase(Ease.Linear):SetDelay(0.1)
    local back = Tweens.LocalMove(from, Vec3(8, 0, 0), 0.1):SetDelay(0.1):From()
    ExpectEqual(from.localPosition.x, 8)
    frames(2)
    late.localPosition = Vec3(10, 0, 0)
    frames(8)
    ExpectNear({ late.localPosition.x, from.localPosition.x, back.isActive }, { 15, 0, false })
end)

Test("pause, rewind and kill", function()
    local value
    local calls, record = Recorder()
    local tween = linear(0, 10, 0.2, function(v) value = v end):SetLoops(-1):OnComplete(record)
    frames(3)
    tween:Pause()
    frames(3)
    ExpectNear(value, 3)
    tween:Rewind()
    frames(2)
    ExpectEqual({ value, tween.isPlaying }, { 0, false })
    tween:Play()
    frames(1)
    ExpectNear(value, 1)
    tween:Kill(true)
    tween:Kill(true)
    tween:Rewind()
    ExpectEqual({ value, #calls }, { 10, 1 })
end)

Test("tweens are found by id and target, and end quietly with their target", function()
    local target = mover()
    local calls, record = Recorder()
    local moving = Tweens.Move(target, Vec3(1, 0, 0), 0.1):OnComplete(record)
    for _, id in ipairs { "glow", "glow", 7 } do linear(0, 1, 0.1):SetId(id):OnComplete(record) end
    ExpectEqual(Tweens.Find(target), { moving })
    ExpectEqual({ Tweens.Kill("glow"), Tweens.Kill(7), Tweens.Kill("glow"), Tweens.Kill(nil) }, { 2, 1, 0, 0 })
    SceneObject.Destroy(target.object)
    Routine.Wait(moving:WaitForEnd())
    frames(6)
    ExpectEqual(calls, {})
end)

Test("a callback may complete its own tween, or fail", function()
    local calls, record = Recorder()
    local tween
    tween = linear(0, 1, 1, function() tween:Kill(true) end):OnComplete(record)
    linear(0, 1, 0):OnStart(function() error("broken") end):OnComplete(record)
    frames(2)
    ExpectLog("broken", 1)
    ExpectEqual(#calls, 2)
end)

Test("a delayed call does not heed the time scale", function()
    local calls, record = Recorder()
    Time.timeScale = 0
    Tweens.DelayedCall(0.04, function() record("unscaled") end)
    local scaled = Tweens.DelayedCall(0.04, record, false)
    frames(4)
    Time.timeScale = 1
    scaled:Kill()
    ExpectEqual(calls, { "unscaled" })
end)

Test("a sequence plays its entries in time, in every cycle", function()
    local target = mover()
    local calls, record = Recorder()
    local function step(name, x)
        return Tweens.LocalMove(target, Vec3(x, 0, 0), 0.1):SetEase(Ease.Linear):OnComplete(function() record(name) end)
    end
    local sequence = Tweens.Sequence():Append(step("a", 10)):Append(step("b", 30))
    sequence:Join(Tweens.DelayedCall(0.02, function() record("joined") end))
    sequence:Insert(0, Tweens.DelayedCall(0, function() record("first") end)):SetLoops(2)
    frames(7)
    ExpectNear(target.localPosition.x, 18)
    frames(5)
    ExpectNear(target.localPosition.x, 4)
    Routine.Wait(sequence:WaitForEnd())
    ExpectEqual(table.concat(calls, " "), "first a joined b first a joined b")

    local empty = Tweens.Sequence()
    ExpectError("not in itself", empty.Append, empty, empty)
    ExpectError("endless", empty.Append, empty, linear(0, 1, 1):SetLoops(-1):SetTarget(target))
end)

Test("rotation modes", function()
    for mode, halfway in pairs { [RotateMode.Shortest] = 340, [RotateMode.Full] = 160, [RotateMode.AddLocal] = 165 } do
        local target = mover()
        target.eulerAngles = Vec3(0, 0, 10)
        Tweens.Rotate(target, Vec3(0, 0, 310), 0.08, mode):SetEase(Ease.Linear)
        frames(2)
        ExpectNear(target.eulerAngles.z, halfway, 0.01, mode)
    end
end)

Test("a path is walked at an even speed, through its points", function()
    local straight, curved = mover(), mover()
    Tweens.Path(straight, { Vec3(1, 0, 0), Vec3(1, 3, 0) }, 0.08, { mode = "SideOn2D", faceAhead = true })
        :SetEase(Ease.Linear)
    Tweens.Path(curved, { Vec3(1, 1, 0), Vec3(2, 0, 0) }, 0.08, { type = "CatmullRom" }):SetEase(Ease.Linear)
    Tweens.Path(mover(), {}, 0.02, { type = "CatmullRom", resolution = 2 ^ 30 })
    frames(1)
    assert(curved.position.y > curved.position.x + 0.05, "it bulges")
    frames(1)
    ExpectNear({ straight.position, straight.eulerAngles.z }, { Vec3(1, 1, 0), 90 }, 0.01)
    ExpectNear({ curved.position, curved.eulerAngles }, { Vec3(1, 1, 0), Vec3(0, 0, 0) })
    frames(2)
    ExpectEqual(curved.position, Vec3(2, 0, 0))
end)

Test("overlapping shakes stay within their strength and come to rest", function()
    local target, furthest = mover(), 0
    Tweens.Shake(target, 0.2, Vec3(1, 1, 0))
    frames(3)
    Routine.Wait(Tweens.Shake(target, 0.4, Vec3(1, 1, 0)):OnUpdate(function()
        furthest = math.max(furthest, math.abs(target.position.x), math.abs(target.position.y))
        ExpectEqual(target.position.z, 0)
    end):WaitForEnd())
    assert(furthest > 0.1 and furthest <= 2)
    ExpectNear(target.position, Vec3(0, 0, 0))
end)

Test("text is typed by characters, with its tags whole", function()
    local cases = {
        { "", "江<b>湖再</b>见", {}, { "江", "江<b>湖</b>", "江<b>湖再</b>", "江<b>湖再</b>见" } },
        { "<i>wxyz</i>", "a < b", {}, { "a<i>xyz</i>", "a <<i>z</i>", "a < ", "a < b" } },
        { "", "<b>a", { richText = false }, { "<", "<b", "<b>", "<b>a" } },
        { "old", "abcd", { scramble = "Custom", scrambleCharacters = "※" }, { "a※※※", "ab※※", "abc※", "abcd" } },
    }
    for _, case in ipairs(cases) do
        local texts, record = Recorder()
        Routine.Wait(Tweens.Text(case[1], case[2], 0.0799, record, case[3]):SetEase(Ease.Linear):WaitForEnd())
        ExpectEqual(texts, case[4])
    end
end)
