---@meta
-- Written by mirelake-api; do not edit.

--- The resource mode, as `--mode` gives it: 0 scripts and assets from files, 1 local bundles, 2 the package's
--- bundles, 3 the resource server's bundles.
---@enum E_DebugMode
E_DebugMode = {
    Local_Resouece = 0,
    Local_AB = 1,
    StreamingAssets_AB = 2,
    Server_AB = 3,
}
GameHost.E_DebugMode = E_DebugMode

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value E_DebugMode
---@return E_DebugMode
function E_DebugMode.IntToEnum(value) end

--- The host's utility library: files and folders, texts and numbers, scene objects, UI layout, tweens, the world and
--- the handset. Paths that it gives end in "/".
---@class Util : HostObject
---@field DataPath string # class-wide, read-only; The writable root: the persistent data folder and "/gamehost/". The first use creates it.
---@overload fun(): Util # An empty object, for older scripts that make one; all of `Util` is class-wide.
---@field Event_Drag boolean # class-wide; False at first; for the scripts' own use.
---@field NetAvailable boolean # class-wide, read-only; Whether the device reaches the internet at all.
---@field IsWifi boolean # class-wide, read-only; Whether the internet is reached through a local network, rather than a mobile one.
---@field Vector3IntUp table # class-wide; (0, 1, 0); scripts may assign another.
---@field Vector3IntDown table # class-wide; (0, -1, 0).
---@field Vector3IntLeft table # class-wide; (-1, 0, 0).
---@field Vector3IntRight table # class-wide; (1, 0, 0).
---@field s_PhysicsRayHitData PhysicsRayHitData? # class-wide; The record that every `Ray_PosToPos` overwrites, its hits in place; copy what is needed before the next cast. A script may replace it.
Util = {}
GameHost.Util = Util

--- The package root. On Android it is an address inside the package, which only the host's loaders can read.
---@return string
function Util.AppContentPath() end

--- `folder` in lowercase, with "/" after it, below the persistent data folder on a phone and below the relative
--- folder "out/" elsewhere; logged as a warning.
---@param folder string
---@return string
function Util.GetDataPath(folder) end

--- A "file://" address for what is shipped or downloaded: the writable root on a phone or console, else the
--- package's streaming assets folder.
---@return string
function Util.GetRelativePath() end

--- Calls the script function `module`.`func` with `args`, looked up anew each time, and returns its results as a
--- plain array; nil when there is no `LuaManager`, or the function is missing (a warning in the log) or fails
--- (logged with its traceback).
---@param module string
---@param func string
---@param ... any
---@return any[]?
function Util.CallMethod(module, func, ...) end

--- Vibrates the handset once, for as long as the platform's short vibration lasts; `time` is not used.
---@param time number?
function Util.Vibrate(time) end

--- Asks for both storage permissions unless both are granted, and returns without waiting for the answer.
function Util.RequestReadWritePermission() end

--- Renders `camera` at the screen's size and, despite the name, writes a JPEG to the writable root, named after the
--- local time ("2027_01_04_09_30_00.jpg"); then hands it to `UHelper` for the photo album, which is an error before
--- `UHelper` has started.
---@param camera Camera
function Util.SaveCameraPng(camera) end

--- `o` as a 32-bit integer: nil is 0, a boolean 0 or 1, a number rounded to the nearest (halves to the even
--- neighbour), a text read as a whole decimal number ("2.5" is an error). Anything else, and a value out of range,
--- is an error.
---@param o any
---@return integer
function Util.Int(o) end

--- `o` as a single-precision number, read as `Int` reads it but with its fraction (a text too, "2.5"), rounded to
--- two decimal places.
---@param o any
---@return number
function Util.Float(o) end

--- `o` as a 64-bit integer, read as `Int` reads it; the result is also logged.
---@param o any
---@return integer
function Util.Long(o) end

--- The decimal digits of the 64-bit integer `num`.
---@param num integer
---@return string
function Util.ConvertLongToString(num) end

--- A random integer from the lower bound up to but not including the higher; equal bounds give that number.
---@param min integer
---@param max integer
---@return integer
function Util.RandomInt(min, max) end

--- A random number from one bound to the other, both included.
---@param min number
---@param max number
---@return number
function Util.Random(min, max) end

--- A random point inside the circle of radius 1.
---@return Vec2
function Util.RandomInsideUnitCircle() end

--- A random point inside the sphere of radius 1.
---@return Vec3
function Util.RandomInsideUnitSphere() end

--- A random point on the sphere of radius 1.
---@return Vec3
function Util.RandomOnUnitSphere() end

--- A random rotation.
---@return Quat
function Util.RandomRotation() end

--- An integer vector.
---@param x integer
---@param y integer
---@param z integer
---@return table
function Util.Vector3IntNew(x, y, z) end

--- Whether the integer vectors are equal in every axis.
---@param a table
---@param b table
---@return boolean
function Util.Vector3IntEquals(a, b) end

--- The sum of the integer vectors, each axis wrapping around at 32 bits.
---@param a table
---@param b table
---@return table
function Util.Vector3IntSum(a, b) end

--- Whole milliseconds since 1970-01-01 UTC, by the clock on the wall.
---@return integer
function Util.GetTime() end

--- `GetTime()` as decimal digits.
---@return string
function Util.GetTime_Str() end

--- The object at the path of child names `subnode` ("Panel/Button"), active or not, below the transform `go`; the
--- object itself for "", nil when there is none.
---@param go Transform
---@param subnode string
---@return SceneObject?
function Util.Child(go, subnode) end

--- The same, below a scene object.
---@param go SceneObject
---@param subnode string
---@return SceneObject?
function Util.Child(go, subnode) end

--- The object at the path `subnode` below the parent of `go`; nil for a root, or when there is none.
---@param go Transform
---@param subnode string
---@return SceneObject?
function Util.Peer(go, subnode) end

--- The same, for a scene object.
---@param go SceneObject
---@param subnode string
---@return SceneObject?
function Util.Peer(go, subnode) end

--- The transform of the first object named `bone`, depth first from `root` itself, active or not; nil when there is
--- none.
---@param root Transform
---@param bone string
---@return Transform?
function Util.GetChild(root, bone) end

--- The first active object named `name`, depth first from `parent` itself, which is activated for the search (so
--- that skeletons can make their bones) and then set back; nil when there is none or `parent` is nil.
---@param name string
---@param parent SceneObject?
---@return SceneObject?
function Util.GetBone(name, parent) end

--- Puts `node` under the bone that `GetBone(boneName, targetRoot)` finds, at the local position `pos`, turned as the
--- bone is, its local scale 1. Does nothing when either is missing.
---@param node SceneObject?
---@param boneName string
---@param targetRoot SceneObject?
---@param pos Vec3
function Util.BindBone(node, boneName, targetRoot, pos) end

--- Hides every child of `go` at once and destroys them at the end of the frame; nil does nothing.
---@param go Transform?
function Util.ClearChild(go) end

--- Destroys, at the end of the frame, every child of `go` not named `exclude`; unlike `ClearChild` it hides nothing.
--- Nil does nothing.
---@param go Transform?
---@param exclude string
function Util.ClearChildEx(go, exclude) end

--- Puts the object `tra` under `parent`, at its origin with the local scale 1.
---@param tra SceneObject
---@param parent SceneObject
function Util.SetParent(tra, parent) end

--- Puts the transform `tra` under `parent` (nil for a root), keeping its place in the world; then, unless `ogPos`,
--- its local position becomes 0, and unless `ogScale`, its local scale 1. A circle is an error.
---@param tra Transform
---@param parent Transform?
---@param ogPos boolean
---@param ogScale boolean
function Util.SetParent(tra, parent, ogPos, ogScale) end

--- Activates or deactivates the object.
---@param obj SceneObject
---@param show boolean
function Util.SetActive(obj, show) end

--- Activates or deactivates the component's object.
---@param obj Component
---@param show boolean
function Util.SetActive(obj, show) end

--- A copy of the object under the same parent, at the parent's origin and with the local scale 1.
---@param obj SceneObject
---@return SceneObject
function Util.Clone(obj) end

--- The same for a transform's object; gives the copy's object.
---@param tra Transform
---@return SceneObject?
function Util.Clone(tra) end

--- Hides the object at once, and destroys it at the end of the frame.
---@param obj SceneObject
function Util.DestroyObj(obj) end

--- Destroys the object at the end of the frame in which `f` seconds of game time have passed; until then it is as it
--- was. math.huge for never.
---@param obj SceneObject
---@param f number math.huge for no limit
function Util.DelayDestroy(obj, f) end

--- Deactivates the object and activates it again, so that its components go through disabling and enabling; it ends
--- active.
---@param go SceneObject
function Util.ForceRebuildGameObject(go) end

--- Sets the world position of a scene object or transform, without a vector table; nil does nothing.
---@param target HostObject?
---@param x number
---@param y number
---@param z number
function Util.SetPosition(target, x, y, z) end

--- Sets the local position of a scene object or transform; nil does nothing.
---@param target HostObject?
---@param x number
---@param y number
---@param z number
function Util.SetLocalPosition(target, x, y, z) end

--- Sets the world rotation as Euler angles in degrees; nil does nothing.
---@param target HostObject?
---@param x number
---@param y number
---@param z number
function Util.SetRot(target, x, y, z) end

--- Sets the local rotation as Euler angles in degrees; nil does nothing.
---@param target HostObject?
---@param x number
---@param y number
---@param z number
function Util.SetLocalRot(target, x, y, z) end

--- The local position (not the world one, despite the name) of a scene object or transform, as three numbers x, y,
--- z.
---@param target HostObject
---@return number, number, number
function Util.GetPosition(target) end

--- The local y of a scene object or transform.
---@param target HostObject
---@return number
function Util.GetPositionY(target) end

--- Adds `y` to the local y of the object, and sets its local x and z to 0.
---@param obj SceneObject
---@param y number
function Util.AddPositionY(obj, y) end

--- Sets the local z of the object to 0.
---@param obj SceneObject
function Util.SetPositionZzero(obj) end

--- Sets the local scale to `scale` in every axis.
---@param trans Transform
---@param scale number
function Util.SetObjScale(trans, scale) end

--- Turns the transform by `angle` degrees about the axis `v3` of its own space.
---@param trans Transform
---@param v3 Vec3
---@param angle number
function Util.ToTransRatate(trans, v3, angle) end

--- Moves the transform to the place `layer` among its siblings, counted from 0; out of range means the last place.
--- Later siblings are drawn over earlier ones in the UI.
---@param trs Transform
---@param layer integer
function Util.SetTransformLayer(trs, layer) end

--- The size of the object's renderer's world bounds, times its parent's overall scale; (0, 0, 0) without a renderer.
---@param go SceneObject
---@return Vec3
function Util.GetObjectSize(go) end

--- Whether the object's origin is in front of `camera` and strictly inside its picture; its size does not count.
---@param camera Camera
---@param obj SceneObject
---@return boolean
function Util.ObjectVisible(camera, obj) end

--- An array of the world positions of the transform's children, in order; `index` is not used.
---@param trans Transform
---@param index? integer
---@return Vec3[]
function Util.GetControlPointsPosition(trans, index) end

--- The screen position `pos`, in pixels from the bottom left, in the main camera's viewport, from 0 to 1. Without an
--- enabled camera tagged "MainCamera" it is an error.
---@param pos Vec3
---@return Vec3
function Util.ScreenToViewportPoint(pos) end

--- The world point at the screen position `pos` (pixels from the bottom left), `pos.z` in front of the camera.
---@param camera Camera
---@param pos Vec3
---@return Vec3
function Util.ScreenToWorldPoint(camera, pos) end

--- The screen position of the world point `pos`, in pixels from the bottom left, with its distance in front of the
--- camera as z.
---@param camera Camera
---@param pos Vec3
---@return Vec3
function Util.WorldToScreenPoint(camera, pos) end

--- Does nothing: debug lines show only in an editor's views, and the host has none.
---@param start Vec3
---@param finish Vec3
---@param color Color
function Util.DrawLine(start, finish, color) end

--- Replaces every loaded scene by `sceneName`, at once; kept objects stay. A missing or bad scene is an error.
---@param sceneName string
function Util.ChangeScene(sceneName) end

--- The name of the active scene.
---@return string
function Util.GetCurSceneName() end

--- The object at the path of names `objPath` ("Root/Panel/Button"), active or not, in the loaded scenes (not among
--- the kept objects); nil when there is none. Only the first object of each name is followed: the first root of the
--- first name, in the first scene that has one, then the first child of each next name.
---@param objPath string
---@return SceneObject?
function Util.GetSceneObj_Path(objPath) end

--- Runs a full script garbage collection, then unloads the assets that nothing holds any more.
function Util.ClearMemory() end

--- What follows the last "_" of `uid`, or all of it when it has none.
---@param uid string
---@return string
function Util.Uid(uid) end

--- The MD5 of the bytes, in lowercase hexadecimal.
---@param source string
---@return string
function Util.md5(source) end

--- The same as `md5`.
---@param str string
---@return string
function Util.GetMD5(str) end

--- The MD5 of the file's bytes, in lowercase hexadecimal; a file that cannot be read is an error ("md5file() fail,
--- ...").
---@param file string
---@return string
function Util.md5file(file) end

--- The text of the file, without a byte-order mark and with bytes that are not UTF-8 as U+FFFD. A file that cannot
--- be read is an error.
---@param path string
---@return string
function Util.GetFileText(path) end

--- Decodes the Base64 between the first character of `str` and its last, which are dropped, and gives it as text
--- (bytes that are not UTF-8 as U+FFFD). A text shorter than two characters, or one that is no Base64 inside, is an
--- error.
---@param str string
---@return string
function Util.BaseToString(str) end

--- The characters of `str` from the highest to the lowest, each ordered by its first UTF-16 unit. A character beyond
--- U+FFFF stays whole, never split into its surrogates.
---@param str string
---@return string
function Util.StringCharSort(str) end

--- Always the fixed text "当前没有版本号可以获取" (there is no version to get).
---@param ver string
---@param t integer
---@return string
function Util.GetVersion(ver, t) end

--- 10,000 to 39,999 random bytes, for trying out sending; their first and last bytes and their length are logged.
---@return string
function Util.GetVoiceData() end

--- Logs the first and last bytes of `bs` and its length, and keeps nothing.
---@param bs? string
function Util.SetVoiceData(bs) end

--- Writes `str` to the host's log, on standard error, at the level info.
---@param str string
function Util.Log(str) end

--- Writes `str` to the host's log at the level warning.
---@param str string
function Util.LogWarning(str) end

--- Writes `str` to the host's log at the level error; it raises nothing.
---@param str string
function Util.LogError(str) end

--- Fades the UI image from its alpha to `target` (0 to 1) over `time` seconds, then calls `func()`. All of `Util`'s
--- tweens use the default ease, and one whose object is destroyed ends without its callback.
---@param ui Image
---@param target number
---@param time number
---@param func (fun())?
function Util.ControleUIImageColorChange(ui, target, time, func) end

--- Sets the image's alpha to `start` and fades it to `target` over `time` seconds, once despite the name, then calls
--- `func()`. The tween's id is the image.
---@param img Image
---@param start number
---@param target number
---@param time number
---@param func (fun())?
function Util.ControleUIImageDoFadeLoop(img, start, target, time, func) end

--- Fades every active `Text` and `Image` on and below `trans` from the alpha `start` to `target` over `time`
--- seconds; `func()` is called once for each of them.
---@param trans Transform
---@param start number
---@param target number
---@param time number
---@param func (fun())?
function Util.GetTransColorChange(trans, start, target, time, func) end

--- Fades the UI skeleton graphic's alpha to `endValue` over `duration` seconds, then calls `func()`.
---@param spineObj SkeletonGraphic
---@param endValue number
---@param duration number
---@param func (fun())?
function Util.TweenMaterialColorFade(spineObj, endValue, duration, func) end

--- Fades the world rich text's alpha to `endValue` over `duration` seconds, and returns the tween.
---@param pro RichText3D
---@param endValue number
---@param duration number
---@return Tween
function Util.TweenTextMeshProAlpha(pro, endValue, duration) end

--- Fades the UI rich text's alpha to `endValue` over `duration` seconds, and returns the tween.
---@param pro RichText
---@param endValue number
---@param duration number
---@return Tween
function Util.TweenTextMeshProUGUIAlpha(pro, endValue, duration) end

--- Tweens the canvas group's `alpha` from `initValue` to `endValue` over `duration` seconds, and returns the tween.
---@param cg CanvasGroup
---@param initValue number
---@param endValue number
---@param duration number
---@return Tween
function Util.TweenCanvasGroupAlpha(cg, initValue, endValue, duration) end

--- After `delay` seconds, calls `func(value)` each frame with a number going from `initValue` to `targetValue` over
--- `duration` seconds, then `func_CallBack()`.
---@param func (fun(a: number))?
---@param initValue number
---@param targetValue number
---@param duration number
---@param delay number
---@param func_CallBack (fun())?
function Util.TweenValue(func, initValue, targetValue, duration, delay, func_CallBack) end

--- As `TweenValue`, from the sprite renderer's width to `targetValue`; it resizes nothing itself, and leaves that to
--- `func(width)`.
---@param func (fun(a: number))?
---@param render SpriteRenderer
---@param targetValue number
---@param duration number
---@param delay number
function Util.TweenSpriteRenderSizeX(func, render, targetValue, duration, delay) end

--- Tweens the main camera's field of view, in degrees, from `initValue` to `targetValue` over `duration` seconds,
--- with the id `id`, and returns the tween. Without a main camera it is an error.
---@param id string
---@param initValue number
---@param targetValue number
---@param duration number
---@return Tween
function Util.TweenCameraScale(id, initValue, targetValue, duration) end

--- Shakes the main camera's position by up to `x` and `y` for `duration` seconds, `vibrato` times, and returns the
--- tween. Without a main camera it is an error.
---@param duration number
---@param x number
---@param y number
---@param vibrato integer
---@return Tween
function Util.TweenShakePosition(duration, x, y, vibrato) end

--- Moves `cameraTransform` in `duration` seconds along a smooth curve through the world positions of the children of
--- `trans`, turning it to the last child's local angles, then calls `func()`; `index` is not used. A `trans` without
--- children is an error.
---@param cameraTransform Transform
---@param trans Transform
---@param index integer
---@param duration number
---@param func (fun())?
function Util.SetCameraPath(cameraTransform, trans, index, duration, func) end

--- Tweens the local position from `initValue` to `targetValue` over `duration` seconds, with the id `id`, and
--- returns the tween.
---@param trans Transform
---@param id string
---@param initValue Vec3
---@param targetValue Vec3
---@param duration number
---@return Tween
function Util.TweenSkillEffect(trans, id, initValue, targetValue, duration) end

--- The same as `TweenSkillEffect`.
---@param trans Transform
---@param id string
---@param initValue Vec3
---@param targetValue Vec3
---@param duration number
---@return Tween
function Util.TweenCharacterMove(trans, id, initValue, targetValue, duration) end

--- Turns the transform to the world Euler angles `endValue`, in degrees, over `duration` seconds.
---@param trans Transform
---@param endValue Vec3
---@param duration number
function Util.DoRotate(trans, endValue, duration) end

--- Moves the transform to the world position `endValue` over `duration` seconds, then calls `callBack()`.
---@param trans Transform
---@param endValue Vec3
---@param duration number
---@param callBack (fun())?
function Util.DoMove(trans, endValue, duration, callBack) end

--- Moves the transform to the local position `endValue` over `duration` seconds.
---@param trans Transform
---@param endValue Vec3
---@param duration number
function Util.DoLocalMove(trans, endValue, duration) end

--- Moves the local x to `endValue` over `duration` seconds, then calls `callBack()`.
---@param trans Transform
---@param endValue number
---@param duration number
---@param callBack (fun())?
function Util.DoLocalMoveX(trans, endValue, duration, callBack) end

--- Sets the local y to `startValue` and the local z to 0, moves y to `endValue` over `duration` seconds, then calls
--- `callBack()`.
---@param trans Transform
---@param startValue number
---@param endValue number
---@param duration number
---@param callBack (fun())?
function Util.DoLocalMoveY(trans, startValue, endValue, duration, callBack) end

--- Sets the local scale to `startValue` in every axis and tweens it to `endValue` over `duration` seconds, then
--- calls `callBack()`.
---@param trans Transform
---@param startValue number
---@param endValue number
---@param duration number
---@param callBack (fun())?
function Util.DoScale(trans, startValue, endValue, duration, callBack) end

--- Sets the local scale to (`startValue`, 1, 1) and tweens x to `endValue` over `duration` seconds, then calls
--- `callBack()`.
---@param trans Transform
---@param startValue number
---@param endValue number
---@param duration number
---@param callBack (fun())?
function Util.DoScaleX(trans, startValue, endValue, duration, callBack) end

--- Tweens the UI rect's `sizeDelta` to `endValue`, in pixels, over `duration` seconds.
---@param trans UIRect
---@param endValue Vec2
---@param duration number
function Util.DoSizeDelta(trans, endValue, duration) end

--- Tweens the UI rect's height to `target` pixels over `time` seconds, by setting its `sizeDelta` to its present
--- width and the height, then calls `func()`.
---@param trans UIRect
---@param target number
---@param time number
---@param func (fun())?
function Util.Controll_UI_HeightDoValue(trans, target, time, func) end

--- Types the world rich text out from its present text to `endValue` (nil for "") over `duration` seconds, keeping
--- mark-up whole if `richTextEnabled`; characters not yet typed show as `scrambleMode` says, drawn from
--- `scrambleChars` when that is given. Returns the tween.
---@param target RichText3D
---@param endValue string?
---@param duration number
---@param richTextEnabled boolean
---@param scrambleMode ScrambleMode
---@param scrambleChars string?
---@return Tween
function Util.DOTextMeshPro(target, endValue, duration, richTextEnabled, scrambleMode, scrambleChars) end

--- Anchors the object's UI rect to the corners of its parent, with no inset, so that it fills the parent exactly. An
--- object without a UI rect is an error.
---@param obj SceneObject
function Util.SetUIAnchor(obj) end

--- The same for the transform's object.
---@param tra Transform
function Util.SetUIAnchor(tra) end

--- Sets the UI rect's `sizeDelta` to (`width`, `height`), in pixels; a width or height of exactly 0 keeps the
--- present one.
---@param obj UIRect
---@param width number
---@param height number
function Util.SetUIWidthAndHeight(obj, width, height) end

--- Aligns the label's text: `achor` is a `TextAnchor`, 0 upper left, 1 upper centre, 2 upper right, on to 8 lower
--- right.
---@param text Text
---@param achor TextAnchor
function Util.SetTextAnchor(text, achor) end

--- Sets where the grid layout places its children, as a `TextAnchor` (0 upper left to 8 lower right).
---@param layout GridLayoutGroup
---@param achor TextAnchor
function Util.SetGridLayoutAnchor(layout, achor) end

--- Sets the UI rich text's alignment to the raw alignment value `achor`; a column or row that the alignments lack
--- counts as left or as the middle.
---@param text RichText
---@param achor integer
function Util.SetTMPTextAnchor(text, achor) end

--- Shades the UI rich text from `one` at the top to `two` at the bottom, and switches its gradient on.
---@param text RichText
---@param one Color
---@param two Color
function Util.SetTMPTextShadeColor(text, one, two) end

--- Sets the alpha of the graphic's colour to `value` (0 to 1), keeping the rest of the colour.
---@param img Graphic
---@param value number
function Util.SetImageAlpha(img, value) end

--- Gives `GameMain.languageFont` to every `Text` below `trans`, at any depth and active or not, but not to one on
--- `trans` itself.
---@param trans Transform
function Util.RefreshTextFont(trans) end

--- Shows `str` in the label, sized as `GetSize` measures it when wrapped at a width of 540, and makes the image 5
--- larger in each direction.
---@param str string
---@param text Text
---@param img Image
---@param maxWidth integer math.huge for no limit
function Util.GetSizeToText(str, text, img, maxWidth) end

--- The size `str` would take with the label's font settings: the width unwrapped, in screen pixels and at most
--- `maxWidth`; the height wrapped at the label's present width, in the label's units. The label is not changed.
---@param text Text
---@param str string
---@param maxWidth number math.huge for no limit
---@return Vec2
function Util.GetSize(text, str, maxWidth) end

--- Sets the fitter's horizontal fit (`dir` 0) or vertical fit (any other `dir`) to `fitMode`: 0 none, 1 the minimum
--- size, 2 the preferred size. Nothing for a nil fitter.
---@param contentSizeFitter ContentSizeFitter?
---@param dir integer
---@param fitMode FitMode
function Util.SetContentSizeFitter(contentSizeFitter, dir, fitMode) end

--- Lays out `rect` at once, then, on the horizontal (`axis` 0) or vertical axis: (the minimum size, 0) if the fitter
--- fits that axis to its minimum size, else (0, the preferred size), in pixels.
---@param rect UIRect
---@param contentSizeFitter ContentSizeFitter
---@param axis integer
---@return Vec2
function Util.GetContentSizeFitterPreferredSize(rect, contentSizeFitter, axis) end

--- Lays out the UI rect and all below it now, rather than at the end of the frame.
---@param layoutRoot UIRect
function Util.ForceRebuildLayoutImmediate(layoutRoot) end

--- The point in `rect`'s own space, in pixels from its pivot, under the screen point `screenPoint` seen through
--- `cam` (nil for a canvas drawn over the screen); (0, 0) when the ray misses the rect's plane.
---@param rect UIRect
---@param screenPoint Vec2
---@param cam Camera?
---@return Vec2
function Util.ScreenPointToLocalPointInRectangle(rect, screenPoint, cam) end

--- The point in `ui`'s own space over the world position `scenePos` as `sceneCamera` sees it, through `uiCamera` as
--- `ScreenPointToLocalPointInRectangle` does.
---@param sceneCamera Camera
---@param uiCamera Camera?
---@param scenePos Vec3
---@param ui UIRect
---@return Vec2
function Util.ScenePosToUIPos(sceneCamera, uiCamera, scenePos, ui) end

--- Casts a ray from `startPos` to `endPos` against every layer but the one that ignores ray casts, and returns
--- `s_PhysicsRayHitData` holding at most 20 of the hits; none when the two points are the same. Hits that a script
--- has taken out of its list are made good first.
---@param startPos Vec3
---@param endPos Vec3
---@return PhysicsRayHitData
function Util.Ray_PosToPos(startPos, endPos) end

--- The nearest hit of the ray through the mouse position from the camera on `camera_trans`, at any distance; an
--- empty hit (no collider, distance 0) when there is none. A transform without a camera is an error.
---@param camera_trans Transform
---@return RaycastHit?
function Util.Ray_ToHit(camera_trans) end

--- Whether a UI element that takes pointers is at the screen point (`touchPos.x`, `touchPos.y`), in pixels; z is not
--- used.
---@param touchPos Vec3
---@return boolean
function Util.IsTouchUGUIObj(touchPos) end

--- Whether the pointer is over a UI element; false when there is no event system.
---@return boolean
function Util.IsRaycastUI() end

--- Fits the object's box collider to the bounds of its mesh: a 3D box gets their size and centre, else a 2D box
--- their x and y. Nothing without a mesh or a box collider.
---@param trs Transform
function Util.SetSpineColliderSize(trs) end

--- Multiplies the start size, speed and rotation of every particle system on and below the object, active or not, by
--- `scale`; if there is any, the object's local scale becomes (`scale`, `scale`, 1).
---@param gameObj SceneObject
---@param scale number
function Util.ScaleParticleSystem(gameObj, scale) end

--- Puts every renderer on and below the object, particles or not, active or not, in the sorting layer `layerName`.
---@param gameObj SceneObject
---@param layerName string
function Util.ParticleSystemSort(gameObj, layerName) end

--- Starts every particle system on and below the object, active or not, over from the beginning.
---@param gameObj SceneObject
function Util.PlayParticleSystem(gameObj) end

--- Stops every particle system on and below the object from emitting; live particles finish their lives.
---@param gameObj SceneObject
function Util.StopParticleSystem(gameObj) end

--- Sets the start speed of every particle system on and below the object to `speed`; -1 changes nothing.
---@param gameObj SceneObject
---@param speed number
function Util.SetParticleSystemSpeed(gameObj, speed) end

--- Sets the system's emission to `v` particles a second.
---@param ps ParticleSystem
---@param v integer
function Util.SetParticle_RateOverTime(ps, v) end

--- The local position of the bone `name` of the object's `SkeletonGraphic`, times 100 (in the UI's units), with z 0;
--- (0, 0, 0) for a nil name, no such bone or no `SkeletonGraphic`.
---@param name string?
---@param gObj SceneObject
---@return Vec3
function Util.GetSpineBoneLocalPos(name, gObj) end

--- Calls `func()` once, when the next animation of the `SkeletonGraphic` completes on any track. Each call waits on
--- its own.
---@param spineObj SkeletonGraphic
---@param func (fun())?
function Util.PlaySpine(spineObj, func) end

--- The length in seconds of the first clip of the animator's controller named exactly `name`; 0 when there is none.
---@param name string
---@param ani Animator
---@return number
function Util.GetAnimationLength(name, ani) end

--- The same as `GetAnimationLength(name, animator)`.
---@param animator Animator
---@param name string
---@return number
function Util.GetAnimationClipsLen(animator, name) end

--- Always 0, as scripts have always had from it.
---@param ani Animator?
---@param state_name string
---@return number
function Util.GetAnimationStateLength(ani, state_name) end

--- Sets the texture property `attr` of the renderer's shared material at `index` (0 first), which every renderer
--- using that material sees. An index with no material is an error.
---@param r Renderer
---@param index integer
---@param attr string
---@param texture Texture?
function Util.SetMaterial_Texture(r, index, attr, texture) end

--- As `SetMaterial_Texture`, for a number property.
---@param r Renderer
---@param index integer
---@param attr string
---@param v number
function Util.SetMaterial_Float(r, index, attr, v) end

--- As `SetMaterial_Texture`, for a whole-number property.
---@param r Renderer
---@param index integer
---@param attr string
---@param v integer
function Util.SetMaterial_Int(r, index, attr, v) end

--- As `SetMaterial_Texture`, for a colour property.
---@param r Renderer
---@param index integer
---@param attr string
---@param v Color
function Util.SetMaterial_Color(r, index, attr, v) end

--- As `SetMaterial_Texture`, for a vector property, as (x, y, z, 0).
---@param r Renderer
---@param index integer
---@param attr string
---@param v Vec3
function Util.SetMaterial_Vector(r, index, attr, v) end

--- Gives the line renderer on `trans` the points of the array `v3`, in reverse: its last element becomes point 0. An
--- element is a vector, rounded to two decimals as `tostring` writes it (a tie away from zero), a number (the x), or
--- a text such as "(1, 2.5, 3)" whose missing parts are 0. An element that is no point is an error, and leaves the
--- line as it was.
---@param trans Transform
---@param v3 (string|number|Vec3|Vec2)[]
function Util.SetLineRenererPosition(trans, v3) end

--- Sets point 0 of the line renderer on `trans` to (`x`, `y`, `z`).
---@param trans Transform
---@param x number
---@param y number
---@param z number
function Util.SetLineRenererPosition_0(trans, x, y, z) end

--- The sprite renderer's colour.
---@param render SpriteRenderer
---@return Color
function Util.GetSpriteColor(render) end

--- Sets the sprite renderer's colour.
---@param render SpriteRenderer
---@param color Color
function Util.SetSpriteColor(render, color) end

--- Sets where the scene's ambient light comes from: 0 the sky, 1 a three-colour gradient, 3 a flat colour, 4 custom.
---@param value AmbientMode
function Util.SetAmbientMode(value) end

--- Greys (`state` true) or restores the images on and below `img`'s object through its `UIGray`, which is added when
--- there is none.
---@param img Image
---@param state boolean
function Util.SetImageIsGray(img, state) end

--- Makes the graphic on `trans`'s object fully grey (true) or not grey (false) with a greyscale tone effect, added
--- when there is none. Nil does nothing.
---@param trans Transform?
---@param state boolean
function Util.SetIamgeUIEffctIsCustom(trans, state) end

--- Switches the shine effect on `obj` on or off. Nil does nothing; an object without a shine effect is an error.
---@param obj SceneObject?
---@param state boolean
function Util.SetState_UIShiny(obj, state) end

--- Draws a six-cornered radar chart on `obj`, adding its polygon graphic when there is none. Each value is a
--- corner's distance from the centre as a fraction of the radius (0 the centre, 1 the rim), the radius being the
--- rectangle's horizontal pivot times its shorter side. The corners run anticlockwise: `v1` lower left, `v2` bottom,
--- `v3` lower right, `v4` upper right, `v5` top, `v6` upper left.
---@param obj SceneObject
---@param v1 number
---@param v2 number
---@param v3 number
---@param v4 number
---@param v5 number
---@param v6 number
function Util.GetRadarPo(obj, v1, v2, v3, v4, v5, v6) end

--- Whether the in-game log viewer's opening gesture works; it does when the game starts.
---@param bShow boolean
function Util.SetReporter(bShow) end

--- Makes the image target on `obj` look for the picture `strPath` (PNG or JPEG): the file `ab_no_ab_` followed by
--- `strPath` in the writable folder, or else in the package, whatever the target's path type. It is read at once and
--- tracked from the next frame; while the camera sees it, the target's object is active. A missing file is logged
--- for each folder and leaves the target as it was; a file that cannot be read, or a path that leads out of the
--- folders, is an error; `obj` without an image target is ignored. An `ImgCallBack` on the target's object calls
--- `AR_CallBack.ImageCallBack(strPath)` once, when it is first shown.
---@param obj SceneObject
---@param strPath string
function Util.Set_AR_ImgTarget(obj, strPath) end

--- Lets the player fly `camera`'s object: W, A, S and D walk it along its own axes at 5 units a second, at the
--- height it started at; Space lifts it, faster every frame, until released; holding the right mouse button hides
--- the cursor and turns it with the mouse. Nothing for nil or for a camera that moves so already.
---@param camera Camera?
function Util.AddFreeMovement(camera) end

--- The build kind, which chooses the resource server's folder `GameMain.WebUrl`.
---@enum VersionType_Type
VersionType_Type = {
    Invalid = 0,
    Run_Android = 1,
    Run_Android_Dev = 2,
    Run_IOS = 3,
    Run_IOS_Dev = 4,
}
GameHost.VersionType_Type = VersionType_Type

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value VersionType_Type
---@return VersionType_Type
function VersionType_Type.IntToEnum(value) end
