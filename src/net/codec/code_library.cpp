/*
 * Overwrites bytes of a string at a given offset and leaves its size alone. The number overloads
 * share TryPut, which checks the range and reports failure; Put turns that into an `Error` for
 * those that return nothing. Texts are converted and then go through the byte overload.
 */
#include "src/net/codec/code_library.h"

#include <boost/endian/conversion.hpp>

#include <algorithm>

#include "engine/base/encodings.h"
#include "engine/base/error.h"

namespace cCodeLibrary {
namespace {

bool TryPut(std::string& buffer, size_t offs, auto value) {
    // Subtracting after the first test keeps a huge `offs` from wrapping round. In a buffer of 8,
    // four bytes fit at 4 but not at 5.
    if (offs > buffer.size() || sizeof value > buffer.size() - offs) return false;
    boost::endian::endian_store<decltype(value), sizeof value, boost::endian::order::little>(
        reinterpret_cast<unsigned char*>(buffer.data() + offs), value);
    return true;
}

void Put(std::string& buffer, size_t offs, auto value) {
    if (TryPut(buffer, offs, value)) return;
    throw engine::Error("{} bytes at {} run past the buffer of {}", sizeof value, offs, buffer.size());
}

}  // namespace

void CodeLibrary::insert_bytearr(std::string& buffer, size_t offs, uint32_t value) { Put(buffer, offs, value); }

void CodeLibrary::insert_bytearr(std::string& buffer, size_t offs, int32_t value) { Put(buffer, offs, value); }

void CodeLibrary::insert_bytearr(std::string& buffer, size_t offs, uint16_t value) { Put(buffer, offs, value); }

void CodeLibrary::insert_bytearr(std::string& buffer, size_t offs, int16_t value) { Put(buffer, offs, value); }

bool CodeLibrary::insert_bytearr(std::string& buffer, size_t offs, int64_t value) {
    return TryPut(buffer, offs, value);
}

bool CodeLibrary::insert_bytearr(std::string& buffer, size_t offs, std::string_view bytes) {
    if (bytes.size() > buffer.size()) return false;
    // Four bytes meant for 6 in a buffer of 8 land at 4.
    bytes.copy(buffer.data() + std::min(offs, buffer.size() - bytes.size()), bytes.size());
    return true;
}

bool CodeLibrary::insert_bytearr(std::string& buffer, size_t offs, std::string_view text, size_t asize) {
    // The cut comes after the conversion, so `asize` counts GB2312 bytes; a shorter text is not
    // padded.
    return insert_bytearr(buffer, offs, engine::ToGb2312(text).substr(0, asize));
}

}  // namespace cCodeLibrary
