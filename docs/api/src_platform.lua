---@meta
-- Written by mirelake-api; do not edit.

--- A kind of login: 1 visitor, 2 Google, 3 Facebook, 4 Huawei.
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

--- The login that is remembered, kept as JSON in the stored setting "LoginData".
---@class SDK_Login_Data : HostObject
---@overload fun(): SDK_Login_Data # An empty record: type 0, "" and "".
---@field nLoginType integer # An `E_Login_Type`; 0 when none.
---@field account string # The account.
---@field token string # The account's token.
SDK_Login_Data = {}

--- Login, the store, the review and facts about the phone, mostly passed on to the Android side (see
--- docs/android.md), whose answers reach the waiting callbacks on the main thread. Each kind of request has one
--- waiting callback, which a new request replaces. An instance in a scene is needed only for `GPS_Info`.
---@class SDK_Mgr : Component
---@field s_PhoneModel string # class-wide; The phone's model, as the Android side reports it; "None" until then.
---@field s_Google_FireBase_Message_Token string # class-wide; The push-message token, as the Android side reports it; "" until then.
---@field s_Device_Src integer # class-wide; Where the device id comes from: 0 (the default) and 1 the configured one; any other value gives none. Read by the first `GetDeviceId`.
---@field _instance SDK_Mgr? # class-wide; The component last awoken, or nil.
SDK_Mgr = {}

--- Logs "FB.Init"; `GameMain` calls it at the start.
function SDK_Mgr.Init() end

--- The device id that a visitor logs in with: decided at the first call that finds it empty, as `s_Device_Src` says,
--- and kept; "" for a source without one.
---@return string
function SDK_Mgr.GetDeviceId() end

--- The configured device id (the environment's MIRELAKE_DEVICE_ID), or "Test_005" without one.
---@return string
function SDK_Mgr.GetDeviceId_TD() end

--- The same as `GetDeviceId_TD`.
---@return string
function SDK_Mgr.GetDeviceId_AF() end

--- Logs in as the `E_Login_Type` says: a visitor at once, with `callback(GetDeviceId(), "")`; the others through the
--- Android side, whose answer calls `callback(account, token)` once. Any other number is never answered.
---@param nLoginType integer
---@param callback (fun(a: string, b: string))?
function SDK_Mgr.LoginByType(nLoginType, callback) end

--- A new `SDK_Login_Data` read from the stored setting "LoginData" at each call, empty when there is none. A damaged
--- setting is an error, which does not quote it.
---@return SDK_Login_Data?
function SDK_Mgr.GetLoginData() end

--- Stores the three as the remembered login, in the setting "LoginData".
---@param nLoginType integer
---@param account string
---@param token string
function SDK_Mgr.SaveLoginData(nLoginType, account, token) end

--- Asks the store about the products, through the Android side. `callback(channel, productId, token, orderId)` hears
--- every answer of the store from then on, until another `QueryProduct` or `BuyProduct` replaces it: channel 1 for a
--- purchase, 0 with empty texts for none. The log line of each answer shows the token as "***".
---@param callback (fun(a: integer, b: string, c: string, d: string))?
function SDK_Mgr.QueryProduct(callback) end

--- Asks the store to sell the product `productID`; the answer reaches `callback` as with `QueryProduct`.
---@param productID string
---@param userID string
---@param recharge_id string
---@param callback (fun(a: integer, b: string, c: string, d: string))?
function SDK_Mgr.BuyProduct(productID, userID, recharge_id, callback) end

--- Calls the store's waiting callback with the four, as an answer of the store would; it stays waiting. Nothing when
--- there is none.
---@param channel integer
---@param productId string
---@param token string
---@param orderId string
function SDK_Mgr.Product_CallBack(channel, productId, token, orderId) end

--- Asks the store, through the Android side, to consume the purchase made.
function SDK_Mgr.Product_ConsumePuchase() end

--- Asks the store to show its review dialogue; `callBack()` runs once when it is done.
---@param callBack (fun())?
function SDK_Mgr.ShowReview(callBack) end

--- `ToJavaMgr.Wechat_IsInstalled(appId)`; `link` is not used.
---@param appId string
---@param link string?
---@return boolean
function SDK_Mgr.Wechat_IsInstalled(appId, link) end

--- `ToJavaMgr.Wechat_ShowPay` with the six texts.
---@param appId string
---@param partnerId string
---@param timeStamp string
---@param nonceStr string
---@param prepayId string
---@param sign string
function SDK_Mgr.Wechat_ShowPay(appId, partnerId, timeStamp, nonceStr, prepayId, sign) end

--- Whether the Android side holds the permission `name`; false without an activity, as on a desktop.
---@param name string
---@return boolean
function SDK_Mgr.CheckPermission(name) end

--- Asks the IP-geolocation service (see docs/android.md) where this device is, with BD-09 coordinates, and calls
--- `callBack(json)` with its answer, `\uXXXX` escapes replaced as `Unicode2String` does, or "" when nothing
--- answered. All lookups under way report to the latest callback.
---@param callBack (fun(a: string))?
function SDK_Mgr:GPS_Info(callBack) end

--- `GPS_Info` on `_instance`; an error when there is none.
---@param callBack (fun(a: string))?
function SDK_Mgr.GPS_Info_s(callBack) end

--- `source` with each escape `\u` or `\U` and four hexadecimal digits replaced by its character in UTF-8. A
--- surrogate pair of escapes becomes one character, and a lone surrogate U+FFFD.
---@param source string
---@return string
function SDK_Mgr.Unicode2String(source) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_SetServerName(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_SetUserName(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_SetUserLevel(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_SendEvent_TD(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_SendEvent_AF(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_SendEvent_FireBase(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_SendPurchase_FireBase(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_Purchase(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Event_Mission_TD(...) end

--- Does nothing, whatever it is given: the host sends nothing to the analytics and sharing services.
---@param ... any
function SDK_Mgr.Share_Facebook(...) end

--- Places an order with a web payment provider.
---@class SDK_OtherPay : HostObject
---@overload fun(): SDK_OtherPay # An instance, which carries nothing; the member is class-wide.
SDK_OtherPay = {}

--- Gets an access token from `tokenURL` with the credentials `clientID` (sent in Base64 as Basic authorisation; a
--- token the provider sends as a number counts as its text), posts the order JSON `sendContent` to `orderURL`, and
--- calls `callBack(link)` with the link at which the player approves it: "" when the provider gave none, or gave an
--- empty token (no order is then sent). Holds the main thread for the two requests, up to 15 s each. A failed
--- request, or an answer that is not JSON or lacks `access_token` or `links`, is an error that quotes no address,
--- secret or answer, and `callBack` is not called; so is a `clientID` with a line break.
---@param tokenURL string
---@param orderURL string
---@param clientID string
---@param sendContent string
---@param callBack (fun(a: string))?
function SDK_OtherPay.BuyProduct_P_a_l(tokenURL, orderURL, clientID, sendContent, callBack) end

--- Uploads analytics events and user data, as gzip-compressed JSON, to the addresses that scripts set. An upload
--- holds the main thread until it ends, for at most 3 s; its answer and any failure (no address, no connection, an
--- error status) are dropped without a word.
---@class SDK_Pendrol : HostObject
---@overload fun(): SDK_Pendrol # An instance, which carries nothing; every member is class-wide.
---@field s_clientID string # class-wide; Sent as the header "App-Id"; "" at first.
---@field s_URL_Event string # class-wide; Where `SendEvent` uploads; "" at first.
---@field s_URL_User string # class-wide; Where `SendUserData` uploads; "" at first.
SDK_Pendrol = {}

--- Sets `s_clientID`.
---@param clientID string
function SDK_Pendrol.SetClientID(clientID) end

--- Sets `s_URL_Event`.
---@param url string
function SDK_Pendrol.SetURL_Event(url) end

--- Sets `s_URL_User`.
---@param url string
function SDK_Pendrol.SetURL_User(url) end

--- Posts the JSON text `eventJson` to `s_URL_Event`.
---@param eventJson string
function SDK_Pendrol.SendEvent(eventJson) end

--- Posts the JSON text `userData` to `s_URL_User`.
---@param userData string
function SDK_Pendrol.SendUserData(userData) end

--- Calls on the application's Android activity, by the method names in docs/android.md. Without an activity (on a
--- desktop, say) they do nothing and give false, 0 or "" unless said otherwise. An exception in Java, or a missing
--- method, is an error to the script.
---@class ToJavaMgr
---@field AIHelperCount integer # class-wide; The unread messages from customer service, as the Android side last reported them.
---@field Google_ShowReview_CallBack (fun())? # class-wide; The callback waiting for the review dialogue to end, or nil; cleared as it is called.
ToJavaMgr = {}

--- The activity, or nil. It is looked for once in the life of the process, and an error is logged if there is none.
---@return JavaObject?
function ToJavaMgr.GetJavaActivity() end

--- Starts a Google login; `SDK_Mgr.LoginByType` is the way that hears the answer.
function ToJavaMgr.LoginGoogle() end

--- Starts a Facebook login, as `LoginGoogle`.
function ToJavaMgr.LoginFaceBook() end

--- Starts a Huawei login, as `LoginGoogle`.
function ToJavaMgr.LoginHuaWei() end

--- Asks the store about the products; the answer goes to `SDK_Mgr`'s store callback.
function ToJavaMgr.Google_QueryProduct() end

--- Asks the store to sell the product; the answer goes to `SDK_Mgr`'s store callback.
---@param productID string
---@param userId string
---@param recharge_id string
function ToJavaMgr.Google_BuyProduct(productID, userId, recharge_id) end

--- Asks the store to consume the purchase made.
function ToJavaMgr.Google_ConsumePuchase() end

--- Keeps `callBack` in `Google_ShowReview_CallBack`, even without an activity, and asks for the store's review
--- dialogue; its end calls `callBack()` once.
---@param callBack (fun())?
function ToJavaMgr.Google_ShowReview(callBack) end

--- Tells the store whether the game consumes its purchases itself.
---@param bClient boolean
function ToJavaMgr.SetClientConsume(bClient) end

--- Gives the store the application's id.
---@param appId string
function ToJavaMgr.SetGoogleAppID(appId) end

--- Sets customer service up for the player.
---@param userId string
---@param userName string
---@param serverID string
function ToJavaMgr.AIHelper_Init(userId, userName, serverID) end

--- Opens customer service and sets `AIHelperCount` to 0; without an activity the count stays.
function ToJavaMgr.ShowAIHelper() end

--- `AIHelperCount`.
---@return integer
function ToJavaMgr.GetAIHelperMsg() end

--- Asks the Android side to restart the application.
function ToJavaMgr.RestartGame() end

--- Whether the Android side has finished starting; true without an activity.
---@return boolean
function ToJavaMgr.IsInitDone() end

--- Whether the screen has a notch.
---@return boolean
function ToJavaMgr.HasNotch() end

--- The notch's height, in pixels as the Android side gives it.
---@return integer
function ToJavaMgr.GetNotchHeight() end

--- The first of the expansion-file paths that the Android side gives, or ""; without an activity a line is logged.
---@return string
function ToJavaMgr.GetObbPath() end

--- Whether the application holds the permission `name`.
---@param name string
---@return boolean
function ToJavaMgr.CheckPermission(name) end

--- Passes an analytics event, with one key and value, to the Android side.
---@param strEvent string
---@param strKey string
---@param strValue string
function ToJavaMgr.Event_SendEvent_FireBase(strEvent, strKey, strValue) end

--- Passes a purchase, of `fValue` in `strCurrency`, to the Android side's analytics.
---@param strCurrency string
---@param fValue number
---@param strItemName string
---@param strItemId string
---@param strOrderId string
function ToJavaMgr.Event_SendPurchase_FireBase(strCurrency, fValue, strItemName, strItemId, strOrderId) end

--- Whether WeChat is installed.
---@param appId string
---@return boolean
function ToJavaMgr.Wechat_IsInstalled(appId) end

--- Hands a signed WeChat Pay request (see `Wechat_Sign.SignData`) to the Android side.
---@param appId string
---@param partnerId string
---@param timeStamp string
---@param nonceStr string
---@param prepayId string
---@param sign string
function ToJavaMgr.Wechat_ShowPay(appId, partnerId, timeStamp, nonceStr, prepayId, sign) end

--- The helper plugin for WeChat and permissions (see docs/android.md). Its functions work once some object's
--- `UHelper` has started, and are an error before. On Android they call the plugin's class; elsewhere they do
--- nothing and answer true.
---@class UHelper : Component
UHelper = {}
Tarnel.UHelper = UHelper

--- Sets WeChat up with the application id `appid`.
---@param appid string
function UHelper.WXInit(appid) end

--- Whether WeChat is installed; the plugin is not told `appID`.
---@param appID string
---@return boolean
function UHelper.WXIsInstalled(appID) end

--- The same; `link` is not used.
---@param appID string
---@param link string
---@return boolean
function UHelper.WXIsInstalled(appID, link) end

--- Hands a signed WeChat Pay request to the plugin; whether it was taken.
---@param appId string
---@param partnerId string
---@param timeStamp string
---@param nonceStr string
---@param prepayId string
---@param sign string
---@return boolean
function UHelper.WXPayReq(appId, partnerId, timeStamp, nonceStr, prepayId, sign) end

--- Whether the application holds the permission `name`.
---@param name string
---@return boolean
function UHelper.CheckPermission(name) end

--- Signs WeChat Pay requests with the merchant's RSA key, given as an XML document `RSAKeyValue` whose elements
--- `Modulus`, `Exponent`, `P`, `Q`, `DP`, `DQ`, `InverseQ` and `D` hold Base64. No error quotes a key.
---@class Wechat_Sign
Wechat_Sign = {}

--- Keeps `xml` as the signing key; it is checked when `SignData` uses it.
---@param xml string
function Wechat_Sign.SetPrivate_Key_Xml(xml) end

--- The Base64 signature (RSASSA-PKCS1-v1_5 over SHA-256) of the four texts, each followed by a line feed. Without a
--- key, or with one that is malformed, has a number longer than 1,025 bytes or whose numbers do not belong together
--- (the signature is checked), it is an error.
---@param appId string
---@param timeStamp string
---@param nonceStr string
---@param prepayId string
---@return string
function Wechat_Sign.SignData(appId, timeStamp, nonceStr, prepayId) end

--- The private key of the merchant certificate "Assets/Scripts/apiclient_cert.p12" (in the game folder, else the
--- working directory) in the XML form above, opened with the password in MIRELAKE_CERT_PASSWORD. It does not become
--- the signing key. A missing or damaged file, or a wrong password, is an error.
---@return string
function Wechat_Sign.GetPrivateKeyXml() end

--- The time now, in whole milliseconds since 1970-01-01 UTC, as decimal text.
---@return string
function Wechat_Sign.GetTime() end
