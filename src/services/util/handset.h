#pragma once

namespace engine {
class Camera;
}

namespace GameHost::Util {

/// Only scripts read and write it.
inline bool Event_Drag = false;

bool NetAvailable();
/// Whether the internet is reached through a local network.
bool IsWifi();

void Vibrate();
/// Asks for both storage permissions unless both are granted, and does not wait for the answer.
void RequestReadWritePermission();

/// Despite its name it writes a JPEG: to the writable root, named after the local time. It then hands the file to
/// `UHelper`, which throws `Error` if none has started.
void SaveCameraPng(engine::Camera& camera);

}  // namespace GameHost::Util
