#pragma once

#include <string_view>

#include "engine/base/values/value.h"
#include "src/net/codec/description.h"

namespace GameHost {

/// Turns bodies into value lists. The lists hold numbers and texts only, so they may cross threads.
class Decoder {
public:
    static constexpr int kDeepestSelectors = 64;

    Descriptions m_dic_MsgData_Receive;

    /// `body` is as `FrameAssembler` gives it, and reads as zeros from its end to `kLongestBody`. Throws `Error` for a
    /// message that must be dropped.
    engine::Values UnpackMsg(std::string_view body);

private:
    class Reading;

    int buffV_ = 0;  ///< The last number read, in this message or an earlier one.
};

}  // namespace GameHost
