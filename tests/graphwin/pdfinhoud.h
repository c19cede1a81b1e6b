/*
 * The constructor loads the file, collects its streams (inflating Flate-compressed ones and
 * keeping unfiltered ones as they are), and then builds a glyph-code-to-character map from the
 * streams that hold a cmap. The streams must be read before the maps, because `leeskaarten` scans
 * `stromen_`. `mediabox` and `beeldnamen` search the raw bytes, while `beelden` and `tekst` walk
 * the collected streams. When the file cannot be opened everything stays empty: `geldig` is false
 * and every query returns nothing.
 */
#pragma once
// Reads back what a printed PDF page holds, enough to check a page made by
// Qt's PDF writer: the page size, where each image was drawn, and the text
// written with embedded fonts (decoded through their ToUnicode maps).
#include <QByteArray>
#include <QFile>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTransform>
#include <map>
#include <vector>

namespace lumetra::test {

class Pdfinhoud {
  public:
    explicit Pdfinhoud(const QString& pad) {
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly)) return;
        ruw_ = f.readAll();
        leesstromen();
        leeskaarten();
    }

    // Only the file header is checked.
    bool geldig() const { return ruw_.startsWith("%PDF-"); }

    // The first page's MediaBox in points; empty when there is none.
    QRectF mediabox() const {
        // Takes the first MediaBox in the file's byte order; its two corners give the rectangle,
        // so [0 0 595 842] becomes width 595 and height 842.
        static const QRegularExpression re(QStringLiteral(
            R"(/MediaBox\s*\[\s*([-0-9.]+)\s+([-0-9.]+)\s+([-0-9.]+)\s+([-0-9.]+)\s*\])"));
        const auto m = re.match(QString::fromLatin1(ruw_));
        if (!m.hasMatch()) return {};
        return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }

    // Where each image XObject was drawn: the unit square under the
    // transformation in force at its "Do", in points with y upwards.
    std::vector<QRectF> beelden() const {
        std::vector<QRectF> uit;
        const QStringList namen = beeldnamen();
        for (const QByteArray& s : stromen_) {
            QByteArray vorige;
            std::vector<QTransform> stapel;
            QTransform ctm;
            std::vector<double> getallen;
            // Tokens are split on whitespace. Numbers pile up as operands, and any other token
            // clears them, so `cm` sees exactly the numbers just before it and `vorige` holds the
            // name operand of `Do`.
            for (const QByteArray& t : s.simplified().split(' ')) {
                bool ok = false;
                const double v = t.toDouble(&ok);
                if (ok) {
                    getallen.push_back(v);
                    continue;
                }
                if (t == "q") {
                    stapel.push_back(ctm);
                } else if (t == "Q" && !stapel.empty()) {
                    ctm = stapel.back();
                    stapel.pop_back();
                } else if (t == "cm" && getallen.size() >= 6) {
                    const double* m = &getallen[getallen.size() - 6];
                    // PDF's `cm` premultiplies the current matrix, and QTransform's six arguments
                    // follow PDF's [a b c d e f] order. For example, "100 0 0 50 20 30 cm"
                    // followed by an image `Do` maps the unit square to a rectangle at (20,30)
                    // sized 100 by 50.
                    ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * ctm;
                } else if (t == "Do" && namen.contains(QString::fromLatin1(vorige))) {
                    uit.push_back(ctm.mapRect(QRectF(0, 0, 1, 1)));
                }
                vorige = t;
                getallen.clear();
            }
        }
        return uit;
    }

    // The text shown by "Tj" strings of glyph codes, decoded, in order.
    QString tekst() const {
        // Only hex strings placed directly before `Tj` are read; literal strings and `TJ` arrays
        // are not.
        static const QRegularExpression tj(QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*Tj)"));
        QString uit;
        for (const QByteArray& s : stromen_) {
            auto it = tj.globalMatch(QString::fromLatin1(s));
            while (it.hasNext()) {
                const QString hex = it.next().captured(1);
                // Each four hex digits make one two-byte code, so "<00030004>" yields codes 3 and
                // 4; leftover digits and codes with no map entry are dropped.
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
                    const auto c = kaart_.find(hex.mid(i, 4).toUInt(nullptr, 16));
                    if (c != kaart_.end()) uit += c->second;
                }
            }
        }
        return uit;
    }

  private:
    // The names under which images are listed as XObjects.
    QStringList beeldnamen() const {
        QStringList namen;
        // Matches "/ImN n 0 R" references anywhere in the file; the slash is put back so the name
        // equals the operand token before `Do`.
        static const QRegularExpression re(QStringLiteral(R"(/(Im\d+)\s+\d+\s+0\s+R)"));
        auto it = re.globalMatch(QString::fromLatin1(ruw_));
        while (it.hasNext())
            namen << QLatin1Char('/') + it.next().captured(1);
        return namen;
    }

    void leesstromen() {
        qsizetype van = 0;
        while ((van = ruw_.indexOf("stream", van)) >= 0) {
            // "stream" also occurs at the end of "endstream", so a match preceded by "end" is
            // skipped.
            if (van >= 3 && ruw_.mid(van - 3, 3) == "end") {
                van += 6;
                continue;
            }
            const qsizetype dict = ruw_.lastIndexOf("<<", van);
            // The line end right after the keyword, CRLF or LF, is not part of the data.
            qsizetype begin = van + 6;
            if (ruw_.mid(begin, 2) == "\r\n")
                begin += 2;
            else if (ruw_.mid(begin, 1) == "\n")
                begin += 1;
            const qsizetype eind = ruw_.indexOf("endstream", begin);
            if (eind < 0) break;
            const QByteArray inhoud = ruw_.mid(begin, eind - begin);
            if (dict >= 0 && ruw_.mid(dict, van - dict).contains("/FlateDecode")) {
                // qUncompress wants the expected size in front; it grows its
                // buffer when the guess is too small.
                QByteArray metlengte("\x00\x10\x00\x00", 4);
                metlengte += inhoud;
                stromen_.push_back(qUncompress(metlengte));
            } else if (!ruw_.mid(dict, van - dict).contains("/Filter")) {
                stromen_.push_back(inhoud);
            }
            // Searching resumes after the 9 characters of "endstream".
            van = eind + 9;
        }
    }

    // ToUnicode maps: "<a> <b> [<u> ...]", "<a> <b> <u>" and "<a> <u>".
    void leeskaarten() {
        // The three range forms need separate patterns. The bfchar sections are read apart from
        // bfrange, because `los` would also match the first two hex strings of a range line.
        static const QRegularExpression reeks(
            QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*\[([^\]]*)\])"));
        static const QRegularExpression bereik(
            QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)"));
        static const QRegularExpression los(
            QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)"));
        static const QRegularExpression hex(QStringLiteral(R"(<([0-9A-Fa-f]+)>)"));
        for (const QByteArray& s : stromen_) {
            if (!s.contains("begincmap")) continue;
            const QString t = QString::fromLatin1(s);
            // Gathers the text from each start marker up to its end marker, with the sections
            // joined by newlines.
            auto in = [&](const char* van, const char* tot) {
                QString uit;
                qsizetype a = 0;
                while ((a = t.indexOf(QLatin1String(van), a)) >= 0) {
                    const qsizetype b = t.indexOf(QLatin1String(tot), a);
                    uit += t.mid(a, b - a) + QLatin1Char('\n');
                    a = b;
                }
                return uit;
            };
            const QString bereiken = in("beginbfrange", "endbfrange");
            for (const QString& regel : bereiken.split(QLatin1Char('\n'))) {
                if (auto m = reeks.match(regel); m.hasMatch()) {
                    // In the array form, consecutive codes take each listed value in turn.
                    uint code = m.captured(1).toUInt(nullptr, 16);
                    auto it = hex.globalMatch(m.captured(3));
                    while (it.hasNext())
                        kaart_[code++] = QChar(it.next().captured(1).toUShort(nullptr, 16));
                } else if (auto m2 = bereik.match(regel); m2.hasMatch()) {
                    const uint a = m2.captured(1).toUInt(nullptr, 16);
                    const uint b = m2.captured(2).toUInt(nullptr, 16);
                    const ushort u = m2.captured(3).toUShort(nullptr, 16);
                    // In the plain range form, codes a..b map to u, u+1 and so on: <0003> <0005>
                    // <0041> maps 3, 4 and 5 to 0x41, 0x42 and 0x43. The 0x10000 limit caps the
                    // loop.
                    for (uint c = a; c <= b && c - a < 0x10000; ++c)
                        kaart_[c] = QChar(static_cast<ushort>(u + (c - a)));
                }
            }
            for (const QString& regel : in("beginbfchar", "endbfchar").split(QLatin1Char('\n')))
                if (auto m = los.match(regel); m.hasMatch())
                    kaart_[m.captured(1).toUInt(nullptr, 16)] =
                        QChar(m.captured(2).toUShort(nullptr, 16));
        }
    }

    QByteArray ruw_;
    std::vector<QByteArray> stromen_;
    // One map serves all fonts together; a later entry for the same code overwrites an earlier
    // one.
    std::map<uint, QChar> kaart_;
};

} // namespace lumetra::test
