---@meta
-- Written by mirelake-api; do not edit.

---@enum E_Login_Type
E_Login_Type = {
    visitor = 1,
    google = 2,
    facebook = 3,
    HuaWei = 4,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value E_Login_Type
---@return E_Login_Type
function E_Login_Type.IntToEnum(value) end

---@class SDK_Login_Data : HostObject
---@overload fun(): SDK_Login_Data
---@field nLoginType integer
---@field account string
---@field token string
SDK_Login_Data = {}

---@class SDK_Mgr : Component
---@field s_PhoneModel string # class-wide
---@field s_Google_FireBase_Message_Token string # class-wide
---@field s_Device_Src integer # class-wide
---@field _instance SDK_Mgr? # class-wide
SDK_Mgr = {}

function SDK_Mgr.Init() end

---@return string
function SDK_Mgr.GetDeviceId() end

---@return string
function SDK_Mgr.GetDeviceId_TD() end

---@return string
function SDK_Mgr.GetDeviceId_AF() end

---@param nLoginType integer
---@param callback (fun(a: string, b: string))?
function SDK_Mgr.LoginByType(nLoginType, callback) end

---@return SDK_Login_Data?
function SDK_Mgr.GetLoginData() end

---@param nLoginType integer
---@param account string
---@param token string
function SDK_Mgr.SaveLoginData(nLoginType, account, token) end

---@param callback (fun(a: integer, b: string, c: string, d: string))?
function SDK_Mgr.QueryProduct(callback) end

---@param productID string
---@param userID string
---@param recharge_id string
---@param callback (fun(a: integer, b: string, c: string, d: string))?
function SDK_Mgr.BuyProduct(productID, userID, recharge_id, callback) end

---@param channel integer
---@param productId string
---@param token string
---@param orderId string
function SDK_Mgr.Product_CallBack(channel, productId, token, orderId) end

function SDK_Mgr.Product_ConsumePuchase() end

---@param callBack (fun())?
function SDK_Mgr.ShowReview(callBack) end

---@param appId string
---@param link string?
---@return boolean
function SDK_Mgr.Wechat_IsInstalled(appId, link) end

---@param appId string
---@param partnerId string
---@param timeStamp string
---@param nonceStr string
---@param prepayId string
---@param sign string
function SDK_Mgr.Wechat_ShowPay(appId, partnerId, timeStamp, nonceStr, prepayId, sign) end

---@param name string
---@return boolean
function SDK_Mgr.CheckPermission(name) end

---@param callBack (fun(a: string))?
function SDK_Mgr:GPS_Info(callBack) end

---@param callBack (fun(a: string))?
function SDK_Mgr.GPS_Info_s(callBack) end

---@param source string
---@return string
function SDK_Mgr.Unicode2String(source) end

---@param ... any
function SDK_Mgr.Event_SetServerName(...) end

---@param ... any
function SDK_Mgr.Event_SetUserName(...) end

---@param ... any
function SDK_Mgr.Event_SetUserLevel(...) end

---@param ... any
function SDK_Mgr.Event_SendEvent_TD(...) end

---@param ... any
function SDK_Mgr.Event_SendEvent_AF(...) end

---@param ... any
function SDK_Mgr.Event_SendEvent_FireBase(...) end

---@param ... any
function SDK_Mgr.Event_SendPurchase_FireBase(...) end

---@param ... any
function SDK_Mgr.Event_Purchase(...) end

---@param ... any
function SDK_Mgr.Event_Mission_TD(...) end

---@param ... any
function SDK_Mgr.Share_Facebook(...) end

---@class SDK_OtherPay : HostObject
---@overload fun(): SDK_OtherPay
SDK_OtherPay = {}

---@param tokenURL string
---@param orderURL string
---@param clientID string
---@param sendContent string
---@param callBack (fun(a: string))?
function SDK_OtherPay.BuyProduct_P_a_l(tokenURL, orderURL, clientID, sendContent, callBack) end

---@class SDK_Pendrol : HostObject
---@overload fun(): SDK_Pendrol
---@field s_clientID string # class-wide
---@field s_URL_Event string # class-wide
---@field s_URL_User string # class-wide
SDK_Pendrol = {}

---@param clientID string
function SDK_Pendrol.SetClientID(clientID) end

---@param url string
function SDK_Pendrol.SetURL_Event(url) end

---@param url string
function SDK_Pendrol.SetURL_User(url) end

---@param eventJson string
function SDK_Pendrol.SendEvent(eventJson) end

---@param userData string
function SDK_Pendrol.SendUserData(userData) end

---@class ToJavaMgr
---@field AIHelperCount integer # class-wide
---@field Google_ShowReview_CallBack (fun())? # class-wide
ToJavaMgr = {}

---@return JavaObject?
function ToJavaMgr.GetJavaActivity() end

function ToJavaMgr.LoginGoogle() end

function ToJavaMgr.LoginFaceBook() end

function ToJavaMgr.LoginHuaWei() end

function ToJavaMgr.Google_QueryProduct() end

---@param productID string
---@param userId string
---@param recharge_id string
function ToJavaMgr.Google_BuyProduct(productID, userId, recharge_id) end

function ToJavaMgr.Google_ConsumePuchase() end

---@param callBack (fun())?
function ToJavaMgr.Google_ShowReview(callBack) end

---@param bClient boolean
function ToJavaMgr.SetClientConsume(bClient) end

---@param appId string
function ToJavaMgr.SetGoogleAppID(appId) end

---@param userId string
---@param userName string
---@param serverID string
function ToJavaMgr.AIHelper_Init(userId, userName, serverID) end

function ToJavaMgr.ShowAIHelper() end

---@return integer
function ToJavaMgr.GetAIHelperMsg() end

function ToJavaMgr.RestartGame() end

---@return boolean
function ToJavaMgr.IsInitDone() end

---@return boolean
function ToJavaMgr.HasNotch() end

---@return integer
function ToJavaMgr.GetNotchHeight() end

---@return string
function ToJavaMgr.GetObbPath() end

---@param name string
---@return boolean
function ToJavaMgr.CheckPermission(name) end

---@param strEvent string
---@param strKey string
---@param strValue string
function ToJavaMgr.Event_SendEvent_FireBase(strEvent, strKey, strValue) end

---@param strCurrency string
---@param fValue number
---@param strItemName string
---@param strItemId string
---@param strOrderId string
function ToJavaMgr.Event_SendPurchase_FireBase(strCurrency, fValue, strItemName, strItemId, strOrderId) end

---@param appId string
---@return boolean
function ToJavaMgr.Wechat_IsInstalled(appId) end

---@param appId string
---@param partnerId string
---@param timeStamp string
---@param nonceStr string
---@param prepayId string
---@param sign string
function ToJavaMgr.Wechat_ShowPay(appId, partnerId, timeStamp, nonceStr, prepayId, sign) end

---@class UHelper : Component
UHelper = {}
Tarnel.UHelper = UHelper

---@param appid string
function UHelper.WXInit(appid) end

---@param appID string
---@return boolean
function UHelper.WXIsInstalled(appID) end

---@param appID string
---@param link string
---@return boolean
function UHelper.WXIsInstalled(appID, link) end

---@param appId string
---@param partnerId string
---@param timeStamp string
---@param nonceStr string
---@param prepayId string
---@param sign string
---@return boolean
function UHelper.WXPayReq(appId, partnerId, timeStamp, nonceStr, prepayId, sign) end

---@param name string
---@return boolean
function UHelper.CheckPermission(name) end

---@class Wechat_Sign
Wechat_Sign = {}

---@param xml string
function Wechat_Sign.SetPrivate_Key_Xml(xml) end

---@param appId string
---@param timeStamp string
---@param nonceStr string
---@param prepayId string
---@return string
function Wechat_Sign.SignData(appId, timeStamp, nonceStr, prepayId) end

---@return string
function Wechat_Sign.GetPrivateKeyXml() end

---@return string
function Wechat_Sign.GetTime() end
