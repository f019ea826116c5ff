---@meta
-- Written by mirelake-api; do not edit.

--- A part of a scene object, which owns it; it is destroyed with its object.
---@class Component : HostObject
---@field object SceneObject # read-only; The object it is part of.
---@field transform Transform # read-only; Its object's transform.
---@field name string # read-only; Its object's name.
---@field enabled boolean # Whether it runs while its object is active; true by default. A disabled component's routines go on.
Component = {}

--- The first component of the class named on the same object; nil when there is none.
---@generic T : Component
---@param className `T`|table
---@return T?
function Component:GetComponent(className) end

--- A named thing in a scene, made of components; every one has a `transform`. It lives until it, an ancestor or its
--- scene is destroyed, and a destroyed one raises an error when used: test it with `IsNull(object)`, since `object
--- == nil` stays false.
---@class SceneObject : HostObject
---@overload fun(name?: string): SceneObject # `SceneObject(name)` makes an empty, active object at the root of the active scene.
---@field name string # Its name, as `Find` and paths match it.
---@field tag string # A word for `FindWithTag`; "Untagged" by default.
---@field layer integer # Its layer, 0 to 31 (0 by default), which cameras' culling masks and raycasts select by; another number is an error.
---@field activeSelf boolean # read-only; Whether it was last set active, whatever its ancestors are.
---@field activeInHierarchy boolean # read-only; Whether it and all its ancestors are active, and so its components run.
---@field transform Transform # read-only; Its place in space and in the hierarchy (a `RectTransform` in UI).
SceneObject = {}

--- The first active object with that name, or path of names joined with "/" (which may begin at any depth, or at a
--- root if it begins with "/"); nil when there is none.
---@param path string
---@return SceneObject?
function SceneObject.Find(path) end

--- The first active object whose `tag` is `tag`, in depth-first order from the roots; nil when there is none.
---@param tag string
---@return SceneObject?
function SceneObject.FindWithTag(tag) end

--- A copy of `original` with all below it, under the same name; fields that refer to something inside the original
--- refer to its copy. Below `parent` it keeps the original's local placement; without one it is a root at the
--- original's world placement. A destroyed original is an error.
---@param original SceneObject
---@param parent Transform?
---@return SceneObject
function SceneObject.Instantiate(original, parent) end

--- Destroys the object and all below it at the end of the frame, or of the frame in which `delay` seconds of game
--- time have passed; until then it is as it was. Nil does nothing; a template is an error.
---@param object SceneObject?
---@param delay? number math.huge for no limit
function SceneObject.Destroy(object, delay) end

--- Destroys the component alone, at the end of the frame or after `delay` seconds of game time; nil does nothing. A
--- `Transform` goes only with its object: destroying one alone is an error.
---@param component Component?
---@param delay? number math.huge for no limit
function SceneObject.Destroy(component, delay) end

--- Switches it on or off; its components' `OnEnable`/`OnDisable` have run when this returns. Setting the present
--- state again does nothing.
---@param active boolean
function SceneObject:SetActive(active) end

--- Moves its root out of the scene, so that it survives scene changes; a template is left as it is.
function SceneObject:KeepAcrossScenes() end

--- Adds a component of the class named (`"Text"`, `"Button"`, ...; a namespace before the name is passed over, and
--- the class table itself will do) and returns it, after its `Awake` and `OnEnable` if the object is active. A class
--- that is one per object gives the one already there; an unknown name, or a base class such as `Renderer` that can
--- only be searched for, is an error.
---@generic T : Component
---@param className `T`|table
---@return T?
function SceneObject:AddComponent(className) end

--- The first component of the class named (or of a class derived from it) on this object; nil when there is none. An
--- unknown name is an error.
---@generic T : Component
---@param className `T`|table
---@return T?
function SceneObject:GetComponent(className) end

--- Like `GetComponent`, on this object first and then below it, depth first; objects switched off are passed over
--- unless `includeInactive`.
---@generic T : Component
---@param className `T`|table
---@param includeInactive? boolean
---@return T?
function SceneObject:GetComponentInChildren(className, includeInactive) end

--- The game's clock, in seconds; it stands still within a frame.
---@class Time
---@field time number # class-wide, read-only; Game time since the start, in seconds, scaled by `timeScale`.
---@field deltaTime number # class-wide, read-only; Game seconds since the last frame, scaled by `timeScale`; 0.02 inside a fixed (physics) step.
---@field unscaledTime number # class-wide, read-only; Seconds since the start, whatever `timeScale` is.
---@field frameCount integer # class-wide, read-only; Frames begun since the start; 1 in the first frame.
---@field timeScale number # class-wide; How fast game time runs against real time: 1 by default, 0 stops it (and the fixed steps). Outside 0 to 100 is an error.
Time = {}

--- An object's place in space and in the hierarchy; every object has one for its whole life. Positions are in world
--- units, angles in degrees.
---@class Transform : Component
---@field position Vec3 # Its position in the world.
---@field localPosition Vec3 # Its position in its parent's space (the world's for a root).
---@field localScale Vec3 # Its scale along its own axes, relative to its parent; (1, 1, 1) by default.
---@field rotation Quat # Its rotation in the world, a quaternion.
---@field localRotation Quat # Its rotation relative to its parent, a quaternion; it is normalised when set.
---@field eulerAngles Vec3 # Its rotation in the world as angles in degrees, each read in [0, 360); applied about z, then x, then y.
---@field localEulerAngles Vec3 # Its rotation relative to its parent as angles in degrees, each read in [0, 360); applied about z, then x, then y.
---@field lossyScale Vec3 # read-only; Its overall scale in the world, as far as three numbers can give it.
---@field forward Vec3 # read-only; Its z axis in the world, a unit vector.
---@field parent Transform? # Its parent, nil for a root. Setting it is `SetParent(parent)`, keeping the world placement.
---@field childCount integer # read-only; How many children it has, active or not.
---@field anchorMin Vec2 # Where its lower left corner is anchored, as fractions of the parent's rectangle (0 left or bottom, 1 right or top); (0.5, 0.5) by default.
---@field anchorMax Vec2 # Where its upper right corner is anchored, as fractions of the parent's rectangle; (0.5, 0.5) by default.
---@field pivot Vec2 # The point it is placed by and turns about, as fractions of its own rectangle; (0.5, 0.5) by default.
---@field anchoredPosition Vec2 # Where its pivot is, in UI units from the point between the anchors that the pivot names; it stays in step with `localPosition`.
---@field anchoredPosition3D Vec3 # `anchoredPosition` with `localPosition.z`.
---@field sizeDelta Vec2 # How much larger it is than the space between its anchors, in UI units: its size when both anchors are one point. (100, 100) by default.
---@field offsetMin Vec2 # Its lower left corner from its anchor, in UI units; setting it keeps the upper right corner.
---@field offsetMax Vec2 # Its upper right corner from its anchor, in UI units; setting it keeps the lower left corner.
---@field rect Rect # read-only; The rectangle in its own space, whose origin is the pivot, in UI units.
Transform = {}

--- Makes it the last child of `parent`, or a root for nil; with `keepWorld` (the default) its world placement stays,
--- otherwise its local one. The present parent again changes nothing. Putting it below itself, or moving a template
--- or what is being destroyed, is an error.
---@param parent Transform?
---@param keepWorld? boolean
function Transform:SetParent(parent, keepWorld) end

--- Its child at `index`, counted from 0; an index out of range is an error.
---@param index integer
---@return Transform
function Transform:GetChild(index) end

--- The descendant at that path of child names joined with "/", active or not; itself for ""; nil when there is none.
---@param path string
---@return Transform?
function Transform:Find(path) end

--- Its place among its parent's children (or among the roots), from 0.
---@return integer
function Transform:GetSiblingIndex() end

--- Moves it to that place among its siblings, from 0; an index out of range means the last place.
---@param index integer
function Transform:SetSiblingIndex(index) end

--- Turns it so that its z axis points at a world point, with y as near to up as it can be; at its own position it
--- gets no rotation.
---@param point Vec3
function Transform:LookAt(point) end

--- A point in its own space, in world space.
---@param point Vec3
---@return Vec3
function Transform:TransformPoint(point) end

--- A world point, in its own space; an axis scaled to 0 maps to 0.
---@param point Vec3
---@return Vec3
function Transform:InverseTransformPoint(point) end

--- Its four corners in the world, a table of `Vec3`: lower left, upper left, upper right, lower right.
---@return Vec3[]
function Transform:GetWorldCorners() end
