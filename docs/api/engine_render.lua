---@meta
-- Written by mirelake-api; do not edit.

---@enum AmbientMode
AmbientMode = {
    Skybox = 0,
    Gradient = 1,
    Flat = 3,
    Custom = 4,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value AmbientMode
---@return AmbientMode
function AmbientMode.IntToEnum(value) end

---@class Camera : Component
---@field main Camera? # class-wide, read-only
---@field orthographic boolean
---@field fieldOfView number
---@field orthographicSize number
---@field nearClipPlane number
---@field farClipPlane number
---@field clearFlags ClearFlags
---@field backgroundColor Color
---@field cullingMask integer
---@field depth number
---@field targetTexture RenderTexture?
---@field aspect number # read-only
Camera = {}

---@param point Vec3
---@return Vec3
function Camera:WorldToScreenPoint(point) end

---@param point Vec3
---@return Vec3
function Camera:WorldToViewportPoint(point) end

---@param point Vec3
---@return Vec3
function Camera:ScreenToWorldPoint(point) end

---@param point Vec3
---@return Vec3
function Camera:ScreenToViewportPoint(point) end

---@param point Vec3
---@return Vec3
function Camera:ViewportToWorldPoint(point) end

---@param point Vec3
---@return Vec3
function Camera:ViewportToScreenPoint(point) end

---@param point Vec2
---@return table
function Camera:ScreenPointToRay(point) end

function Camera:Render() end

---@enum ClearFlags
ClearFlags = {
    SolidColor = 0,
    Depth = 1,
    Nothing = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value ClearFlags
---@return ClearFlags
function ClearFlags.IntToEnum(value) end

---@enum FilterMode
FilterMode = {
    Point = 0,
    Bilinear = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value FilterMode
---@return FilterMode
function FilterMode.IntToEnum(value) end

---@class Light : Component
---@field color Color
---@field intensity number
Light = {}

---@class Lighting
---@field ambientMode AmbientMode # class-wide
---@field ambientLight Color # class-wide
---@field ambientSkyColor Color # class-wide
---@field ambientEquatorColor Color # class-wide
---@field ambientGroundColor Color # class-wide
---@field pixelLightCount integer # class-wide
---@field skinWeights integer # class-wide
Lighting = {}

---@class LineRenderer : Renderer
---@field positionCount integer
---@field useWorldSpace boolean
---@field startWidth number
---@field endWidth number
---@field startColor Color
---@field endColor Color
LineRenderer = {}

---@param index integer
---@return Vec3
function LineRenderer:GetPosition(index) end

---@param index integer
---@param position Vec3
function LineRenderer:SetPosition(index, position) end

---@class Material : Asset
---@overload fun(shader: Shader): Material
---@field shader Shader?
---@field renderQueue integer
---@field mainTexture Texture?
Material = {}

---@return Material?
function Material:Copy() end

---@param name string
---@return boolean
function Material:HasProperty(name) end

---@param name string
---@return number
function Material:GetFloat(name) end

---@param name string
---@return integer
function Material:GetInt(name) end

---@param name string
---@return Color
function Material:GetColor(name) end

---@param name string
---@return table
function Material:GetVector(name) end

---@param name string
---@return Texture?
function Material:GetTexture(name) end

---@param name string
---@return table[]
function Material:GetVectorArray(name) end

---@param name string
---@param value number
function Material:SetFloat(name, value) end

---@param name string
---@param value integer
function Material:SetInt(name, value) end

---@param name string
---@param value Color
function Material:SetColor(name, value) end

---@param name string
---@param value table
function Material:SetVector(name, value) end

---@param name string
---@param texture Texture?
function Material:SetTexture(name, texture) end

---@param name string
---@param values table[]
function Material:SetVectorArray(name, values) end

---@param keyword string
function Material:EnableKeyword(keyword) end

---@param keyword string
function Material:DisableKeyword(keyword) end

---@param keyword string
---@return boolean
function Material:IsKeywordEnabled(keyword) end

---@param tag string
---@return string
function Material:GetTag(tag) end

---@param tag string
---@param value string
function Material:SetOverrideTag(tag, value) end

---@class Mesh : Asset
---@overload fun(vertices: Vec3[], triangles: integer[], uv: Vec2[]?): Mesh
---@field vertices Vec3[] # read-only
---@field uv Vec2[] # read-only
---@field triangles integer[] # read-only
---@field vertexCount integer # read-only
---@field subMeshCount integer # read-only
---@field bounds table # read-only
Mesh = {}

---@class MeshFilter : Component
---@field sharedMesh Mesh?
---@field mesh Mesh
MeshFilter = {}

---@class MeshRenderer : Renderer
MeshRenderer = {}

---@class RenderTexture : Texture
---@overload fun(width: integer, height: integer): RenderTexture
RenderTexture = {}

---@class Renderer : Component
---@field sharedMaterials HostList<Material?>
---@field sharedMaterial Material?
---@field material Material?
---@field materials HostList<Material?> # read-only
---@field sortingLayerName string
---@field sortingOrder integer
---@field lightmapIndex integer
---@field lightmapScaleOffset table
---@field bounds table # read-only
Renderer = {}

---@class Screen
---@field width integer # class-wide, read-only
---@field height integer # class-wide, read-only
---@field drawCalls integer # class-wide, read-only
Screen = {}

---@param width integer
---@param height integer
---@param fullScreen? boolean
function Screen.SetResolution(width, height, fullScreen) end

---@return Texture?
function Screen.Capture() end

---@class Shader : Asset
Shader = {}

---@param name string
---@return Shader?
function Shader.Find(name) end

---@class SkinnedMeshRenderer : Renderer
---@field sharedMesh Mesh?
---@field bones HostList<Transform?>
---@field lightProbeUsage integer
SkinnedMeshRenderer = {}

---@class Sprite : Asset
---@overload fun(texture: Texture): Sprite
---@overload fun(texture: Texture, rect: Rect): Sprite
---@field texture Texture? # read-only
---@field rect Rect # read-only
---@field pivot Vec2
---@field border table
---@field pixelsPerUnit number
Sprite = {}

---@class SpriteAtlas : Asset
---@field spriteCount integer # read-only
SpriteAtlas = {}

---@param name string
---@return Sprite?
function SpriteAtlas:GetSprite(name) end

---@class SpriteRenderer : Renderer
---@field sprite Sprite?
---@field color Color
---@field flipX boolean
---@field flipY boolean
---@field size Vec2
SpriteRenderer = {}

---@class Texture : Asset
---@overload fun(width: integer, height: integer, format?: TextureFormat): Texture
---@field width integer # read-only
---@field height integer # read-only
---@field format TextureFormat # read-only
---@field filterMode FilterMode
---@field wrapMode WrapMode
---@field mipmaps boolean
Texture = {}

---@param bytes string
---@return Texture?
function Texture.Decode(bytes) end

---@param x integer
---@param y integer
---@return Color
function Texture:GetPixel(x, y) end

---@param x integer
---@param y integer
---@param color Color
function Texture:SetPixel(x, y, color) end

---@return Color[]
function Texture:GetPixels() end

---@param colors Color[]
function Texture:SetPixels(colors) end

---@param color Color
function Texture:Fill(color) end

---@return string
function Texture:EncodeToPng() end

---@param quality? integer
---@return string
function Texture:EncodeToJpg(quality) end

---@param textures (Texture?)[]
---@param padding integer
---@param maxSize? integer
---@return Rect[]
function Texture:PackTextures(textures, padding, maxSize) end

---@enum TextureFormat
TextureFormat = {
    RGBA32 = 0,
    RGB24 = 1,
    Alpha8 = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value TextureFormat
---@return TextureFormat
function TextureFormat.IntToEnum(value) end

---@enum WrapMode
WrapMode = {
    Repeat = 0,
    Clamp = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value WrapMode
---@return WrapMode
function WrapMode.IntToEnum(value) end
