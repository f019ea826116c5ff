local frames = Routine.WaitFrames

local function hero()
    frames(1) -- The first case begins after the animation step, and the others before it.
    local spark = { name = "Spark", components = { { type = "Image", color = { 1, 0, 0, 1 } } } }
    local object = Build {
        position = { 0, 7, 0 },
        components = { { type = "Animator", controller = "Hero.controller" } },
        children = { { name = "Arm", children = { spark } } },
    }
    return object:GetComponent("Animator"), object.transform
end

Test("the first state loops, at the animator's speed, and leaves other axes alone", function()
    local animator, body = hero()
    frames(13)
    ExpectNear({ body.localPosition, animator.normalizedTime }, { Vec3(3, 7, 0), 1.3 })
    animator.speed = 0.5
    frames(2)
    ExpectNear(body.localPosition.x, 4)
    ExpectEqual(#animator.controller.clips, 2)
end)

Test("a clip drives rotation, activity and colour below the animator", function()
    local animator, body = hero()
    local arm, spark = body:Find("Arm"), body:Find("Arm/Spark").object
    animator:Play("strike")
    frames(2)
    assert(not spark.activeSelf)
    frames(6)
    assert(spark.activeSelf)
    ExpectNear(arm.forward, Vec3(0, -math.sin(math.rad(144)), math.cos(math.rad(144))))
    ExpectNear(spark:GetComponent("Image").color, Color(1, 0, 0, 0.2))
    SceneObject.Destroy(arm.object)
    frames(2)
end)

Test("a trigger blends into a state once, and its exit time leads back", function()
    local animator, body = hero()
    animator:SetTrigger("hit")
    frames(2)
    ExpectNear({ animator.stateName, animator.isInTransition, body.localPosition.x }, { "strike", true, 51 })
    frames(8)
    ExpectNear({ animator.stateName, animator.isInTransition, animator.normalizedTime }, { "strike", false, 1 })
    frames(3)
    ExpectEqual(animator.stateName, "idle")
end)

Test("a condition leads from any state; only switching the object off resets", function()
    local animator = hero()
    animator:SetFloat("health", 0)
    frames(10)
    animator.enabled = false
    frames(2)
    animator.enabled = true
    ExpectNear({ animator.stateName, animator.normalizedTime }, { "down", 2 })
    animator.object:SetActive(false)
    animator.object:SetActive(true)
    ExpectEqual(animator.normalizedTime, 0)
    frames(1)
    ExpectNear({ animator.stateName, animator.normalizedTime, animator:GetFloat("health") }, { "idle", 0.1, 10 })
end)

Test("unknown names and bad files are errors that name them", function()
    local animator = hero()
    ExpectError('no state "fly"', animator.Play, animator, "fly")
    ExpectError('no parameter "mana"', animator.SetFloat, animator, "mana", 1)
    for file, class in pairs {
        ["Unknown.anim"] = "AnimationClip", ["ShortKey.anim"] = "AnimationClip", ["Dangling.controller"] = "AnimatorController",
    } do
        ExpectEqual(Resources.Load(file, class), nil)
        ExpectLog(file, 1)
    end
end)

Test("a clip shows sprite frames, and changes only its renderer's own material", function()
    local png = Testing.Texture(2, 2, Color.red):EncodeToPng()
    GameMain.DebugMode = E_DebugMode.Server_AB
    Testing.WriteBundle(Util.AppContentPath() .. "ab_run", {
        ["One.png"] = png, ["Two.png"] = png,
        ["Run.controller"] = '{"states": [{"name": "run", "clip": "Run.anim"}]}',
        ["Run.anim"] = [=[{"tracks": [
            {"property": "sprite", "frames": [{"time": 0.09, "sprite": "Two.png"}, {"time": 0, "sprite": "One.png"}]},
            {"property": "material._Glow", "value": {"keys": [[0, 0], [0.1, 5]]}}]}]=],
    })
    local object = Build { components = { { type = "SpriteRenderer" }, { type = "Animator" } } }
    local renderer, shared = object:GetComponent("SpriteRenderer"), Material(Shader.Find("Sprites/Default"))
    renderer.sharedMaterial = shared
    ResourceManager.GetInstance():Load_AB("ab_run", false, function(bundle)
        object:GetComponent("Animator").controller = bundle:LoadAsset("Run.controller", "AnimatorController")
    end)
    frames(2)
    ExpectNear({ renderer.sprite.name, renderer.material:GetFloat("_Glow"), shared:GetFloat("_Glow") }, { "One", 2, 0 })
    frames(3)
    ExpectEqual(renderer.sprite.name, "Two")
end)
