---@meta
-- Written by mirelake-api; do not edit.

---@class AudioClip : Asset
---@field length number # read-only
AudioClip = {}

---@class AudioSource : Component
---@field clip AudioClip?
---@field volume number
---@field time number
---@field isPlaying boolean # read-only
---@field loop boolean
---@field playOnEnable boolean
---@field spatialBlend number
---@field minDistance number
AudioSource = {}

function AudioSource:Play() end

function AudioSource:Stop() end

---@class VideoClip : Asset
---@field length number # read-only
---@field width integer # read-only
---@field height integer # read-only
VideoClip = {}

---@class VideoPlayer : Component
---@field clip VideoClip?
---@field texture Texture # read-only
---@field time number
---@field isPlaying boolean # read-only
---@field volume number
---@field loop boolean
---@field playOnEnable boolean
VideoPlayer = {}

function VideoPlayer:Play() end

function VideoPlayer:Stop() end
