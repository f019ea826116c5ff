---@meta
-- Written by mirelake-api; do not edit.

--- Where the scene's ambient light comes from: `Gradient` (sky, equator and ground colours) or `Flat`
--- (`ambientLight`). There is no sky box: `Skybox` lights like `Gradient`, and `Custom` like `Flat`.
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

--- Looks along its object's z axis and draws every frame while it is enabled. Screen points are pixels from the
--- bottom left and viewport points 0 to 1; in both, z is the distance in front of the camera in world units.
---@class Camera : Component
---@field main Camera? # class-wide, read-only; The first enabled camera whose object is tagged "MainCamera", or nil.
---@field orthographic boolean # Whether it sees without perspective; false by default.
---@field fieldOfView number # The angle it sees from bottom to top, in degrees, with perspective; 60 by default.
---@field orthographicSize number # Half the height it sees without perspective, in world units; 5 by default.
---@field nearClipPlane number # The nearest distance it draws, in world units; 0.3 by default.
---@field farClipPlane number # The farthest distance it draws, in world units; 1000 by default.
---@field clearFlags ClearFlags # What it clears before it draws, a `ClearFlags`; `SolidColor` by default.
---@field backgroundColor Color # The colour it clears to; opaque black by default.
---@field cullingMask integer # A bit for each object layer it draws (bit 0 for layer 0); -1, every layer, by default.
---@field depth number # Cameras draw from the lowest depth to the highest, so a higher one draws over; 0 by default.
---@field targetTexture RenderTexture? # A `RenderTexture` it draws into in place of the screen, or nil.
---@field aspect number # read-only; Width over height of its target, or of the screen.
Camera = {}

--- A world point in screen pixels, z being its distance in front.
---@param point Vec3
---@return Vec3
function Camera:WorldToScreenPoint(point) end

--- A world point in viewport coordinates (0 to 1 across what it sees), z being its distance in front.
---@param point Vec3
---@return Vec3
function Camera:WorldToViewportPoint(point) end

--- The world point at screen pixels x, y and distance z in front.
---@param point Vec3
---@return Vec3
function Camera:ScreenToWorldPoint(point) end

--- Screen pixels as viewport coordinates; z is kept.
---@param point Vec3
---@return Vec3
function Camera:ScreenToViewportPoint(point) end

--- The world point at viewport x, y and distance z in front.
---@param point Vec3
---@return Vec3
function Camera:ViewportToWorldPoint(point) end

--- Viewport coordinates as screen pixels; z is kept.
---@param point Vec3
---@return Vec3
function Camera:ViewportToScreenPoint(point) end

--- The ray through a screen point, from the near plane away from the camera.
---@param point Vec2
---@return table
function Camera:ScreenPointToRay(point) end

--- Draws into `targetTexture` now, enabled or not; without a target it is an error.
function Camera:Render() end

--- What a camera clears before it draws: `SolidColor` (colour and depth), `Depth` (depth only) or `Nothing`.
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

--- How a texture is sampled between pixels: `Point` (the nearest) or `Bilinear` (blended).
---@enum FilterMode
FilterMode = {
    Point = 0,
    Bilinear = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value FilterMode
---@return FilterMode
function FilterMode.IntToEnum(value) end

--- A light that shines along its object's z axis, from afar, while it is enabled. There are no point or spot lights,
--- and no shadows.
---@class Light : Component
---@field color Color # Its colour; white by default.
---@field intensity number # How bright it is, multiplying its colour; 1 by default.
Light = {}

--- The scene's light and the quality settings.
---@class Lighting
---@field ambientMode AmbientMode # class-wide; Where ambient light comes from, an `AmbientMode`: `Skybox` (lit as `Gradient`) until the game's start sets `Flat`.
---@field ambientLight Color # class-wide; The flat ambient colour; (0.2, 0.2, 0.2) by default.
---@field ambientSkyColor Color # class-wide; The ambient colour from above, for a gradient; (0.21, 0.23, 0.26) by default.
---@field ambientEquatorColor Color # class-wide; The ambient colour from the side, for a gradient; (0.11, 0.13, 0.13) by default.
---@field ambientGroundColor Color # class-wide; The ambient colour from below, for a gradient; (0.05, 0.04, 0.04) by default.
---@field pixelLightCount integer # class-wide; How many of the brightest lights shine, taken as 0 to 4; 4 by default.
---@field skinWeights integer # class-wide; Bones to a skinned vertex, taken as 1 to 4; 4 by default.
Lighting = {}

--- Draws a ribbon through points, facing the camera.
---@class LineRenderer : Renderer
---@field positionCount integer # How many points it has, 0 to 1,048,576; new points are at (0, 0, 0), and another number is an error.
---@field useWorldSpace boolean # Whether the points are in the world, rather than in its object's space; true by default.
---@field startWidth number # Its width at the first point, in world units; 1 by default.
---@field endWidth number # Its width at the last point, in world units; 1 by default.
---@field startColor Color # Its colour at the first point; white by default.
---@field endColor Color # Its colour at the last point; white by default.
LineRenderer = {}

--- A point, counted from 0; an index out of range is an error.
---@param index integer
---@return Vec3
function LineRenderer:GetPosition(index) end

--- Sets a point, counted from 0; an index out of range is an error.
---@param index integer
---@param position Vec3
function LineRenderer:SetPosition(index, position) end

--- A shader with values for its properties. "_SrcBlend", "_DstBlend", "_ZWrite", "_ZTest" (0 or 1) and "_Cull" (0
--- none, 1 front, 2 back) set how it is drawn. A property never set has the shader's default, or 0.
---@class Material : Asset
---@overload fun(shader: Shader): Material # A new material with that shader and no values of its own.
---@field shader Shader? # Its shader; without one it draws magenta.
---@field renderQueue integer # When it is drawn: lower first, above 2500 as transparent. Setting -1 takes the shader's again.
---@field mainTexture Texture? # Its "_MainTex" texture, or nil (drawn as white).
Material = {}

--- A new material with the same shader, values, keywords and tags.
---@return Material?
function Material:Copy() end

--- Whether the property was set or the shader declares it.
---@param name string
---@return boolean
function Material:HasProperty(name) end

--- A number property (the first part of a vector); 0 when unset and without a default.
---@param name string
---@return number
function Material:GetFloat(name) end

--- A number property as an integer.
---@param name string
---@return integer
function Material:GetInt(name) end

--- A vector property as a colour.
---@param name string
---@return Color
function Material:GetColor(name) end

--- A vector property, the first of an array; (0, 0, 0, 0) when unset and without a default.
---@param name string
---@return table
function Material:GetVector(name) end

--- A texture property, or nil (drawn as white).
---@param name string
---@return Texture?
function Material:GetTexture(name) end

--- A vector array property, a plain table of `Vec4`; empty when unset and without a default.
---@param name string
---@return table[]
function Material:GetVectorArray(name) end

--- Sets a number property.
---@param name string
---@param value number
function Material:SetFloat(name, value) end

--- Sets a number property from an integer.
---@param name string
---@param value integer
function Material:SetInt(name, value) end

--- Sets a vector property from a colour.
---@param name string
---@param value Color
function Material:SetColor(name, value) end

--- Sets a vector property.
---@param name string
---@param value table
function Material:SetVector(name, value) end

--- Sets a texture property; nil draws as white.
---@param name string
---@param texture Texture?
function Material:SetTexture(name, texture) end

--- Sets a vector array property from a table of `Vec4`.
---@param name string
---@param values table[]
function Material:SetVectorArray(name, values) end

--- Switches a keyword on, a `#define` in the shader; what is no identifier is an error.
---@param keyword string
function Material:EnableKeyword(keyword) end

--- Switches a keyword off; one that is not on is no error.
---@param keyword string
function Material:DisableKeyword(keyword) end

--- Whether a keyword is on.
---@param keyword string
---@return boolean
function Material:IsKeywordEnabled(keyword) end

--- A tag's value: its own, else the shader's, else "".
---@param tag string
---@return string
function Material:GetTag(tag) end

--- Gives a tag a value of its own, over the shader's.
---@param tag string
---@param value string
function Material:SetOverrideTag(tag, value) end

--- Triangles, whose front faces wind clockwise; a change reaches the screen when it is next drawn. The lists below
--- are plain tables, copies.
---@class Mesh : Asset
---@overload fun(vertices: Vec3[], triangles: integer[], uv: Vec2[]?): Mesh # A mesh of one sub-mesh from positions (`Vec3`), vertex indices three a triangle (from 0) and, if given, a `Vec2` for each position; with smooth normals. A bad index, or `uv` of another length, is an error.
---@field vertices Vec3[] # read-only; Each vertex's position, a `Vec3`.
---@field uv Vec2[] # read-only; Each vertex's texture coordinates, a `Vec2`.
---@field triangles integer[] # read-only; Vertex indices, three a triangle, counted from 0.
---@field vertexCount integer # read-only; How many vertices it has.
---@field subMeshCount integer # read-only; How many sub-meshes it has, each drawn with its own material.
---@field bounds table # read-only; The box around its vertices, in its own space.
Mesh = {}

--- Holds the mesh that a `MeshRenderer` on the same object draws.
---@class MeshFilter : Component
---@field sharedMesh Mesh? # The mesh it holds, which may be shared with others; nil for none.
---@field mesh Mesh # Its own mesh: reading it first replaces the shared one by a copy that is this filter's alone, once (an empty mesh if it had none). Setting it sets the mesh.
MeshFilter = {}

--- Draws the mesh of the `MeshFilter` on its object.
---@class MeshRenderer : Renderer
MeshRenderer = {}

--- A texture that a camera can draw into; reading its pixels fetches them from the GPU.
---@class RenderTexture : Texture
---@overload fun(width: integer, height: integer): RenderTexture # A target of that size in pixels, 1 to 8192 a side.
RenderTexture = {}

--- Draws its object for the cameras that see its layer, while it is enabled.
---@class Renderer : Component
---@field sharedMaterials HostList<Material?> # Its materials, one for each sub-mesh, a host list (`ipairs` needs `list:ToTable()`); a change to one shows wherever it is used. A missing one draws with "Sprites/Default".
---@field sharedMaterial Material? # The first of `sharedMaterials`, or nil.
---@field material Material? # The first material, as this renderer's own: reading it first replaces the shared materials by copies of its own, once. Setting it sets the first material.
---@field materials HostList<Material?> # read-only; Its materials as its own copies, made once as for `material`; a host list that is a copy, so that changing the renderer's list takes `sharedMaterials`.
---@field sortingLayerName string # The sorting layer it is drawn in, among canvases too; "Default" by default, and an unknown name counts as "Default".
---@field sortingOrder integer # Its order within its sorting layer: higher is drawn later; 0 by default.
---@field lightmapIndex integer # Its slot among the scene's lightmaps, from 0; -1 (the default), or a missing or empty slot, is lit by the lights.
---@field lightmapScaleOffset table # Scale (x, y) and offset (z, w) of its lightmap coordinates; (1, 1, 0, 0) by default.
---@field bounds table # read-only; The box around what it draws, in the world.
Renderer = {}

--- The window, or the picture drawn without one; sizes in pixels.
---@class Screen
---@field width integer # class-wide, read-only; Its width, in pixels.
---@field height integer # class-wide, read-only; Its height, in pixels.
---@field drawCalls integer # class-wide, read-only; How many draw calls the last frame or capture took; for measuring.
Screen = {}

--- Sets the size in pixels, and whether the window fills the screen; a side outside 1 to 8192 is an error.
---@param width integer
---@param height integer
---@param fullScreen? boolean
function Screen.SetResolution(width, height, fullScreen) end

--- Draws the whole screen as things are now and returns the picture, an opaque `Texture` of the screen's size.
---@return Texture?
function Screen.Capture() end

--- A program that draws with a material.
---@class Shader : Asset
Shader = {}

--- A built-in shader by name ("UI/Default", "Sprites/Default", "Unlit", "Lit" and the host's others), or nil.
---@param name string
---@return Shader?
function Shader.Find(name) end

--- Draws a mesh that follows bones. The vertices are moved by the host, not in the shader, so every shader and any
--- number of bones will do.
---@class SkinnedMeshRenderer : Renderer
---@field sharedMesh Mesh? # The mesh it draws, with its skin; nil for none.
---@field bones HostList<Transform?> # The transforms of its bones, one for each bind pose, a host list (`ipairs` needs `list:ToTable()`); a vertex stays at rest for a bone that is missing.
---@field lightProbeUsage integer # Kept, but there are no light probes: with any value it is lit by the scene's lighting.
SkinnedMeshRenderer = {}

--- A rectangle of a texture, to draw in UI or the world. One loaded with an atlas tag asks for that atlas when it is
--- first used, and has no texture until the answer.
---@class Sprite : Asset
---@overload fun(texture: Texture): Sprite # A sprite of the whole texture.
---@overload fun(texture: Texture, rect: Rect): Sprite # A sprite of a rectangle of the texture, in pixels from its lower left corner.
---@field texture Texture? # read-only; Its texture, or nil.
---@field rect Rect # read-only; Its rectangle in its texture, in pixels.
---@field pivot Vec2 # The point it is placed by, as fractions of its rectangle; (0.5, 0.5) by default.
---@field border table # The edges that slicing keeps unstretched, in pixels: left (x), bottom (y), right (z), top (w); 0 each by default.
---@field pixelsPerUnit number # Its pixels to a world unit; 100 by default, which makes one pixel a UI unit.
Sprite = {}

--- Sprites that share one texture, found by name.
---@class SpriteAtlas : Asset
---@field spriteCount integer # read-only; How many sprites it holds.
SpriteAtlas = {}

--- The sprite of exactly that name, or nil.
---@param name string
---@return Sprite?
function SpriteAtlas:GetSprite(name) end

--- Draws a sprite in the world, with its pivot at the object.
---@class SpriteRenderer : Renderer
---@field sprite Sprite? # The sprite it draws; nil draws nothing.
---@field color Color # Multiplies the sprite's colours; white by default.
---@field flipX boolean # Whether it is drawn mirrored left to right; false by default.
---@field flipY boolean # Whether it is drawn upside down; false by default.
---@field size Vec2 # Its size as drawn, in world units: the sprite's own until it is set. The sprite's border is not stretched.
SpriteRenderer = {}

--- Pixels in memory, the bottom row first, counted in pixels from 0 at the lower left. A change reaches the screen
--- when it is next drawn: there is no step that applies it.
---@class Texture : Asset
---@overload fun(width: integer, height: integer, format?: TextureFormat): Texture # A texture of that size whose bytes are all 0 (clear black); a side outside 1 to 8192 is an error.
---@field width integer # read-only; Its width, in pixels.
---@field height integer # read-only; Its height, in pixels.
---@field format TextureFormat # read-only; How it keeps its pixels, a `TextureFormat`.
---@field filterMode FilterMode # How it is sampled between pixels, a `FilterMode`; `Bilinear` by default.
---@field wrapMode WrapMode # What it shows outside 0 to 1, a `WrapMode`; `Clamp` by default.
---@field mipmaps boolean # Whether it is drawn with smaller copies for when it is seen small; false by default.
Texture = {}

--- A texture from the bytes of a PNG or JPEG file; anything else is an error.
---@param bytes string
---@return Texture?
function Texture.Decode(bytes) end

--- The colour of a pixel, from 0 at the lower left; outside the texture, that of the nearest edge.
---@param x integer
---@param y integer
---@return Color
function Texture:GetPixel(x, y) end

--- Sets a pixel, from 0 at the lower left; outside the texture it writes nothing.
---@param x integer
---@param y integer
---@param color Color
function Texture:SetPixel(x, y, color) end

--- Every pixel's colour, a plain table, row by row from the bottom row.
---@return Color[]
function Texture:GetPixels() end

--- Sets every pixel, row by row from the bottom row; a table without one colour for each pixel is an error.
---@param colors Color[]
function Texture:SetPixels(colors) end

--- Sets every pixel to one colour.
---@param color Color
function Texture:Fill(color) end

--- Its pixels as the bytes of a PNG file, a string.
---@return string
function Texture:EncodeToPng() end

--- Its pixels as the bytes of a JPEG file, a string, at a quality of 1 to 100 (75 by default; a number outside is
--- taken as the nearer end).
---@param quality? integer
---@return string
function Texture:EncodeToJpg(quality) end

--- Becomes an atlas of `textures` with `padding` pixels between them, as small as may be, halving them until they
--- fit in `maxSize` pixels a side. Returns where each lies, in texture coordinates (0 to 1), in a plain table; a nil
--- one gets a small white patch.
---@param textures (Texture?)[]
---@param padding integer
---@param maxSize? integer
---@return Rect[]
function Texture:PackTextures(textures, padding, maxSize) end

--- How a texture keeps its pixels: `RGBA32`; `RGB24`, kept in four bytes too and opaque; `Alpha8`, kept in one byte
--- and drawn as white with that alpha.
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

--- What a texture shows outside 0 to 1: `Repeat` (itself again) or `Clamp` (its edge).
---@enum WrapMode
WrapMode = {
    Repeat = 0,
    Clamp = 1,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value WrapMode
---@return WrapMode
function WrapMode.IntToEnum(value) end
