#include "tests/harness/media_files.h"

#include "engine/base/files.h"
#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace harness {

std::string MakeMedia(const std::string& graph, const std::string& extension) {
    const TemporaryFolder folder;
    const std::string path = folder / ("made" + extension);
    std::vector<std::string> command{"ffmpeg", "-nostdin", "-v", "error", "-filter_complex", graph, path};
    // In an AVI file, the delay of compressed sound would put the pictures off by one.
    if (extension == ".avi") command.insert(command.end() - 1, {"-c:a", "pcm_s16le"});
    const Outcome outcome = RunProgram(command);
    if (outcome.status != 0) throw engine::Error("ffmpeg: {}", outcome.output);
    return engine::ReadFile(path);
}

}  // namespace harness
