/*
 * Tests the binary reader and writer pair. BinaryWriter appends little-endian int32 values,
 * ten-byte x87 extended values, raw bytes, booleans and two kinds of length-prefixed string, and
 * BinaryReader takes them back in the same order. A read that runs short, or meets a length out of
 * bounds, makes the reader fail for good; after that every read returns zero or empty and
 * remaining() is 0. count() reads an item count and checks it against a maximum and against the
 * bytes left.
 */
#include "platform/binaryio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace lumetra {
namespace {

// The writer's ten bytes serve as a bit pattern, since == cannot tell -0 from 0 and NaN equals
// nothing.
std::string tenBytes(extended v) {
    BinaryWriter w;
    w.ext(v);
    return w.data();
}

bool sameBits(extended a, extended b) {
    return tenBytes(a) == tenBytes(b);
}

std::string int32Bytes(std::int32_t v) {
    BinaryWriter w;
    w.int32(v);
    return w.take();
}

TEST(BinaryWriter, IntegersAreLittleEndian) {
    // 0x01020304 comes out lowest byte first, and negatives are plain two's complement: -2 is fe
    // ff ff ff.
    EXPECT_EQ(int32Bytes(0x01020304), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(int32Bytes(-2), std::string("\xfe\xff\xff\xff", 4));
    EXPECT_EQ(int32Bytes(std::numeric_limits<std::int32_t>::min()), std::string("\0\0\0\x80", 4));
}

TEST(BinaryWriter, ExtendedIsTheTenByteX87Layout) {
    // 1.0: mantissa with explicit integer bit, biased exponent 0x3FFF.
    EXPECT_EQ(tenBytes(1.0L), std::string("\0\0\0\0\0\0\0\x80\xff\x3f", 10));
    // -2.0 has the same mantissa as 1.0, exponent 0x3FFF + 1 = 0x4000 and the sign bit set, so the
    // last two bytes are 00 c0.
    EXPECT_EQ(tenBytes(-2.0L), std::string("\0\0\0\0\0\0\0\x80\x00\xc0", 10));
    EXPECT_EQ(tenBytes(0.0L), std::string(10, '\0'));
}

TEST(BinaryIo, ExtendedValuesRoundTripBitExact) {
    const extended cases[] = {
        NIETGEZET,
        -NIETGEZET,
        0.0L,
        -0.0L,
        1.0L / 3.0L,
        PI_EXT,
        std::numeric_limits<extended>::denorm_min(),
        std::numeric_limits<extended>::min() / 3,
        std::numeric_limits<extended>::max(),
        std::numeric_limits<extended>::lowest(),
        std::numeric_limits<extended>::infinity(),
        -std::numeric_limits<extended>::infinity(),
    };
    for (extended v : cases) {
        BinaryWriter w;
        w.ext(v);
        ASSERT_EQ(w.data().size(), 10u);
        BinaryReader r(w.data());
        extended back = r.ext();
        EXPECT_TRUE(r.ok());
        EXPECT_TRUE(r.atEnd());
        // Three checks are made: the bit pattern, the sign (which alone catches -0.0 against 0.0)
        // and the value.
        EXPECT_TRUE(sameBits(back, v)) << static_cast<double>(v);
        EXPECT_EQ(std::signbit(back), std::signbit(v)) << static_cast<double>(v);
        EXPECT_EQ(back, v) << static_cast<double>(v);
    }
    // NaN compares unequal to itself, so only its kind is checked.
    std::string nanBytes = tenBytes(std::numeric_limits<extended>::quiet_NaN());
    BinaryReader nan(nanBytes);
    EXPECT_TRUE(std::isnan(nan.ext()));
}

TEST(BinaryIo, OneThirdKeepsAllSixtyFourMantissaBits) {
    // Rounding through double would lose the low 11 bits of 0xAAAA...AB.
    extended third = 1.0L / 3.0L;
    std::string bytes = tenBytes(third);
    BinaryReader r(bytes);
    extended back = r.ext();
    EXPECT_EQ(back, third);
    // Going through double gives a different value, so this shows that the reader keeps the full
    // 64-bit mantissa.
    EXPECT_NE(back, static_cast<extended>(static_cast<double>(third)));
}

// A record using every kind of item, written and read back in one order.
struct Record {
    static std::string write() {
        BinaryWriter w;
        w.byte(0xfe);
        w.boolean(true);
        w.boolean(false);
        w.int32(-123456789);
        w.int32(std::numeric_limits<std::int32_t>::max());
        w.ext(NIETGEZET);
        w.bytes("raw");
        w.shortString("Financi\xeble algebra");
        w.shortString("");
        // The optional strings cover three cases: none, empty, and a text ending in a non-NUL
        // control byte.
        w.nulString(std::nullopt);
        // An empty string is written with length 1 and a NUL, so it reads back as empty rather
        // than as none.
        w.nulString(std::string());
        w.nulString(std::string("code\x1e"));
        return w.take();
    }
    // Reads the record; ok() of the reader tells whether it was complete.
    static void readInto(BinaryReader& r, std::vector<std::string>& seen) {
        seen.push_back(std::to_string(r.byte()));
        seen.push_back(std::to_string(r.boolean()));
        seen.push_back(std::to_string(r.boolean()));
        seen.push_back(std::to_string(r.int32()));
        seen.push_back(std::to_string(r.int32()));
        seen.push_back(tenBytes(r.ext()));
        seen.push_back(r.bytes(3));
        seen.push_back(r.shortString());
        seen.push_back(r.shortString());
        auto none = r.nulString(100);
        seen.push_back(none ? "some:" + *none : "none");
        auto empty = r.nulString(100);
        seen.push_back(empty ? "some:" + *empty : "none");
        auto code = r.nulString(100);
        seen.push_back(code ? "some:" + *code : "none");
    }
};

TEST(BinaryIo, MixedRecordRoundTrips) {
    std::string bytes = Record::write();
    BinaryReader r(bytes);
    std::vector<std::string> seen;
    Record::readInto(r, seen);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
    std::vector<std::string> expected = {"254",        "1",
                                         "0",          "-123456789",
                                         "2147483647", tenBytes(NIETGEZET),
                                         "raw",        "Financi\xeble algebra",
                                         "",           "none",
                                         "some:",      "some:code\x1e"};
    EXPECT_EQ(seen, expected);
}

TEST(BinaryIo, TruncatedRecordFailsAtEveryCut) {
    std::string bytes = Record::write();
    // Every proper prefix, from 0 bytes up to one short of the whole record, must fail, and the
    // reader then reports 0 bytes remaining.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        // A copy of exactly the cut length, so a read past it shows up under ASan.
        std::string part = bytes.substr(0, cut);
        BinaryReader r(part);
        std::vector<std::string> seen;
        Record::readInto(r, seen);
        EXPECT_FALSE(r.ok()) << "cut at " << cut;
        EXPECT_EQ(r.remaining(), 0u) << "cut at " << cut;
    }
}

TEST(BinaryReader, FailureIsStickyAndYieldsZeros) {
    // Two bytes remain after the failed int32, but they must not be handed out.
    BinaryReader r(std::string_view("\x05\x06\x07", 3));
    // Three bytes cannot hold an int32, so this read fails and returns 0.
    EXPECT_EQ(r.int32(), 0);
    EXPECT_FALSE(r.ok());
    // A single byte would fit, yet each later read returns zero, false or empty.
    EXPECT_EQ(r.byte(), 0);
    EXPECT_FALSE(r.boolean());
    EXPECT_EQ(r.ext(), 0);
    EXPECT_EQ(r.bytes(1), "");
    EXPECT_EQ(r.shortString(), "");
    EXPECT_EQ(r.nulString(10), std::nullopt);
    EXPECT_EQ(r.count(1, 10), 0);
    EXPECT_FALSE(r.ok());

    BinaryReader explicitFail(std::string_view("\x01\x02", 2));
    // fail() sets the same state by hand, and atEnd() then holds even though two bytes were never
    // read.
    explicitFail.fail();
    EXPECT_EQ(explicitFail.byte(), 0);
    EXPECT_TRUE(explicitFail.atEnd());
}

TEST(BinaryReader, BytesBeyondTheEndFailWithoutReading) {
    BinaryReader r("abc");
    // A length of the largest size_t exceeds the three bytes and is refused.
    EXPECT_EQ(r.bytes(static_cast<std::size_t>(-1)), "");
    EXPECT_FALSE(r.ok());
}

// count(minBytesEach, max) accepts a value from 0 to max whose items, at minBytesEach bytes each,
// fit in the bytes left. For example, 3 * 4 = 12 fits in 12 bytes, but 4 * 4 = 16 does not fit in
// 15; with 0 bytes per item only max limits the count. A refused count returns 0 and fails the
// reader.
TEST(BinaryReader, CountIsBoundedByMaxAndByRemainingBytes) {
    struct Case {
        const char* name;
        std::int32_t value;
        std::size_t trailing; // bytes after the count
        std::size_t minBytesEach;
        std::int32_t max;
        bool ok;
    };
    const Case cases[] = {
        {"zero", 0, 0, 4, 10, true},
        {"fits exactly", 3, 12, 4, 10, true},
        {"one item too many for the bytes", 4, 15, 4, 10, false},
        {"at max", 10, 100, 1, 10, true},
        {"above max", 11, 100, 1, 10, false},
        {"negative", -1, 100, 1, 10, false},
        {"most negative", std::numeric_limits<std::int32_t>::min(), 100, 1, 10, false},
        {"huge", std::numeric_limits<std::int32_t>::max(), 100, 1,
         std::numeric_limits<std::int32_t>::max(), false},
        {"items without bytes only bounded by max", 1000, 0, 0, 1000, true},
    };
    for (const Case& c : cases) {
        std::string bytes = int32Bytes(c.value) + std::string(c.trailing, 'x');
        BinaryReader r(bytes);
        std::int32_t n = r.count(c.minBytesEach, c.max);
        EXPECT_EQ(r.ok(), c.ok) << c.name;
        EXPECT_EQ(n, c.ok ? c.value : 0) << c.name;
        if (c.ok) {
            EXPECT_EQ(r.remaining(), c.trailing) << c.name;
        }
    }
}

// A short string is an int32 record size, then a length byte, then text; the text takes the length
// byte or the record size minus one, whichever is smaller, and the whole record is consumed. Size
// 3 with length byte 9 gives min(9, 2) = 2 bytes, "ab"; a size of 0 or below gives an empty string
// and reads nothing more.
TEST(BinaryReader, ShortStringLengths) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        bool ok;
        std::size_t remaining;
    };
    const Case cases[] = {
        {"zero is empty", int32Bytes(0) + "z", "", true, 1},
        {"negative is empty", int32Bytes(-7) + "z", "", true, 1},
        {"only the length byte", int32Bytes(1) + std::string("\x00z", 2), "", true, 1},
        {"length byte is dropped, not trusted",
         int32Bytes(3) + "\x09"
                         "ab",
         "ab", true, 0},
        {"longer than the data",
         int32Bytes(5) + "\x04"
                         "ab",
         "", false, 0},
        {"huge length",
         int32Bytes(std::numeric_limits<std::int32_t>::max()) + "\x01"
                                                                "a",
         "", false, 0},
        {"cut inside the length", std::string("\x02\x00", 2), "", false, 0},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        EXPECT_EQ(r.shortString(), c.text) << c.name;
        EXPECT_EQ(r.ok(), c.ok) << c.name;
        EXPECT_EQ(r.remaining(), c.remaining) << c.name;
    }
}

TEST(BinaryReader, NulStringLengths) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t max;
        std::optional<std::string> text;
        bool ok;
    };
    // A nulString is an int32 length that counts the NUL, then that many bytes. A length of 0
    // means none; the text stops at the first NUL, yet every counted byte is consumed; a length
    // above max, below 0 or past the data fails.
    const Case cases[] = {
        {"zero is none", int32Bytes(0), 10, std::nullopt, true},
        {"only the NUL", int32Bytes(1) + std::string(1, '\0'), 10, "", true},
        {"stops at the first NUL", int32Bytes(5) + std::string("ab\0cd", 5), 10, "ab", true},
        {"no NUL keeps all bytes", int32Bytes(3) + "abc", 10, "abc", true},
        {"at max", int32Bytes(4) + std::string("abc\0", 4), 4, "abc", true},
        {"above max", int32Bytes(5) + std::string("abcd\0", 5), 4, std::nullopt, false},
        {"negative", int32Bytes(-1) + "abc", 10, std::nullopt, false},
        {"longer than the data", int32Bytes(8) + "abc", 100, std::nullopt, false},
        {"huge length", int32Bytes(std::numeric_limits<std::int32_t>::max()) + "a",
         std::numeric_limits<std::size_t>::max(), std::nullopt, false},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        EXPECT_EQ(r.nulString(c.max), c.text) << c.name;
        EXPECT_EQ(r.ok(), c.ok) << c.name;
        if (c.ok) {
            EXPECT_TRUE(r.atEnd()) << c.name;
        }
    }
}

TEST(BinaryWriter, ShortStringIsCutTo255Characters) {
    struct Case {
        std::size_t length;
        std::size_t stored;
    };
    // Text is cut to its first 255 characters, and the record size written is the stored length
    // plus one for the length byte, so 1000 characters give size 256 and length byte 255.
    for (Case c : {Case{254, 254}, Case{255, 255}, Case{256, 255}, Case{1000, 255}}) {
        std::string text(c.length, 'a');
        text.back() = 'z'; // the cut must drop the tail, not the head
        BinaryWriter w;
        w.shortString(text);
        BinaryReader r(w.data());
        EXPECT_EQ(r.int32(), static_cast<std::int32_t>(c.stored + 1)) << c.length;
        EXPECT_EQ(r.byte(), c.stored) << c.length;
        EXPECT_EQ(r.bytes(c.stored), text.substr(0, c.stored)) << c.length;
        EXPECT_TRUE(r.atEnd()) << c.length;

        BinaryReader again(w.data());
        EXPECT_EQ(again.shortString(), text.substr(0, c.stored)) << c.length;
    }
    BinaryWriter empty;
    // An empty text writes only a size of 0, with no length byte.
    empty.shortString("");
    EXPECT_EQ(empty.data(), int32Bytes(0));
}

TEST(BinaryWriter, NulStringStoresLengthWithTheNul) {
    BinaryWriter w;
    w.nulString(std::string("ab"));
    w.nulString(std::nullopt);
    // "ab" writes length 3 for its two characters and the NUL; none writes only 0.
    EXPECT_EQ(w.data(), int32Bytes(3) + std::string("ab\0", 3) + int32Bytes(0));
}

} // namespace
} // namespace lumetra

namespace {

// The length byte, not the record size, says how long a short string is, so
// a stored text never exceeds the 255 characters a writer can give it back.
TEST(BinaryReaderShortString, LengthByteBoundsTheText) {
    lumetra::BinaryWriter w;
    // Record size 261 holds the length byte and 260 characters, but the byte 255 limits the text,
    // and the 5 extra bytes are skipped.
    w.int32(261);
    w.byte(255);
    w.bytes(std::string(260, 'a'));
    // Size 4 holds the length byte and "xyz"; the length byte 2 keeps "xy" and skips the z,
    // leaving the reader at the end.
    w.int32(4);
    w.byte(2);
    w.bytes("xyz");
    const std::string bytes = w.take();
    lumetra::BinaryReader r(bytes);
    EXPECT_EQ(r.shortString(), std::string(255, 'a'));
    EXPECT_EQ(r.shortString(), "xy");
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

} // namespace
