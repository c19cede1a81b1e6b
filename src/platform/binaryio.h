#pragma once
// Bounded little-endian reading and writing of document bytes. Every read is
// checked against what remains; a failed read sets a sticky failure, returns
// zeros from then on, and the caller refuses the whole record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/extended.h"

namespace lumetra {

class BinaryReader {
  public:
    explicit BinaryReader(std::string_view bytes) : data_(bytes) {}
    // The reader only views its bytes; a temporary string would be gone
    // before the first read.
    template <class S>
    requires std::is_same_v<S, std::string>
    explicit BinaryReader(S&&) = delete;

    bool ok() const { return ok_; }
    void fail() {
        ok_ = false;
        pos_ = data_.size();
    }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

    std::uint8_t byte();
    bool boolean(); // any non-zero byte is true
    std::int32_t int32();
    extended ext(); // a 10-byte x87 value
    std::string bytes(std::size_t n);

    // A count of items that take at least minBytesEach bytes each: fails when
    // it is negative, above max, or more than the remaining bytes could hold.
    std::int32_t count(std::size_t minBytesEach, std::int32_t max);

    // A string record: 32-bit L; 0 (or less) for an empty text, else L bytes:
    // a length byte n and the text, of which the first n characters count.
    std::string shortString();
    // A NUL-terminated byte string: 32-bit length including the NUL, 0 for
    // none. The text returned stops at the first NUL.
    std::optional<std::string> nulString(std::size_t max);

  private:
    bool need(std::size_t n);
    std::string_view data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

class BinaryWriter {
  public:
    void byte(std::uint8_t v) { out_ += static_cast<char>(v); }
    void boolean(bool v) { byte(v ? 1 : 0); }
    void int32(std::int32_t v);
    void ext(extended v);
    void bytes(std::string_view b) { out_ += b; }
    // Cut to its first 255 characters, as the record format requires.
    void shortString(std::string_view s);
    void nulString(const std::optional<std::string>& s);

    const std::string& data() const { return out_; }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

} // namespace lumetra
