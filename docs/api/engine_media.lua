---@meta
-- Written by mirelake-api; do not edit.

--- A sound, loaded from an `.mp3` file; it stays compressed, and is decoded as it plays.
---@class AudioClip : Asset
---@field length number # read-only; Its length, in seconds.
AudioClip = {}

--- Plays one sound at a time, in real time whatever the time scale. It stops when it is disabled, and when its clip
--- is released.
---@class AudioSource : Component
---@field clip AudioClip? # The sound it plays, or nil; another clip stops it.
---@field volume number # From 0 to 1, 1 by default; what is outside is taken to the nearer end.
---@field time number # Where it plays, in seconds from the clip's start. Set while it plays, it goes there; set while it is stopped, it is where the next `Play` begins. Kept within the clip; `Stop` puts it back to 0.
---@field isPlaying boolean # read-only; Whether its sound is playing.
---@field loop boolean # Whether it starts again at the clip's end; false by default.
---@field playOnEnable boolean # Whether it plays each time it is enabled; true by default.
---@field spatialBlend number # How far it sounds as the main camera would hear it from where it is: at 0 (the default) the same everywhere, at 1 wholly placed.
---@field minDistance number # Within this many world units of the main camera a placed sound is at its full volume; further away it is quieter, by half at twice the distance. 1 by default.
AudioSource = {}

--- Plays the clip from `time`; while it plays, it starts it again from the clip's start. Does nothing without a
--- clip, or while it is disabled or its object inactive.
function AudioSource:Play() end

--- Stops the sound, and puts `time` back to 0.
function AudioSource:Stop() end

--- A video with its sound, if it has any, loaded from an `.mp4` or `.avi` file; it stays compressed, and is decoded
--- as it plays.
---@class VideoClip : Asset
---@field length number # read-only; Its length, in seconds.
---@field width integer # read-only; The width of its pictures, in pixels.
---@field height integer # read-only; The height of its pictures, in pixels.
VideoClip = {}

--- Plays a video onto a texture, with its sound, in real time whatever the time scale; a renderer on its object is
--- given the texture when it starts. If the pictures fall behind the sound, they catch up. It stops when it is
--- disabled, and when its clip is released.
---@class VideoPlayer : Component
---@field clip VideoClip? # The video it plays, or nil; another clip stops it.
---@field texture Texture # read-only; The texture it plays onto: always the same one, which takes each clip's size and keeps the last picture shown.
---@field time number # Where it plays, in seconds from the clip's start. Set while it plays, it goes there; set while it is stopped, it is where the next `Play` begins. Kept within the clip; `Stop` puts it back to 0.
---@field isPlaying boolean # read-only; Whether it is playing.
---@field volume number # The volume of its sound, from 0 to 1; 1 by default.
---@field loop boolean # Whether it starts again at the clip's end; false by default.
---@field playOnEnable boolean # Whether it plays each time it is enabled; true by default.
VideoPlayer = {}

--- Plays the clip from `time`; does nothing without a clip, while it is disabled or its object inactive, or while it
--- is playing.
function VideoPlayer:Play() end

--- Stops it, and puts `time` back to 0; the texture keeps its picture.
function VideoPlayer:Stop() end
