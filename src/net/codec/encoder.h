#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/net/codec/description.h"

namespace GameHost {

/// Turns texts of joined values into payloads.
class Encoder {
public:
    static constexpr int kDefaultBuffer = 4096;
    static constexpr int kLargestBuffer = 16 << 20;

    Descriptions m_dic_MsgData_Send;

    /// `listData` is the message id and the values, joined with `strFormat`. Throws `Error` when they do not fit the
    /// description. Absent, with an error in the log, when that has a type code that cannot be sent.
    std::optional<std::string> PackMsg(std::string_view listData, std::string_view strFormat);

private:
    class Writing;

    int buffV_ = 0;  ///< The last number written, in this message or an earlier one.
};

}  // namespace GameHost
