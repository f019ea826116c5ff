local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))

local function Speak(words) LanguageManager = { GetStringForWordRep = function(id) return words[id] end } end

local function Word(class, id, children)
    local object = UI.Put(0, 0, 100, 30, { { type = class, text = "old" }, { type = "WordClientReplace", id = id } }, children)
    return object:GetComponent(class), object:GetComponent("WordClientReplace")
end

local function Field(class, badWords, checks)
    ConfigServers = badWords and { GetBadWordsDatas = function() return badWords end }
    local object = UI.Put(0, 0, 300, 40, { { type = class }, { type = "InputFieldTool", checkBadWord = checks } })
    return object:GetComponent(class), object:GetComponent("InputFieldTool")
end

Test("each kind of label gets its word, and keeps its text when there is none", function()
    Speak { yes = "是" }
    for _, class in ipairs { "Text", "RichText", "TextMesh", "RichText3D" } do
        local label, replacer = Word(class, "yes")
        local seen, record = Recorder()
        replacer:SetText("unknown", function() record(label.text) end)
        replacer:SetText("")
        ExpectEqual({ seen, label.text }, { { "是" }, "是" }, class)
        ExpectLog("Not contain text!", 1)
    end
    local object = UI.Put(0, 0, 9, 9, { { type = "RichText", text = "own" }, { type = "WordClientReplace", id = "yes", textPro = "Other" } },
        { { name = "Other", components = { { type = "RichText" } } } })
    ExpectEqual({ object:GetComponent("RichText").text, object.transform:Find("Other").object:GetComponent("RichText").text }, { "own", "是" })
end)

Test("a change of language reaches the enabled labels, even if one is destroyed meanwhile", function()
    local words = { a = "one" }
    Speak(words)
    local first, firstReplacer = Word("Text", "a")
    local hidden = Word("Text", "a")
    local doomed = Word("Text", "a")
    local last, lastReplacer = Word("Text", "a")
    hidden.object:SetActive(false)
    firstReplacer.enabled = false
    firstReplacer.enabled = true
    words.a = nil
    setmetatable(words, { __index = function() SceneObject.Destroy(doomed.object) return "一" end })
    local seen, record = Recorder()
    WordClientReplaceManager.OnRefresh:Add(function() record(first.text, hidden.text, last.text) end)
    WordClientReplaceManager.Refresh()
    WordClientReplaceManager.OnRefresh:Clear()
    Routine.WaitFrames(1)
    ExpectEqual(seen, { { "一", "one", "一" } })
    ExpectEqual(WordClientReplaceManager.AllWords:ToTable(), { lastReplacer, firstReplacer })
end)

Test("a picture's first name stays its id", function()
    local ids, record = Recorder()
    LanguageManager = { GetImageFontForWordRep = function(image, id)
        record(id)
        image.sprite = Sprite(Texture(2, 2))
    end }
    local image = UI.Put(0, 0, 9, 9, { { type = "Image" } }):GetComponent("Image")
    image.sprite = Sprite(Texture(2, 2))
    image.sprite.name = "victory"
    image.object:AddComponent("WordClientReplace"):Refresh()
    ExpectEqual({ ids, image.preserveAspect }, { { "victory", "victory" }, true })
end)

Test("a developer's name is asked for by number", function()
    LanguageManager = { Get_DeveloperList = function(id) return "No. " .. id end }
    local object = UI.Put(0, 0, 9, 9, { { type = "RichText" }, { type = "Word_DeveloperList", int_Id = 7 } })
    ExpectEqual(object:GetComponent("RichText").text, "No. 7")
end)

Test("a missing script function is one error, and the text is left alone", function()
    LanguageManager = nil
    local label, replacer = Word("Text", "a")
    replacer:Refresh()
    ExpectLog("LanguageManager.GetStringForWordRep", 1)
    local field = Field("InputField")
    field.text = "abc"
    ExpectLog("ConfigServers.GetBadWordsDatas", 1)
    ExpectEqual({ label.text, field.text }, { "old", "abc" })
end)

Test("a script function that gives a wrong value is named by where it was written, and the text is left alone", function()
    LanguageManager = { GetStringForWordRep = function() return 5 end }
    local label = Word("Text", "a")
    local field = Field("InputField", { "a", false })
    field.text = "abc"
    ExpectLog("the function at words_test.lua:83: a text expected, got a number", 1)
    ExpectLog("the function at words_test.lua:11: element 2: a text expected, got a boolean", 1)
    ExpectEqual({ label.text, field.text }, { "old", "abc" })
end)

Test("forbidden words get a star for each character, and can be read back", function()
    for _, class in ipairs { "InputField", "RichInputField" } do
        local field, tool = Field(class, { "bc", "", "abc", "坏蛋" })
        field:Activate()
        for _, case in ipairs {
            { { "x", "a", "b", "c", "y" }, "x***y", "xabcy" },
            { { "你", "坏", "蛋", "!" }, "你**!", "你坏蛋!" },
            { { "b", "c", "-", "b", "c" }, "**-**", "bc-bc" },
            { { "bc-bc" }, "**-**", "bc-**" },
            { { "*", "z" }, "*z", "*z" },
        } do
            field.text = ""
            for _, typed in ipairs(case[1]) do
                Input.Type(typed)
                Routine.WaitFrames(2)
            end
            ExpectEqual({ field.text, tool.originText }, { case[2], case[3] }, class)
        end
    end
    local field = Field("InputField", { "abc" }, false)
    field.text = "abc"
    ExpectEqual(field.text, "abc")
end)

Test("a word that is masked in the middle of a text leaves the caret there", function()
    local field = Field("InputField", { "ab" })
    field.text = "az"
    field:Activate()
    Input.PressKey(Key.Left)
    Input.ReleaseKey(Key.Left)
    Input.Type("b")
    Input.Type("c")
    Routine.WaitFrames(2)
    ExpectEqual(field.text, "**cz")
end)

Test("without a label of its own, a replacer keeps the kind that it was given, by name or by number", function()
    for kind, notes in pairs { TMPText = 1, ArtFont = 1, [0] = 0, [6] = 0 } do
        Build { components = { { type = "WordClientReplace", id = "yes", wordType = kind } } }
        ExpectLog("Not contain text!", notes)
    end
end)
