#pragma once

#include <string>

namespace harness {

/// The bytes of a sound or video file, made from a filter graph of the ffmpeg program, such as "sine=d=1". `extension`
/// chooses the format.
std::string MakeMedia(const std::string& graph, const std::string& extension);

}  // namespace harness
