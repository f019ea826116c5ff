#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ar/image_target.h"

namespace GameHost {

/// An image target that loads its picture when it is asked to, from the host's own folders.
class ImageTargetController final : public engine::ImageTarget {
public:
    /// The name of the writable folder; `GameMain` sets it when it starts.
    static inline std::string s_strAppName;
    /// The writable folder as it was when first asked for, without its final "/".
    static inline std::string m_strDataPath;

    static std::string GetDataPath();
    static std::string AppContentPath();

    /// Starts a new load from the source as it is set now.
    void SetLoadTarget();
    /// From the writable folder, or else the package, whatever the source's `PathType`. Throws `Error` for a path that
    /// leads out of them.
    void LoadImageFile(const engine::ImageFileSource& source);
    /// `path` may be an address inside the package. Logs a file that is not there.
    static std::optional<std::string> LoadImageFile_Stream(const std::string& path);
};

/// Tells the scripts, once in its life, that the image target on its object has been shown.
class ImgCallBack final : public engine::Component {
public:
    bool bEnd = false;

    void Describe(engine::Fields& fields) override { fields("bEnd", bEnd); }

private:
    void Update() override;
};

/// Holds the names of a figure's animations for the scripts.
class AR_NPC final : public engine::Component {
public:
    std::vector<std::string> arrAnimName;

    void Describe(engine::Fields& fields) override { fields("arrAnimName", arrAnimName); }
};

namespace Util {

/// Makes the controller on `obj`, if there is one, track the image of that path.
void Set_AR_ImgTarget(engine::SceneObject& obj, const std::string& strPath);

}  // namespace Util
}  // namespace GameHost
