/*
 * Walks a message body and its description side by side and pushes a flat list of values.
 * UnpackMsg picks the description by message id and hands both to a Reading, whose UnpackMsgData
 * decodes one field and calls itself for groups and array elements. Selectors carry on in another
 * description at the same place in the body. `buffV_` outlasts a message and gives the size of
 * texts whose described length is 0, so the order in which messages are decoded can matter.
 */
#include "src/net/codec/decoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/encodings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "src/net/codec/frames.h"

namespace GameHost {
namespace {

/// The index after the field at `index` and all the entries that belong to it.
size_t EndOfField(const Description& description, size_t index) {
    using enum FieldCode;
    // `open` counts the fields still to pass. For an array of groups of a byte and an int it runs
    // 1, 1, 2, 1, 0, so the index moves by four.
    for (size_t open = 1; open > 0 && index < description.FieldCount(); --open) {
        const auto [code, length] = description.At(index++);
        if (code == Group) open += CheckedSize(length);
        if (code == Array16 || code == FlaggedArray || code == FixedArray || code == Array32) ++open;
    }
    return index;
}

}  // namespace

/// One message being decoded. Every field pushes a value, so the limit on values bounds every loop.
class Decoder::Reading {
public:
    Reading(Decoder& decoder, std::string_view body) : decoder_(decoder), body_(body) {}

    engine::Values Run(const Description& description) {
        values_.reserve(std::min(description.FieldCount(), kMostValues));
        UnpackAll(description);
        return std::move(values_);
    }

private:
    void UnpackAll(const Description& description) {
        size_t index = 0;
        // A terminator's false stops here, so one inside a branch ends that branch and not the
        // description around it.
        while (index < description.FieldCount() && UnpackMsgData(description, index, false)) {
        }
    }

    /// Decodes the field at `index`, and moves that past it. False when a terminator has ended the description.
    bool UnpackMsgData(const Description& description, size_t& index, bool absent) {
        if (values_.size() == kMostValues) throw engine::Error("more than {} values", kMostValues);
        if (++nesting_ > kDeepestNesting) throw engine::Error("fields nested more than {} deep", kDeepestNesting);
        const auto [code, length] = description.At(index++);
        bool goOn = true;
        switch (code) {
            using enum FieldCode;
            case Byte: Number<uint8_t>(1, absent); break;
            case Int32: Number<int32_t>(length, absent); break;
            case UInt16: Number<uint16_t>(length, absent); break;
            case Utf8Text: values_.emplace_back(absent ? "" : engine::ValidUtf8(Text(length))); break;
            case Gb2312Text: values_.emplace_back(absent ? "" : engine::FromGb2312(Text(length))); break;
            case Int64:
                // Scripts get the low 32 bits, and an empty text for an absent one.
                if (absent) {
                    values_.emplace_back("");
                } else {
                    Number<uint64_t>(length);
                }
                break;
            case Group:
                values_.emplace_back(length);
                // After a false, `index` may be left inside the group; that does no harm, as
                // UnpackAll then stops.
                for (size_t left = CheckedSize(length); goOn && left > 0; --left) {
                    goOn = UnpackMsgData(description, index, absent);
                }
                break;
            case Array16: goOn = Elements(description, index, Number<uint16_t>(2, absent), false); break;
            case FlaggedArray: goOn = Elements(description, index, Number<uint16_t>(2, absent), true); break;
            case Array32: goOn = Elements(description, index, Number<int32_t>(4, absent), false); break;
            case FixedArray:
                values_.emplace_back(absent ? 0 : length);
                goOn = Elements(description, index, absent ? 0 : length, false);
                break;
            case Terminator:
                if (length != 3) throw engine::Error("a terminator of length {}, not 3", length);
                // A zero stays unread: the description around a selector's goes on at it.
                goOn = Number<uint16_t>(0) != 0;
                // Number looked at the two bytes without moving, so a marker that is not zero is
                // passed here.
                if (goOn) at_ += 2;
                break;
            case Selector8: Select(description, Number<uint8_t>(1)); break;
            case Selector16: Select(description, Number<uint16_t>(2)); break;
            case Selector32: Select(description, Number<int32_t>(4)); break;
            default: throw engine::Error("type code {} cannot be received", int(code));
        }
        --nesting_;
        return goOn;
    }

    // Decodes the same entries again for each element. For a flagged array of two ints with flags
    // 1 and 0 and a single int 7 behind them, the list gets 2, 7, 0: the caller pushed the count,
    // and the absent element takes no bytes.
    bool Elements(const Description& description, size_t& index, int declaredCount, bool flagged) {
        const size_t count = CheckedSize(declaredCount), element = index;
        std::string_view flags;
        if (flagged) {
            flags = Peek(count);
            at_ += count;
        }
        // No element is decoded to move `index`, so the element's entries have to be skipped by
        // counting them.
        if (count == 0) index = EndOfField(description, element);
        for (size_t k = 0; k < count; ++k) {
            index = element;
            // Flags beyond the body's end count as zeros, hence as absent elements.
            if (!UnpackMsgData(description, index, flagged && (k >= flags.size() || flags[k] != 1))) return false;
        }
        return true;
    }

    void Select(const Description& description, int selector) {
        engine::LogInfo("UnpackData_Config id:{} type:{}", description.msgId, selector);
        // Message 12 with selector 5 continues in description 12005, and a selector in there
        // builds on that description's own id. The 64-bit product cannot overflow, and its range
        // is checked before it is cut to int.
        const int64_t key = int64_t(description.msgId) * 1000 + selector;
        const Descriptions& known = decoder_.m_dic_MsgData_Receive;
        const auto branch = std::in_range<int>(key) ? known.find(int(key)) : known.end();
        // The branch's fields are then missing from the list, and decoding goes on after the
        // selector.
        if (branch == known.end()) return engine::LogError("MsgData_Config 类型消息找不到{}", key);
        if (++selectors_ > kDeepestSelectors)
            throw engine::Error("selectors nested more than {} deep", kDeepestSelectors);
        UnpackAll(branch->second);
        --selectors_;
    }

    /// Reads and pushes a number, and moves on by `advance`, which need not be its width.
    template <class Wire>
    int Number(int advance, bool absent = false) {
        // Starts at zero so that bytes missing from the body read as zeros: a lone last byte 05
        // read as UInt16 gives 5.
        Wire number = 0;
        if (!absent) {
            const std::string_view bytes = Peek(sizeof number);
            bytes.copy(reinterpret_cast<char*>(&number), bytes.size());
            at_ += CheckedSize(advance);
            decoder_.buffV_ = int(number);
        }
        values_.emplace_back(int(number));
        return int(number);
    }

    std::string_view Text(int length) {
        // A UInt16 of 6 followed by a text of length 0 makes that text six bytes long.
        const size_t size = CheckedSize(length == 0 ? decoder_.buffV_ : length);
        const std::string_view bytes = Peek(size);
        at_ += size;
        // Cuts trailing zeros but keeps inner ones. When there are only zeros the search gives
        // npos, and npos + 1 is 0, an empty text.
        return bytes.substr(0, bytes.find_last_not_of('\0') + 1);
    }

    /// As many of the next `size` bytes as the body has. The rest are zeros.
    std::string_view Peek(size_t size) const {
        if (size > 0 && at_ + size > kLongestBody) throw engine::Error("a field runs past {} bytes", kLongestBody);
        // substr throws for a start past the end, hence the min.
        return body_.substr(std::min(at_, body_.size()), size);
    }

    Decoder& decoder_;
    std::string_view body_;
    size_t at_ = kMessageIdIndex;
    int nesting_ = 0, selectors_ = 0;
    engine::Values values_;
};

engine::Values Decoder::UnpackMsg(std::string_view body) {
    const int id = MessageId(body);
    const auto description = m_dic_MsgData_Receive.find(id);
    // An unknown id is no error; the list is then the id alone.
    if (description == m_dic_MsgData_Receive.end()) return {engine::Value(id)};
    return Reading(*this, body).Run(description->second);
}

}  // namespace GameHost
