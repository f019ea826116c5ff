---@meta
-- Written by mirelake-api; do not edit.

--- Data that components share: a texture, a clip, a text... One that a bundle or store has loaded lives until that
--- is unloaded, and then counts as null wherever it is still held.
---@class Asset : HostObject
---@field name string # For a loaded asset, its file's name without folders and extension (or the name after "#" in the reference).
Asset = {}

--- An open archive of assets. It stays open, and other assets can refer into it, until it is unloaded. Its entries'
--- names are matched without regard to case.
---@class AssetBundle : HostObject
---@field name string # read-only; Its file's name, without folders.
AssetBundle = {}

--- Whether it has an entry of that name.
---@param name string
---@return boolean
function AssetBundle:Contains(name) end

--- The names of its entries, as it spells them, in order.
---@return string[]
function AssetBundle:GetAllAssetNames() end

--- The entry `name` as an asset of `className` (a class or its name, `TextAsset` by default), decoded once and then
--- shared; for `SceneObject` or a component, that of the root of a template. Nil when there is no such entry, and,
--- with the reason logged, when it is damaged or cannot be of that class. A name that is no class at all is an
--- error. `name` may end in "#part", for one thing inside the file.
---@generic T : HostObject
---@param name string
---@param className? `T`|table
---@return T?
function AssetBundle:LoadAsset(name, className) end

--- The assets shipped with the game: the files in its `Resources` folder, as they were at the start.
---@class Resources
Resources = {}

--- The file `name` (its path below the folder, with its extension, matched without regard to case) as
--- `AssetBundle.LoadAsset` gives an entry.
---@generic T : HostObject
---@param name string
---@param className? `T`|table
---@return T?
function Resources.Load(name, className) end

--- Any file, as it is; what `LoadAsset` and `Resources.Load` give by default.
---@class TextAsset : Asset
---@field text string # read-only; Its bytes as UTF-8 text, without a byte-order mark; a byte that is not UTF-8 becomes U+FFFD.
---@field bytes string # read-only; Its bytes, as they are, in a string.
TextAsset = {}
