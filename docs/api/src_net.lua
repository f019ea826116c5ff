---@meta
-- Written by mirelake-api; do not edit.

--- Binary data that a script builds or takes apart: a writer or a reader for all its life. Integers are
--- little-endian, floating-point numbers big-endian. Misuse is an error, and leaves the buffer as it was.
---@class ByteBuffer : HostObject
---@overload fun(bytes: string?): ByteBuffer # A reader over `bytes`, from the start; without them, a writer.
ByteBuffer = {}
GameHost.ByteBuffer = ByteBuffer

---@param v integer
function ByteBuffer:WriteByte(v) end

---@param v integer
function ByteBuffer:WriteShort(v) end

---@param v integer
function ByteBuffer:WriteInt(v) end

---@param v integer
function ByteBuffer:WriteLong(v) end

---@param v number
function ByteBuffer:WriteFloat(v) end

---@param v number
function ByteBuffer:WriteDouble(v) end

---@param v string
function ByteBuffer:WriteString(v) end

---@param v string
function ByteBuffer:WriteBytes(v) end

---@param strBuffer string
function ByteBuffer:WriteBuffer(strBuffer) end

--- The next byte, 0 to 255.
---@return integer
function ByteBuffer:ReadByte() end

---@return integer
function ByteBuffer:ReadShort() end

---@return integer
function ByteBuffer:ReadInt() end

---@return integer
function ByteBuffer:ReadLong() end

---@return number
function ByteBuffer:ReadFloat() end

---@return number
function ByteBuffer:ReadDouble() end

---@return string
function ByteBuffer:ReadString() end

---@return string
function ByteBuffer:ReadBytes() end

---@return string
function ByteBuffer:ReadBuffer() end

---@return string
function ByteBuffer:ToBytes() end

function ByteBuffer:Flush() end

function ByteBuffer:Close() end

---@enum E_NetState
E_NetState = {
    Connetting = 0,
    Open = 1,
    Close = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value E_NetState
---@return E_NetState
function E_NetState.IntToEnum(value) end

---@class MsgData : HostObject
---@overload fun(): MsgData
---@field msgId integer
---@field listType HostList<integer>
---@field listLen HostList<integer>
MsgData = {}

---@class MsgData_Config : HostObject
---@overload fun(): MsgData_Config
---@field listMsgData HostList<MsgData?>
MsgData_Config = {}

---@class NetWork : Component
---@field _Instance NetWork? # class-wide
---@field lifecyclelogURL string
---@field cacheMsgList HostList<any[]>
---@field progress number
---@field BytesSent number # and class-wide
---@field BytesReceived number # and class-wide
NetWork = {}

---@return NetWork?
function NetWork.GetInstance() end

---@param url string
---@param port integer
function NetWork:Connect(url, port) end

function NetWork:Disconnect() end

function NetWork.Disconnect() end

---@return E_NetState
function NetWork:GetState() end

---@return boolean
function NetWork:IsOnline() end

---@param config_Receive MsgData_Config
---@param config_Send MsgData_Config
function NetWork:Init_Config(config_Receive, config_Send) end

---@param sendData string
---@param strFormat string
function NetWork:SendMsg(sendData, strFormat) end

---@param data string
function NetWork:UnpackMsg_Ex(data) end

---@param func string
---@param ... any
---@return any[]?
function NetWork:CallMethod(func, ...) end

---@param uri string
---@param callback (fun(a: string))?
function NetWork:HttpGet(uri, callback) end

---@param uri string
---@param param string
---@param callback (fun(a: string))?
function NetWork:HttpPost(uri, param, callback) end

---@param type integer
---@param url string
---@param param any
---@param callback (fun(a: string))?
function NetWork:HttpRequest(type, url, param, callback) end

---@param key string
---@param value string
function NetWork:LifecycleLog(key, value) end

---@class Protocal
---@field Connect integer # class-wide, read-only
---@field Exception integer # class-wide, read-only
---@field Disconnect integer # class-wide, read-only
Protocal = {}
GameHost.Protocal = Protocal

---@class VorlaWebSocket : HostObject
---@overload fun(): VorlaWebSocket
---@field msgList HostList<string>
VorlaWebSocket = {}

---@param url string
function VorlaWebSocket:Open(url) end

---@param str string
function VorlaWebSocket:Send(str) end

function VorlaWebSocket:Close() end

---@return boolean
function VorlaWebSocket:IsOnline() end

---@return integer
function VorlaWebSocket:GetState() end
