---@meta
-- Written by mirelake-api; do not edit.

---@class Component : HostObject
---@field object SceneObject # read-only
---@field transform Transform # read-only
---@field name string # read-only
---@field enabled boolean
Component = {}

---@generic T : Component
---@param className `T`|table
---@return T?
function Component:GetComponent(className) end

---@class SceneObject : HostObject
---@overload fun(name?: string): SceneObject
---@field name string
---@field tag string
---@field layer integer
---@field activeSelf boolean # read-only
---@field activeInHierarchy boolean # read-only
---@field transform Transform # read-only
SceneObject = {}

---@param path string
---@return SceneObject?
function SceneObject.Find(path) end

---@param tag string
---@return SceneObject?
function SceneObject.FindWithTag(tag) end

---@param original SceneObject
---@param parent Transform?
---@return SceneObject
function SceneObject.Instantiate(original, parent) end

---@param object SceneObject?
---@param delay? number math.huge for no limit
function SceneObject.Destroy(object, delay) end

---@param component Component?
---@param delay? number math.huge for no limit
function SceneObject.Destroy(component, delay) end

---@param active boolean
function SceneObject:SetActive(active) end

function SceneObject:KeepAcrossScenes() end

---@generic T : Component
---@param className `T`|table
---@return T?
function SceneObject:AddComponent(className) end

---@generic T : Component
---@param className `T`|table
---@return T?
function SceneObject:GetComponent(className) end

---@generic T : Component
---@param className `T`|table
---@param includeInactive? boolean
---@return T?
function SceneObject:GetComponentInChildren(className, includeInactive) end

---@class Time
---@field time number # class-wide, read-only
---@field deltaTime number # class-wide, read-only
---@field unscaledTime number # class-wide, read-only
---@field frameCount integer # class-wide, read-only
---@field timeScale number # class-wide
Time = {}

---@class Transform : Component
---@field position Vec3
---@field localPosition Vec3
---@field localScale Vec3
---@field rotation Quat
---@field localRotation Quat
---@field eulerAngles Vec3
---@field localEulerAngles Vec3
---@field lossyScale Vec3 # read-only
---@field forward Vec3 # read-only
---@field parent Transform?
---@field childCount integer # read-only
---@field anchorMin Vec2
---@field anchorMax Vec2
---@field pivot Vec2
---@field anchoredPosition Vec2
---@field anchoredPosition3D Vec3
---@field sizeDelta Vec2
---@field offsetMin Vec2
---@field offsetMax Vec2
---@field rect Rect # read-only
Transform = {}

---@param parent Transform?
---@param keepWorld? boolean
function Transform:SetParent(parent, keepWorld) end

---@param index integer
---@return Transform
function Transform:GetChild(index) end

---@param path string
---@return Transform?
function Transform:Find(path) end

---@return integer
function Transform:GetSiblingIndex() end

---@param index integer
function Transform:SetSiblingIndex(index) end

---@param point Vec3
function Transform:LookAt(point) end

---@param point Vec3
---@return Vec3
function Transform:TransformPoint(point) end

---@param point Vec3
---@return Vec3
function Transform:InverseTransformPoint(point) end

---@return Vec3[]
function Transform:GetWorldCorners() end
