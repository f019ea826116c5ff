#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/error.h"

namespace GameHost {

/// The type codes of fields; see docs/protocol.md.
enum class FieldCode : int {
    Byte = 1,
    Int32,
    UInt16,
    Utf8Text,  ///< Sent as GB2312 all the same.
    Gb2312Text,
    Int64,
    Group,
    Array16,
    FlaggedArray,
    Terminator,
    FixedArray,
    Checksum,
    Array32,
    Selector8,
    Selector16,
    Selector32
};

/// The fields of one message, or of one branch of a selector.
struct Description {
    struct Field {
        FieldCode code;
        int length;  ///< A width, a count or a size, as the code has it.
    };

    int msgId = 0;
    std::vector<int> listType;
    std::vector<int> listLen;

    size_t FieldCount() const { return listLen.size(); }
    Field At(size_t index) const {
        if (index >= listLen.size() || index >= listType.size()) {
            throw engine::Error("description {} lacks entry {}", msgId, index);
        }
        return {FieldCode(listType[index]), listLen[index]};
    }
};

/// By `msgId`.
using Descriptions = std::unordered_map<int, Description>;

/// Values or array elements in one message.
constexpr size_t kMostValues = 65'536;
/// Groups, arrays and selectors inside one another; it keeps a description from using up the stack.
constexpr int kDeepestNesting = 512;

/// A count or size from a description or from the wire. Throws `Error` when it is negative.
inline size_t CheckedSize(int size) {
    if (size < 0) throw engine::Error("negative count or size {}", size);
    return size_t(size);
}

}  // namespace GameHost
