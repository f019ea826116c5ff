#include "tests/harness/media_files.h"

#include "engine/base/files.h"
#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace harness {

std::string MakeMedia(const std::string& graph, const std::string& extension) {
    const TemporaryFolder folder;
    const std::string path = folder / ("made" + extension);
    const Outcome outcome = RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-filter_complex", graph, path});
    if (outcome.status != 0) throw engine::Error("ffmpeg: {}", outcome.output);
    return engine::ReadFile(path);
}

}  // namespace harness
