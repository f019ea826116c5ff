---@meta
-- Written by mirelake-api; do not edit.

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

---@class Util : HostObject
---@field DataPath string # class-wide, read-only
---@overload fun(): Util
---@field Event_Drag boolean # class-wide
---@field NetAvailable boolean # class-wide, read-only
---@field IsWifi boolean # class-wide, read-only
---@field Vector3IntUp table # class-wide
---@field Vector3IntDown table # class-wide
---@field Vector3IntLeft table # class-wide
---@field Vector3IntRight table # class-wide
---@field s_PhysicsRayHitData PhysicsRayHitData? # class-wide
Util = {}
GameHost.Util = Util

---@return string
function Util.AppContentPath() end

---@param folder string
---@return string
function Util.GetDataPath(folder) end

---@return string
function Util.GetRelativePath() end

---@param module string
---@param func string
---@param ... any
---@return any[]?
function Util.CallMethod(module, func, ...) end

---@param time number?
function Util.Vibrate(time) end

function Util.RequestReadWritePermission() end

---@param camera Camera
function Util.SaveCameraPng(camera) end

---@param o any
---@return integer
function Util.Int(o) end

---@param o any
---@return number
function Util.Float(o) end

---@param o any
---@return integer
function Util.Long(o) end

---@param num integer
---@return string
function Util.ConvertLongToString(num) end

---@param min integer
---@param max integer
---@return integer
function Util.RandomInt(min, max) end

---@param min number
---@param max number
---@return number
function Util.Random(min, max) end

---@return Vec2
function Util.RandomInsideUnitCircle() end

---@return Vec3
function Util.RandomInsideUnitSphere() end

---@return Vec3
function Util.RandomOnUnitSphere() end

---@return Quat
function Util.RandomRotation() end

---@param x integer
---@param y integer
---@param z integer
---@return table
function Util.Vector3IntNew(x, y, z) end

---@param a table
---@param b table
---@return boolean
function Util.Vector3IntEquals(a, b) end

---@param a table
---@param b table
---@return table
function Util.Vector3IntSum(a, b) end

---@return integer
function Util.GetTime() end

---@return string
function Util.GetTime_Str() end

---@param go Transform
---@param subnode string
---@return SceneObject?
function Util.Child(go, subnode) end

---@param go SceneObject
---@param subnode string
---@return SceneObject?
function Util.Child(go, subnode) end

---@param go Transform
---@param subnode string
---@return SceneObject?
function Util.Peer(go, subnode) end

---@param go SceneObject
---@param subnode string
---@return SceneObject?
function Util.Peer(go, subnode) end

---@param root Transform
---@param bone string
---@return Transform?
function Util.GetChild(root, bone) end

---@param name string
---@param parent SceneObject?
---@return SceneObject?
function Util.GetBone(name, parent) end

---@param node SceneObject?
---@param boneName string
---@param targetRoot SceneObject?
---@param pos Vec3
function Util.BindBone(node, boneName, targetRoot, pos) end

---@param go Transform?
function Util.ClearChild(go) end

---@param go Transform?
---@param exclude string
function Util.ClearChildEx(go, exclude) end

---@param tra SceneObject
---@param parent SceneObject
function Util.SetParent(tra, parent) end

---@param tra Transform
---@param parent Transform?
---@param ogPos boolean
---@param ogScale boolean
function Util.SetParent(tra, parent, ogPos, ogScale) end

---@param obj SceneObject
---@param show boolean
function Util.SetActive(obj, show) end

---@param obj Component
---@param show boolean
function Util.SetActive(obj, show) end

---@param obj SceneObject
---@return SceneObject
function Util.Clone(obj) end

---@param tra Transform
---@return SceneObject?
function Util.Clone(tra) end

---@param obj SceneObject
function Util.DestroyObj(obj) end

---@param obj SceneObject
---@param f number math.huge for no limit
function Util.DelayDestroy(obj, f) end

---@param go SceneObject
function Util.ForceRebuildGameObject(go) end

---@param target HostObject?
---@param x number
---@param y number
---@param z number
function Util.SetPosition(target, x, y, z) end

---@param target HostObject?
---@param x number
---@param y number
---@param z number
function Util.SetLocalPosition(target, x, y, z) end

---@param target HostObject?
---@param x number
---@param y number
---@param z number
function Util.SetRot(target, x, y, z) end

---@param target HostObject?
---@param x number
---@param y number
---@param z number
function Util.SetLocalRot(target, x, y, z) end

---@param target HostObject
---@return number, number, number
function Util.GetPosition(target) end

---@param target HostObject
---@return number
function Util.GetPositionY(target) end

---@param obj SceneObject
---@param y number
function Util.AddPositionY(obj, y) end

---@param obj SceneObject
function Util.SetPositionZzero(obj) end

---@param trans Transform
---@param scale number
function Util.SetObjScale(trans, scale) end

---@param trans Transform
---@param v3 Vec3
---@param angle number
function Util.ToTransRatate(trans, v3, angle) end

---@param trs Transform
---@param layer integer
function Util.SetTransformLayer(trs, layer) end

---@param go SceneObject
---@return Vec3
function Util.GetObjectSize(go) end

---@param camera Camera
---@param obj SceneObject
---@return boolean
function Util.ObjectVisible(camera, obj) end

---@param trans Transform
---@param index? integer
---@return Vec3[]
function Util.GetControlPointsPosition(trans, index) end

---@param pos Vec3
---@return Vec3
function Util.ScreenToViewportPoint(pos) end

---@param camera Camera
---@param pos Vec3
---@return Vec3
function Util.ScreenToWorldPoint(camera, pos) end

---@param camera Camera
---@param pos Vec3
---@return Vec3
function Util.WorldToScreenPoint(camera, pos) end

---@param start Vec3
---@param finish Vec3
---@param color Color
function Util.DrawLine(start, finish, color) end

---@param sceneName string
function Util.ChangeScene(sceneName) end

---@return string
function Util.GetCurSceneName() end

---@param objPath string
---@return SceneObject?
function Util.GetSceneObj_Path(objPath) end

function Util.ClearMemory() end

---@param uid string
---@return string
function Util.Uid(uid) end

---@param source string
---@return string
function Util.md5(source) end

---@param str string
---@return string
function Util.GetMD5(str) end

---@param file string
---@return string
function Util.md5file(file) end

---@param path string
---@return string
function Util.GetFileText(path) end

---@param str string
---@return string
function Util.BaseToString(str) end

---@param str string
---@return string
function Util.StringCharSort(str) end

---@param ver string
---@param t integer
---@return string
function Util.GetVersion(ver, t) end

---@return string
function Util.GetVoiceData() end

---@param bs? string
function Util.SetVoiceData(bs) end

---@param str string
function Util.Log(str) end

---@param str string
function Util.LogWarning(str) end

---@param str string
function Util.LogError(str) end

---@param ui Image
---@param target number
---@param time number
---@param func (fun())?
function Util.ControleUIImageColorChange(ui, target, time, func) end

---@param img Image
---@param start number
---@param target number
---@param time number
---@param func (fun())?
function Util.ControleUIImageDoFadeLoop(img, start, target, time, func) end

---@param trans Transform
---@param start number
---@param target number
---@param time number
---@param func (fun())?
function Util.GetTransColorChange(trans, start, target, time, func) end

---@param spineObj SkeletonGraphic
---@param endValue number
---@param duration number
---@param func (fun())?
function Util.TweenMaterialColorFade(spineObj, endValue, duration, func) end

---@param pro RichText3D
---@param endValue number
---@param duration number
---@return Tween
function Util.TweenTextMeshProAlpha(pro, endValue, duration) end

---@param pro RichText
---@param endValue number
---@param duration number
---@return Tween
function Util.TweenTextMeshProUGUIAlpha(pro, endValue, duration) end

---@param cg CanvasGroup
---@param initValue number
---@param endValue number
---@param duration number
---@return Tween
function Util.TweenCanvasGroupAlpha(cg, initValue, endValue, duration) end

---@param func (fun(a: number))?
---@param initValue number
---@param targetValue number
---@param duration number
---@param delay number
---@param func_CallBack (fun())?
function Util.TweenValue(func, initValue, targetValue, duration, delay, func_CallBack) end

---@param func (fun(a: number))?
---@param render SpriteRenderer
---@param targetValue number
---@param duration number
---@param delay number
function Util.TweenSpriteRenderSizeX(func, render, targetValue, duration, delay) end

---@param id string
---@param initValue number
---@param targetValue number
---@param duration number
---@return Tween
function Util.TweenCameraScale(id, initValue, targetValue, duration) end

---@param duration number
---@param x number
---@param y number
---@param vibrato integer
---@return Tween
function Util.TweenShakePosition(duration, x, y, vibrato) end

---@param cameraTransform Transform
---@param trans Transform
---@param index integer
---@param duration number
---@param func (fun())?
function Util.SetCameraPath(cameraTransform, trans, index, duration, func) end

---@param trans Transform
---@param id string
---@param initValue Vec3
---@param targetValue Vec3
---@param duration number
---@return Tween
function Util.TweenSkillEffect(trans, id, initValue, targetValue, duration) end

---@param trans Transform
---@param id string
---@param initValue Vec3
---@param targetValue Vec3
---@param duration number
---@return Tween
function Util.TweenCharacterMove(trans, id, initValue, targetValue, duration) end

---@param trans Transform
---@param endValue Vec3
---@param duration number
function Util.DoRotate(trans, endValue, duration) end

---@param trans Transform
---@param endValue Vec3
---@param duration number
---@param callBack (fun())?
function Util.DoMove(trans, endValue, duration, callBack) end

---@param trans Transform
---@param endValue Vec3
---@param duration number
function Util.DoLocalMove(trans, endValue, duration) end

---@param trans Transform
---@param endValue number
---@param duration number
---@param callBack (fun())?
function Util.DoLocalMoveX(trans, endValue, duration, callBack) end

---@param trans Transform
---@param startValue number
---@param endValue number
---@param duration number
---@param callBack (fun())?
function Util.DoLocalMoveY(trans, startValue, endValue, duration, callBack) end

---@param trans Transform
---@param startValue number
---@param endValue number
---@param duration number
---@param callBack (fun())?
function Util.DoScale(trans, startValue, endValue, duration, callBack) end

---@param trans Transform
---@param startValue number
---@param endValue number
---@param duration number
---@param callBack (fun())?
function Util.DoScaleX(trans, startValue, endValue, duration, callBack) end

---@param trans UIRect
---@param endValue Vec2
---@param duration number
function Util.DoSizeDelta(trans, endValue, duration) end

---@param trans UIRect
---@param target number
---@param time number
---@param func (fun())?
function Util.Controll_UI_HeightDoValue(trans, target, time, func) end

---@param target RichText3D
---@param endValue string?
---@param duration number
---@param richTextEnabled boolean
---@param scrambleMode ScrambleMode
---@param scrambleChars string?
---@return Tween
function Util.DOTextMeshPro(target, endValue, duration, richTextEnabled, scrambleMode, scrambleChars) end

---@param obj SceneObject
function Util.SetUIAnchor(obj) end

---@param tra Transform
function Util.SetUIAnchor(tra) end

---@param obj UIRect
---@param width number
---@param height number
function Util.SetUIWidthAndHeight(obj, width, height) end

---@param text Text
---@param achor TextAnchor
function Util.SetTextAnchor(text, achor) end

---@param layout GridLayoutGroup
---@param achor TextAnchor
function Util.SetGridLayoutAnchor(layout, achor) end

---@param text RichText
---@param achor integer
function Util.SetTMPTextAnchor(text, achor) end

---@param text RichText
---@param one Color
---@param two Color
function Util.SetTMPTextShadeColor(text, one, two) end

---@param img Graphic
---@param value number
function Util.SetImageAlpha(img, value) end

---@param trans Transform
function Util.RefreshTextFont(trans) end

---@param str string
---@param text Text
---@param img Image
---@param maxWidth integer math.huge for no limit
function Util.GetSizeToText(str, text, img, maxWidth) end

---@param text Text
---@param str string
---@param maxWidth number math.huge for no limit
---@return Vec2
function Util.GetSize(text, str, maxWidth) end

---@param contentSizeFitter ContentSizeFitter?
---@param dir integer
---@param fitMode FitMode
function Util.SetContentSizeFitter(contentSizeFitter, dir, fitMode) end

---@param rect UIRect
---@param contentSizeFitter ContentSizeFitter
---@param axis integer
---@return Vec2
function Util.GetContentSizeFitterPreferredSize(rect, contentSizeFitter, axis) end

---@param layoutRoot UIRect
function Util.ForceRebuildLayoutImmediate(layoutRoot) end

---@param rect UIRect
---@param screenPoint Vec2
---@param cam Camera?
---@return Vec2
function Util.ScreenPointToLocalPointInRectangle(rect, screenPoint, cam) end

---@param sceneCamera Camera
---@param uiCamera Camera?
---@param scenePos Vec3
---@param ui UIRect
---@return Vec2
function Util.ScenePosToUIPos(sceneCamera, uiCamera, scenePos, ui) end

---@param startPos Vec3
---@param endPos Vec3
---@return PhysicsRayHitData
function Util.Ray_PosToPos(startPos, endPos) end

---@param camera_trans Transform
---@return RaycastHit?
function Util.Ray_ToHit(camera_trans) end

---@param touchPos Vec3
---@return boolean
function Util.IsTouchUGUIObj(touchPos) end

---@return boolean
function Util.IsRaycastUI() end

---@param trs Transform
function Util.SetSpineColliderSize(trs) end

---@param gameObj SceneObject
---@param scale number
function Util.ScaleParticleSystem(gameObj, scale) end

---@param gameObj SceneObject
---@param layerName string
function Util.ParticleSystemSort(gameObj, layerName) end

---@param gameObj SceneObject
function Util.PlayParticleSystem(gameObj) end

---@param gameObj SceneObject
function Util.StopParticleSystem(gameObj) end

---@param gameObj SceneObject
---@param speed number
function Util.SetParticleSystemSpeed(gameObj, speed) end

---@param ps ParticleSystem
---@param v integer
function Util.SetParticle_RateOverTime(ps, v) end

---@param name string?
---@param gObj SceneObject
---@return Vec3
function Util.GetSpineBoneLocalPos(name, gObj) end

---@param spineObj SkeletonGraphic
---@param func (fun())?
function Util.PlaySpine(spineObj, func) end

---@param name string
---@param ani Animator
---@return number
function Util.GetAnimationLength(name, ani) end

---@param animator Animator
---@param name string
---@return number
function Util.GetAnimationClipsLen(animator, name) end

---@param ani Animator?
---@param state_name string
---@return number
function Util.GetAnimationStateLength(ani, state_name) end

---@param r Renderer
---@param index integer
---@param attr string
---@param texture Texture?
function Util.SetMaterial_Texture(r, index, attr, texture) end

---@param r Renderer
---@param index integer
---@param attr string
---@param v number
function Util.SetMaterial_Float(r, index, attr, v) end

---@param r Renderer
---@param index integer
---@param attr string
---@param v integer
function Util.SetMaterial_Int(r, index, attr, v) end

---@param r Renderer
---@param index integer
---@param attr string
---@param v Color
function Util.SetMaterial_Color(r, index, attr, v) end

---@param r Renderer
---@param index integer
---@param attr string
---@param v Vec3
function Util.SetMaterial_Vector(r, index, attr, v) end

---@param trans Transform
---@param v3 (string|number|Vec3|Vec2)[]
function Util.SetLineRenererPosition(trans, v3) end

---@param trans Transform
---@param x number
---@param y number
---@param z number
function Util.SetLineRenererPosition_0(trans, x, y, z) end

---@param render SpriteRenderer
---@return Color
function Util.GetSpriteColor(render) end

---@param render SpriteRenderer
---@param color Color
function Util.SetSpriteColor(render, color) end

---@param value AmbientMode
function Util.SetAmbientMode(value) end

---@param img Image
---@param state boolean
function Util.SetImageIsGray(img, state) end

---@param trans Transform?
---@param state boolean
function Util.SetIamgeUIEffctIsCustom(trans, state) end

---@param obj SceneObject?
---@param state boolean
function Util.SetState_UIShiny(obj, state) end

---@param obj SceneObject
---@param v1 number
---@param v2 number
---@param v3 number
---@param v4 number
---@param v5 number
---@param v6 number
function Util.GetRadarPo(obj, v1, v2, v3, v4, v5, v6) end

---@param bShow boolean
function Util.SetReporter(bShow) end

---@param obj SceneObject
---@param strPath string
function Util.Set_AR_ImgTarget(obj, strPath) end

---@param camera Camera?
function Util.AddFreeMovement(camera) end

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
