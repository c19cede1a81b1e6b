// The axes record of graph files: the current layout, every older version,
// and damaged records, which must leave the object as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "editor/functie.h"
#include "editor/nodestream.h"
#include "plot/assen.h"

namespace lumetra {
namespace {

// A record with every stored field away from its default.
t_assen volledig() {
    // Each stored field gets a value that differs from what a fresh t_assen holds, so a field that
    // is dropped or read into the wrong place shows up in verwachtGelijk.
    t_assen a;
    a.xlog = true;
    a.ylog = false;
    a.xmintekst = "0.5";
    a.xmin = 0.5L;
    a.xmaxtekst = "2p";
    a.xmax = 2 * PI_EXT;
    a.ymintekst = "-3";
    a.ymin = -3;
    a.ymaxtekst = "sqrt(2)";
    a.ymax = std::sqrt(2.0L);
    a.xnaam = "t";
    a.ynaam = "N";
    a.reserve1 = 1.25L;
    a.reserve2 = -7;
    a.xeenheid = "uren";
    a.yeenheid = "aantal";
    a.schuifbalken = true;
    a.vierkant = true;
    a.eigenindeling = true;
    a.xinterval = 0.25L;
    a.yinterval = 2;
    // The begin stays unset while an own division is on, so the interval block carries a NIETGEZET
    // value through the round trip.
    a.xbegin = NIETGEZET;
    a.ybegin = -1;
    a.asdikte = 3;
    a.rastersoort = RASTER_STIPPEN;
    a.xpimodus = 5;
    a.ypimodus = 8;
    a.xpilabels = 2;
    a.ypilabels = 1;
    return a;
}

// A range end as versions up to 6 kept it: a whole formula record whose
// text is the range text and whose constant is its value.
void bereikfunctie(BinaryWriter& w, const std::string& tekst, extended waarde, int versie) {
    // The text is parsed into a formula tree, and schrijfknoop writes that tree out as the
    // record's formula.
    tfunctie f(tekst);
    w.int32(0); // colour
    schrijfknoop(f.boom.get(), w);
    w.int32(0); // no slots
    w.nulString(std::nullopt);
    w.boolean(true); // slider mode
    w.int32(0);      // no parameters
    w.int32(1);      // family members
    w.ext(-1e37L);   // the open domain as old files wrote it
    w.ext(1e37L);
    w.boolean(false); // not empty
    // This constant carries the range value, and the reader must return it exactly:
    // OlderVersionsGetTheirDefaults compares xmin through ymax with EXPECT_EQ.
    w.ext(waarde);
    w.shortString("");
    w.byte(0);
    w.byte(1);
    w.boolean(true);
    // Only writers of version 5 and 6 add this last boolean to the formula record.
    if (versie >= 5) w.boolean(false);
}

// Writes a 16-bit value low byte first; for example 300 gives 0x2C then 0x01, and -2 gives 0xFE
// then 0xFF.
void int16(BinaryWriter& w, int v) {
    w.byte(static_cast<std::uint8_t>(v & 0xFF));
    w.byte(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// The record as a writer of the given version laid it out, field by field.
std::string record(const t_assen& a, int v, int letterdelta = 0) {
    BinaryWriter w;
    w.boolean(a.xlog);
    w.boolean(a.ylog);
    auto bereik = [&](const std::string& t, extended x) {
        // Up to version 6 each range end is a whole formula record; from version 7 it is a short
        // string followed by an extended value.
        if (v <= 6) {
            bereikfunctie(w, t, x, v);
        } else {
            w.shortString(t);
            w.ext(x);
        }
    };
    bereik(a.xmintekst, a.xmin);
    bereik(a.xmaxtekst, a.xmax);
    bereik(a.ymintekst, a.ymin);
    bereik(a.ymaxtekst, a.ymax);
    w.shortString(a.xnaam);
    w.shortString(a.ynaam);
    w.ext(a.reserve1);
    w.ext(a.reserve2);
    w.shortString(a.xeenheid);
    w.shortString(a.yeenheid);
    // The scrollbar and square flags exist only from version 3 on.
    if (v > 2) {
        w.boolean(a.schuifbalken);
        w.boolean(a.vierkant);
    }
    // Versions 11 and 12 hold four bytes that the reader must consume. Their content never reaches
    // the object, because those versions expect the default division.
    if (v == 11 || v == 12) {
        w.bytes(std::string("\x01\x02\x03\x04", 4));
    } else if (v > 12) {
        w.boolean(a.eigenindeling);
        // The four interval values follow only when the flag is set, so a record without an own
        // division is shorter.
        if (a.eigenindeling) {
            w.ext(a.xinterval);
            w.ext(a.yinterval);
            w.ext(a.xbegin);
            w.ext(a.ybegin);
        }
    }
    // Axis thickness and font delta appear from version 17. The delta comes from the argument
    // rather than from a.letterdelta, so each test chooses what the file holds.
    if (v > 16) {
        int16(w, a.asdikte);
        int16(w, letterdelta);
    }
    if (v >= 20) w.int32(a.rastersoort);
    if (v >= 24) {
        w.int32(a.xpimodus);
        w.int32(a.ypimodus);
        w.int32(a.xpilabels);
        w.int32(a.ypilabels);
    }
    return w.take();
}

// Uses EXPECT rather than ASSERT so every differing field is reported. Fields that are not stored,
// such as extranaam1, are not compared.
void verwachtGelijk(const t_assen& a, const t_assen& b) {
    EXPECT_EQ(a.xlog, b.xlog);
    EXPECT_EQ(a.ylog, b.ylog);
    EXPECT_EQ(a.xmintekst, b.xmintekst);
    EXPECT_EQ(a.xmaxtekst, b.xmaxtekst);
    EXPECT_EQ(a.ymintekst, b.ymintekst);
    EXPECT_EQ(a.ymaxtekst, b.ymaxtekst);
    EXPECT_EQ(a.xmin, b.xmin);
    EXPECT_EQ(a.xmax, b.xmax);
    EXPECT_EQ(a.ymin, b.ymin);
    EXPECT_EQ(a.ymax, b.ymax);
    EXPECT_EQ(a.xnaam, b.xnaam);
    EXPECT_EQ(a.ynaam, b.ynaam);
    EXPECT_EQ(a.reserve1, b.reserve1);
    EXPECT_EQ(a.reserve2, b.reserve2);
    EXPECT_EQ(a.xeenheid, b.xeenheid);
    EXPECT_EQ(a.yeenheid, b.yeenheid);
    EXPECT_EQ(a.schuifbalken, b.schuifbalken);
    EXPECT_EQ(a.vierkant, b.vierkant);
    EXPECT_EQ(a.eigenindeling, b.eigenindeling);
    EXPECT_EQ(a.xinterval, b.xinterval);
    EXPECT_EQ(a.yinterval, b.yinterval);
    EXPECT_EQ(a.xbegin, b.xbegin);
    EXPECT_EQ(a.ybegin, b.ybegin);
    EXPECT_EQ(a.asdikte, b.asdikte);
    EXPECT_EQ(a.letterdelta, b.letterdelta);
    EXPECT_EQ(a.rastersoort, b.rastersoort);
    EXPECT_EQ(a.xpimodus, b.xpimodus);
    EXPECT_EQ(a.ypimodus, b.ypimodus);
    EXPECT_EQ(a.xpilabels, b.xpilabels);
    EXPECT_EQ(a.ypilabels, b.ypilabels);
}

class AssenRecord : public ::testing::Test {
  protected:
    // The font delta is program-wide state set by several tests, so it is reset to keep one test
    // from leaking into the next.
    void TearDown() override { zetLettergroottedelta(0); }
};

TEST_F(AssenRecord, SaveWritesTheCurrentLayout) {
    // Save writes the program-wide delta, not the object's letterdelta, which is why the expected
    // record is built with 6.
    zetLettergroottedelta(6);
    const t_assen a = volledig();
    BinaryWriter w;
    a.Save(w);
    EXPECT_EQ(w.data(), record(a, 30, 6));

    // Without an own division no interval fields follow its flag.
    t_assen b;
    BinaryWriter wb;
    b.Save(wb);
    EXPECT_EQ(wb.data(), record(b, 30, 6));
}

TEST_F(AssenRecord, RoundTripKeepsEveryStoredField) {
    zetLettergroottedelta(-2);
    t_assen a = volledig();
    a.letterdelta = -2; // what the file holds is the program's delta
    BinaryWriter w;
    a.Save(w);
    // Resetting the delta before loading lets the last check show that Load left the program-wide
    // value alone.
    zetLettergroottedelta(0);

    t_assen b;
    b.extranaam1 = "s"; // not stored: stays as it was
    BinaryReader r(w.data());
    // The version comes from the caller; Load does not read it from the bytes.
    ASSERT_TRUE(b.Load(r, 30));
    EXPECT_TRUE(r.atEnd());
    verwachtGelijk(a, b);
    EXPECT_EQ(b.extranaam1, "s");
    // Loading hands the delta to the document, not to the program.
    EXPECT_EQ(lettergroottedelta(), 0);
}

TEST_F(AssenRecord, OlderVersionsGetTheirDefaults) {
    const t_assen bron = volledig();
    // The list straddles every layout change: 2/3, 6/7, 12/13, 16/17, 19/20 and 23/24, up to the
    // current version 30.
    for (int v : {1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 16, 17, 19, 20, 23, 24, 29, 30}) {
        SCOPED_TRACE("version " + std::to_string(v));
        const std::string bytes = record(bron, v, 4);
        t_assen b;
        BinaryReader r(bytes);
        ASSERT_TRUE(b.Load(r, v));
        EXPECT_TRUE(r.atEnd());

        t_assen verwacht = bron;
        // Each field missing from version v's layout must come back as its default, not as the
        // value in bron.
        if (v <= 2) verwacht.schuifbalken = verwacht.vierkant = false;
        if (v <= 12) {
            verwacht.eigenindeling = false;
            verwacht.xinterval = verwacht.yinterval = verwacht.xbegin = verwacht.ybegin = NIETGEZET;
        }
        verwacht.letterdelta = 4;
        // The comma operator keeps both assignments under the if.
        if (v <= 16) verwacht.asdikte = 1, verwacht.letterdelta = 0;
        if (v < 20) verwacht.rastersoort = RASTER_LIJNEN;
        if (v < 24)
            verwacht.xpimodus = verwacht.ypimodus = verwacht.xpilabels = verwacht.ypilabels = 0;
        verwachtGelijk(verwacht, b);
    }
}

TEST_F(AssenRecord, TruncatedRecordsAreRefusedAndChangeNothing) {
    t_assen bron = volledig();
    for (int v : {5, 12, 30}) {
        const std::string bytes = record(bron, v);
        // Every strict prefix, from empty up to one byte short, must be refused. The object must
        // also stay unchanged, so Load may change it only once the whole record has been read.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            t_assen doel;
            doel.xnaam = "blijft";
            doel.xmin = -123;
            const t_assen voor = doel;
            const std::string deel = bytes.substr(0, n);
            BinaryReader r(deel);
            ASSERT_FALSE(doel.Load(r, v)) << "version " << v << ", " << n << " bytes";
            EXPECT_FALSE(r.ok());
            verwachtGelijk(voor, doel);
        }
    }
}

TEST_F(AssenRecord, DamagedOrNewerRecordsAreRefused) {
    struct Geval {
        const char* naam;
        void (*maak)(t_assen&);
        int versie = 30;
    };
    const Geval gevallen[] = {
        {"grid kind 3", [](t_assen& a) { a.rastersoort = 3; }},
        {"grid kind -1", [](t_assen& a) { a.rastersoort = -1; }},
        {"pi mode 9", [](t_assen& a) { a.xpimodus = 9; }},
        {"pi mode -1", [](t_assen& a) { a.ypimodus = -1; }},
        {"pi labels 3", [](t_assen& a) { a.ypilabels = 3; }},
        {"range NaN", [](t_assen& a) { a.xmin = std::numeric_limits<extended>::quiet_NaN(); }},
        {"range infinite", [](t_assen& a) { a.ymax = std::numeric_limits<extended>::infinity(); }},
        {"interval NaN",
         [](t_assen& a) {
             a.eigenindeling = true;
             a.xinterval = std::numeric_limits<extended>::quiet_NaN();
         }},
        {"old range NaN", [](t_assen& a) { a.xmax = std::numeric_limits<extended>::quiet_NaN(); },
         5},
        {"newer version", [](t_assen&) {}, 31},
        {"version 0", [](t_assen&) {}, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_assen slecht;
        g.maak(slecht);
        // The clamp lets versions 0 and 31 still produce bytes, as layouts 1 and 30. Load receives
        // the real version and must refuse it.
        const std::string bytes = record(slecht, std::clamp(g.versie, 1, 30));
        t_assen doel;
        doel.ynaam = "blijft";
        const t_assen voor = doel;
        BinaryReader r(bytes);
        EXPECT_FALSE(doel.Load(r, g.versie));
        EXPECT_FALSE(r.ok());
        verwachtGelijk(voor, doel);
    }
}

// Out-of-range numbers here are clamped rather than refused, in contrast to NaN and infinite
// values: -1e300 becomes -NIETGEZET, thickness 100 becomes MAX_ASDIKTE, delta 99 becomes 40, and a
// negative or huge step becomes NIETGEZET.
TEST_F(AssenRecord, AbsurdValuesAreClamped) {
    t_assen a;
    a.xmin = -1e300L;
    a.ymax = NIETGEZET; // a range still to be computed stays so
    a.asdikte = 100;
    a.eigenindeling = true;
    a.xinterval = -2;     // no step
    a.yinterval = 1e200L; // beyond reach
    a.xbegin = 3;
    BinaryWriter w;
    // The writer keeps within what a reader takes; these go in by hand.
    std::string bytes = record(a, 30, 99);
    t_assen b;
    BinaryReader r(bytes);
    ASSERT_TRUE(b.Load(r, 30));
    EXPECT_EQ(b.xmin, -NIETGEZET);
    EXPECT_EQ(b.ymax, NIETGEZET);
    EXPECT_EQ(b.asdikte, MAX_ASDIKTE);
    EXPECT_EQ(b.letterdelta, 40);
    EXPECT_EQ(b.xinterval, NIETGEZET);
    EXPECT_EQ(b.yinterval, NIETGEZET);
    EXPECT_EQ(b.xbegin, 3);

    // Save never writes what Load would refuse.
    t_assen c;
    c.rastersoort = 12;
    c.xpimodus = 40;
    c.ypilabels = -3;
    c.asdikte = 0;
    // Save clamps these values itself: grid kind 12 is written as RASTER_LIJNEN, pi values as 0,
    // and thickness 0 as 1.
    c.Save(w);
    t_assen d;
    BinaryReader rd(w.data());
    ASSERT_TRUE(d.Load(rd, 30));
    EXPECT_EQ(d.rastersoort, RASTER_LIJNEN);
    EXPECT_EQ(d.xpimodus, 0);
    EXPECT_EQ(d.ypilabels, 0);
    EXPECT_EQ(d.asdikte, 1);
}

TEST_F(AssenRecord, UnitsAreCutToThirtyCharacters) {
    t_assen a;
    a.xeenheid = std::string(50, 'm');
    BinaryWriter w;
    a.Save(w);
    t_assen b;
    BinaryReader r(w.data());
    ASSERT_TRUE(b.Load(r, 30));
    // After Save and Load a 50-character unit comes back as its first 30 characters.
    EXPECT_EQ(b.xeenheid, std::string(30, 'm'));
}

} // namespace
} // namespace lumetra
