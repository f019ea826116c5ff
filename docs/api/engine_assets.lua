---@meta
-- Written by mirelake-api; do not edit.

---@class Asset : HostObject
---@field name string
Asset = {}

---@class AssetBundle : HostObject
---@field name string # read-only
AssetBundle = {}

---@param name string
---@return boolean
function AssetBundle:Contains(name) end

---@return string[]
function AssetBundle:GetAllAssetNames() end

---@generic T : HostObject
---@param name string
---@param className? `T`|table
---@return T?
function AssetBundle:LoadAsset(name, className) end

---@class Resources
Resources = {}

---@generic T : HostObject
---@param name string
---@param className? `T`|table
---@return T?
function Resources.Load(name, className) end

---@class TextAsset : Asset
---@field text string # read-only
---@field bytes string # read-only
TextAsset = {}
