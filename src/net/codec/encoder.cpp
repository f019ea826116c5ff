/*
 * Splits a text into values and writes them into a zero-filled buffer as the description says.
 * PackMsg finds the description by the leading id and lets one Writing run over it. Entry 0 gives
 * the buffer size and the rest are fields, which PackMsgData encodes one at a time, with PackArray
 * repeating one for arrays. `lastNumber_` refers to the Encoder's `buffV_`, so the size it gives
 * to a text of length 0 may stem from an earlier message.
 */
#include "src/net/codec/encoder.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "src/net/codec/code_library.h"
#include "src/net/codec/crc32.h"

namespace GameHost {

using cCodeLibrary::CodeLibrary;

/// One message being encoded.
class Encoder::Writing {
public:
    Writing(const Description& description, const std::vector<std::string>& parts, int& lastNumber)
        : description_(description), parts_(parts), lastNumber_(lastNumber) {}

    std::optional<std::string> Run() {
        if (description_.listLen.empty()) throw engine::Error("its description is empty");
        const int size = description_.listLen[0];
        if (size > kLargestBuffer) throw engine::Error("a buffer of {} bytes is too large", size);
        // A size of 0 or less means the default. The zeros put in here later pad texts shorter
        // than their field.
        buffer_.resize(size > 0 ? size : kDefaultBuffer);
        buffer_[0] = char(description_.msgId);

        for (size_t index = 1; index < description_.FieldCount();) {
            const size_t used = PackMsgData(index, 1);
            // Going on with 0 would leave the index where it is for ever.
            if (used == 0) return std::nullopt;
            index += used;
        }
        // Without this, substr would quietly return fewer bytes than were counted.
        if (length_ > buffer_.size())
            throw engine::Error("{} bytes do not fit the buffer of {}", length_, buffer_.size());
        return buffer_.substr(0, length_);
    }

private:
    /// Encodes the field at `index`. Returns how many entries of the description it has; 0 for an unsupported code.
    size_t PackMsgData(size_t index, int nesting) {
        if (nesting > kDeepestNesting) throw engine::Error("arrays nested more than {} deep", kDeepestNesting);
        const auto [code, length] = description_.At(index);
        switch (code) {
            using enum FieldCode;
            case Byte:
                lastNumber_ = NextNumber<uint8_t>();
                // The next line writes straight into the buffer, without the range check in
                // insert_bytearr.
                if (at_ >= buffer_.size()) throw engine::Error("byte {} is past the buffer of {}", at_, buffer_.size());
                buffer_[at_] = char(lastNumber_);
                return Advance(length, CheckedSize(length));
            case Int32:
                lastNumber_ = NextNumber<int32_t>();
                CodeLibrary::insert_bytearr(buffer_, at_, int32_t(lastNumber_));
                return Advance(length, 4);
            case UInt16:
                lastNumber_ = NextNumber<uint16_t>();
                CodeLibrary::insert_bytearr(buffer_, at_, uint16_t(lastNumber_));
                return Advance(length, 2);
            case Utf8Text:
            case Gb2312Text: {
                // After a UInt16 of 6, a text of length 0 fills six bytes, and a longer one is cut
                // to that.
                const int size = length > 0 ? length : lastNumber_;
                CodeLibrary::insert_bytearr(buffer_, at_, NextPart(), CheckedSize(size));
                return Advance(size, CheckedSize(size));
            }
            // `lastNumber_` stays as it was, so a text of length 0 after this field takes its size
            // from an earlier number.
            case Int64: CodeLibrary::insert_bytearr(buffer_, at_, NextNumber<int64_t>()); return Advance(length, 8);
            case Checksum: {
                // The checksum is computed, but the text still holds a value in its place. It must
                // be used up, or later fields would get the wrong values.
                NextPart();
                const auto covered = uint32_t(std::min(at_, buffer_.size()));
                CodeLibrary::insert_bytearr(buffer_, at_, cCRC32::CRC32::Ulvex_CRC32(buffer_, covered, 0));
                return Advance(length, 4);
            }
            case FixedArray: return PackArray(index, CheckedSize(length), nesting);
            default:
                engine::LogError("message {} is not sent: type code {} cannot be encoded", description_.msgId,
                                 int(code));
                return 0;
        }
    }

    size_t PackArray(size_t index, size_t count, int nesting) {
        // Counted over the whole message, nested arrays included, and before the loop, so a huge
        // count fails at once.
        if ((elements_ += count) > kMostValues) throw engine::Error("more than {} array elements", kMostValues);
        for (size_t k = 0; k < count; ++k) {
            if (PackMsgData(index + 1, nesting + 1) == 0) return 0;
        }
        // Only arrays have entries of their own here, so the element ends with the first entry that is none.
        size_t last = index;
        while (last < description_.FieldCount() && description_.At(last).code == FieldCode::FixedArray) ++last;
        // With arrays at 3 and 4 and a byte at 5, `last` stops at 5 and the outer array returns 3,
        // so Run goes on at 6.
        return last - index + 1;
    }

    /// The position follows the description and the length the true width, also where the two differ.
    size_t Advance(int described, size_t width) {
        at_ += CheckedSize(described);
        length_ += width;
        return 1;
    }

    const std::string& NextPart() {
        // `parts_[0]` is the id, so it is left out of the number given.
        if (nextPart_ == parts_.size()) throw engine::Error("too few values: {} given", parts_.size() - 1);
        return parts_[nextPart_++];
    }

    template <class Number>
    Number NextNumber() {
        // The value stays out of the message: a shifted one may be a password.
        const auto number = engine::ParseNumber<int64_t>(NextPart());
        // Parsed as 64 bits and then checked, so 300 for a byte fails instead of becoming 44.
        if (number && std::in_range<Number>(*number)) return Number(*number);
        throw engine::Error("value {} is not a whole number that fits its field", nextPart_ - 1);
    }

    const Description& description_;
    const std::vector<std::string>& parts_;
    int& lastNumber_;
    std::string buffer_;
    size_t at_ = 1, length_ = 1, nextPart_ = 1, elements_ = 0;
};

std::optional<std::string> Encoder::PackMsg(std::string_view listData, std::string_view strFormat) {
    const std::vector<std::string> parts = engine::Split(listData, strFormat);
    const std::optional<int> id = engine::ParseNumber<int>(parts[0]);
    if (!id) throw engine::Error("the text does not begin with a message id");
    const auto description = m_dic_MsgData_Send.find(*id);
    if (description == m_dic_MsgData_Send.end()) throw engine::Error("message {} has no send description", *id);
    try {
        return Writing(description->second, parts, buffV_).Run();
    } catch (const engine::Error& error) {
        // Errors from the run do not name the message, so the id is added here.
        throw engine::Error("message {}: {}", *id, error.what());
    }
}

}  // namespace GameHost
