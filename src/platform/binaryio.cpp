#include "platform/binaryio.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace lumetra {

namespace {

// The x87 format occupies the low 10 bytes of a long double on x86-64; the
// remaining bytes are padding that files never see.
constexpr std::size_t EXT_BYTES = 10;
static_assert(sizeof(extended) >= EXT_BYTES);

} // namespace

bool BinaryReader::need(std::size_t n) {
    if (!ok_ || n > remaining()) {
        fail();
        return false;
    }
    return true;
}

std::uint8_t BinaryReader::byte() {
    if (!need(1)) return 0;
    return static_cast<std::uint8_t>(data_[pos_++]);
}

bool BinaryReader::boolean() {
    return byte() != 0;
}

std::int32_t BinaryReader::int32() {
    if (!need(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(v);
}

extended BinaryReader::ext() {
    if (!need(EXT_BYTES)) return 0;
    extended v = 0;
    unsigned char raw[sizeof(extended)] = {};
    std::memcpy(raw, data_.data() + pos_, EXT_BYTES);
    std::memcpy(&v, raw, sizeof v);
    pos_ += EXT_BYTES;
    return v;
}

std::string BinaryReader::bytes(std::size_t n) {
    if (!need(n)) return {};
    std::string out(data_.substr(pos_, n));
    pos_ += n;
    return out;
}

std::int32_t BinaryReader::count(std::size_t minBytesEach, std::int32_t max) {
    std::int32_t n = int32();
    if (!ok_) return 0;
    bool fits = minBytesEach == 0 || static_cast<std::size_t>(n) <= remaining() / minBytesEach;
    if (n < 0 || n > max || !fits) {
        fail();
        return 0;
    }
    return n;
}

std::string BinaryReader::shortString() {
    std::int32_t len = int32();
    if (len <= 0) return {};
    std::string raw = bytes(static_cast<std::size_t>(len));
    if (!ok_) return {};
    // The length byte says how much of the record is text: a short string
    // holds at most 255 characters, whatever the record's size claims.
    const std::size_t n = static_cast<unsigned char>(raw[0]);
    return raw.substr(1, n);
}

std::optional<std::string> BinaryReader::nulString(std::size_t max) {
    std::int32_t len = int32();
    if (!ok_ || len == 0) return std::nullopt;
    if (len < 0 || static_cast<std::size_t>(len) > max) {
        fail();
        return std::nullopt;
    }
    std::string raw = bytes(static_cast<std::size_t>(len));
    if (!ok_) return std::nullopt;
    if (auto nul = raw.find('\0'); nul != std::string::npos) raw.resize(nul);
    return raw;
}

void BinaryWriter::int32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out_ += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void BinaryWriter::ext(extended v) {
    unsigned char raw[sizeof(extended)];
    std::memcpy(raw, &v, sizeof v);
    out_.append(reinterpret_cast<const char*>(raw), EXT_BYTES);
}

void BinaryWriter::shortString(std::string_view s) {
    s = s.substr(0, 255);
    if (s.empty()) {
        int32(0);
        return;
    }
    int32(static_cast<std::int32_t>(s.size() + 1));
    byte(static_cast<std::uint8_t>(s.size()));
    bytes(s);
}

void BinaryWriter::nulString(const std::optional<std::string>& s) {
    if (!s) {
        int32(0);
        return;
    }
    // A length that does not fit the 32-bit field cannot be stored faithfully;
    // such texts never arise in documents, so the record is simply cut.
    std::size_t n = std::min<std::size_t>(s->size(), std::numeric_limits<std::int32_t>::max() - 1);
    int32(static_cast<std::int32_t>(n + 1));
    bytes(std::string_view(*s).substr(0, n));
    byte(0);
}

} // namespace lumetra
