-- The sample's look. A place is { x, y, width, height }, from the top left corner of the parent, on a screen of 450 by
-- 800. This is in the base bundle for the update screen, which can use only what needs no asset: Box, Fill and Label.

local Widgets = {}

local function rgb(hex) return Color(bit.rshift(hex, 16) / 255, bit.rshift(hex, 8) % 256 / 255, hex % 256 / 255, 1) end

Widgets.Ink, Widgets.Slate, Widgets.Paper = rgb(0x16232b), rgb(0x28414b), rgb(0xefe3c8)
Widgets.Gold, Widgets.Jade, Widgets.Red, Widgets.Mist = rgb(0xd9a94e), rgb(0x5fb39a), rgb(0xb8483c), rgb(0x93aab0)
Widgets.Everything = { 0, 0, 450, 800 }

--- The canvas is drawn by a camera, so that effects can be drawn over it.
function Widgets.SetUp()
    Widgets.camera = SceneObject.FindWithTag("GuiCamera"):GetComponent("Camera")
    local canvas = SceneObject.Find("RootUI/CanvasBase"):GetComponent("Canvas")
    canvas.renderMode, canvas.worldCamera, canvas.planeDistance = RenderMode.Camera, Widgets.camera, 10
    canvas.referenceResolution, canvas.matchWidthOrHeight = Vec2(450, 800), 1
    Camera.main.clearFlags, Camera.main.backgroundColor = ClearFlags.SolidColor, Widgets.Ink

    -- It stays in the middle of a window of any shape.
    Widgets.root = Widgets.Box(canvas.transform, "Screen", Widgets.Everything)
    Widgets.root.anchorMin, Widgets.root.anchorMax = Vec2(0.5, 0.5), Vec2(0.5, 0.5)
    Widgets.root.anchoredPosition = Vec2(0, 0)
    Widgets.root.object:AddComponent("RectMask")
end

function Widgets.Place(transform, place)
    local x, y, width, height = unpack(place)
    transform.anchorMin, transform.anchorMax = Vec2(0, 1), Vec2(0, 1)
    transform.sizeDelta, transform.anchoredPosition = Vec2(width, height), Vec2(x + width / 2, -y - height / 2)
    return transform
end

function Widgets.Box(parent, name, place)
    local object = SceneObject(name)
    object.layer = parent.object.layer
    object.transform:SetParent(parent, false)
    object:AddComponent("UIRect")
    return Widgets.Place(object.transform, place)
end

--- A copy of a template; without a place it stays where the template has it.
function Widgets.Load(parent, path, place)
    local transform = ResourceManager.Instance:LoadGameObject(path).transform
    transform.object.name = path:match("[^/]*$")
    transform:SetParent(parent, false)
    return place and Widgets.Place(transform, place) or transform
end

function Widgets.Fill(parent, name, place, color)
    local image = Widgets.Box(parent, name, place).object:AddComponent("Image")
    image.color = color
    return image
end

function Widgets.Picture(parent, path, place)
    local image = Widgets.Fill(parent, path:match("[^/]*$"), place, Color(1, 1, 1, 1))
    image.sprite = ResourceManager.Instance:LoadSprite(path)
    return image
end

function Widgets.Panel(parent, name, place, color)
    local image = Widgets.Fill(parent, name, place, color)
    image.sprite, image.imageType = ResourceManager.Instance:LoadSprite("UI/Round"), ImageType.Sliced
    return image
end

function Widgets.Label(parent, text, place, size, color, alignment)
    local label = Widgets.Box(parent, "Label", place).object:AddComponent("Text")
    label.text, label.fontSize, label.color = text, size, color or Widgets.Paper
    label.alignment, label.raycastTarget = alignment or TextAnchor.MiddleCenter, false
    return label
end

--- A label that follows the language.
function Widgets.Word(parent, word, ...)
    local label = Widgets.Label(parent, "", ...)
    label.object:SetActive(false)
    label.object:AddComponent("WordClientReplace"):SetText(word, function() end)
    label.object:SetActive(true)
    return label
end

function Widgets.Hint(page, word)
    local panel = Widgets.Panel(page, "Hint", { 95, 76, 260, 32 }, Widgets.Ink)
    Widgets.Word(panel.transform, word, { 0, 0, 260, 32 }, 15)
end

--- Its object is named after the word.
function Widgets.Button(parent, word, place, color, onClick)
    local image = Widgets.Panel(parent, word, place, color)
    Widgets.Word(image.transform, word, { 0, 0, place[3], place[4] }, place[4] > 50 and 20 or 16)
    local button = image.object:AddComponent("Button_Ex")
    button.targetGraphic = image
    button:SetShowEffect(false)
    button:SetClickFunc(onClick)
    return image
end

function Widgets.Field(parent, hint, place, characterLimit)
    local image = Widgets.Panel(parent, hint, place, Widgets.Paper)
    local inside = { 14, 0, place[3] - 28, place[4] }
    local field = image.object:AddComponent("InputField")
    field.placeholder = Widgets.Word(image.transform, hint, inside, 18, Widgets.Mist, TextAnchor.MiddleLeft)
    field.textComponent = Widgets.Label(image.transform, "", inside, 18, Widgets.Ink, TextAnchor.MiddleLeft)
    field.characterLimit = characterLimit
    return field
end

--- An empty screen that fades in, behind what is there.
function Widgets.Page(name)
    local page = Widgets.Load(Widgets.root, "UI/Page")
    page.object.name = name
    page:SetSiblingIndex(0)
    page:GetComponent("FadeTransitionMono"):Play()
    page:GetComponent("ScaleTransitionMono"):Play()
    return page
end

return Widgets
