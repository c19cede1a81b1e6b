/*
 * Converts between the RTF reader's Rtfdocument and a QTextDocument in both directions. zetrtf
 * rebuilds the document paragraph by paragraph: each Rtfalinea becomes a block format and each
 * Rtfstuk becomes text with its own character format, with font and colour looked up in the
 * document's tables. rtfvan walks the blocks twice. It first numbers every font family and colour
 * in use, then writes the font and colour tables followed by one paragraph per block and one group
 * per fragment. Lengths pass through twipsnaarpixels and pixelsnaartwips.
 */
#include "platform/rtf.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

#include <map>

#include "platform/textcodec.h"

namespace lumetra {

namespace {

// RTF measures in twips (1/1440 inch); a text document in pixels at 96 dpi.
qreal twipsnaarpixels(int twips) {
    // 1440 twips per inch over 96 pixels per inch is 15 twips per pixel; e.g. 720 twips gives 48
    // px.
    return twips / 15.0;
}
int pixelsnaartwips(qreal px) {
    return qRound(px * 15.0);
}

QTextOption::TabType tabtype(Rtftabsoort s) {
    switch (s) {
    case Rtftabsoort::Midden: return QTextOption::CenterTab;
    case Rtftabsoort::Rechts: return QTextOption::RightTab;
    default: return QTextOption::LeftTab;
    }
}

Qt::Alignment uitlijning(Rtfuitlijning u) {
    switch (u) {
    case Rtfuitlijning::Midden: return Qt::AlignHCenter;
    case Rtfuitlijning::Rechts: return Qt::AlignRight;
    case Rtfuitlijning::Uitgevuld: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

} // namespace

void zetrtf(QTextDocument& doc, std::string_view rtf) {
    zetrtf(doc, leesrtf(rtf));
}

void zetrtf(QTextDocument& doc, const Rtfdocument& rtf) {
    doc.clear();
    QTextCursor c(&doc);
    bool eerste = true;
    for (const Rtfalinea& a : rtf.alineas) {
        QTextBlockFormat blok;
        QList<QTextOption::Tab> tabs;
        for (const Rtftab& t : a.tabs)
            tabs.append(QTextOption::Tab(twipsnaarpixels(t.twips), tabtype(t.soort)));
        blok.setTabPositions(tabs);
        blok.setAlignment(uitlijning(a.uitlijning));
        blok.setLeftMargin(twipsnaarpixels(a.inspringtwips));
        // A cleared document already holds one empty block, and the first paragraph takes it over
        // by setting its format. Each later paragraph inserts a new block, so N paragraphs give N
        // blocks.
        if (eerste)
            c.setBlockFormat(blok);
        else
            c.insertBlock(blok);
        eerste = false;
        for (const Rtfstuk& s : a.stukken) {
            QTextCharFormat f;
            f.setFontWeight(s.opmaak.vet ? QFont::Bold : QFont::Normal);
            f.setFontItalic(s.opmaak.cursief);
            f.setFontUnderline(s.opmaak.onderstreept);
            // Half-points to points: 24 gives 12.0.
            f.setFontPointSize(s.opmaak.halvepunten / 2.0);
            // Only an index inside the font table with a non-empty name sets a family; otherwise
            // the document's default font applies.
            if (s.opmaak.lettertype >= 0 &&
                static_cast<std::size_t>(s.opmaak.lettertype) < rtf.lettertypen.size() &&
                !rtf.lettertypen[s.opmaak.lettertype].empty())
                f.setFontFamilies({QString::fromStdString(rtf.lettertypen[s.opmaak.lettertype])});
            // Colour 0 is the table's default entry, so it leaves the foreground unset, as does
            // any index past the table.
            if (s.opmaak.kleur > 0 && static_cast<std::size_t>(s.opmaak.kleur) < rtf.kleuren.size())
                f.setForeground(QColor::fromRgb(rtf.kleuren[s.opmaak.kleur]));
            c.insertText(QString::fromStdString(s.tekst), f);
        }
    }
}

std::string rtfvan(const QTextDocument& doc) {
    // The tables first: every font family and colour the text uses.
    std::map<QString, int> lettertypen;
    std::map<QRgb, int> kleuren;
    const QString standaard = doc.defaultFont().family();
    // The default family takes number 0, matching \deff0 in the header; a fragment with no family
    // of its own also maps to it.
    lettertypen.emplace(standaard, 0);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList fam = f.fontFamilies().toStringList();
            const QString familie = fam.isEmpty() ? standaard : fam.first();
            // emplace keeps an existing entry, so each family is numbered by the table size when
            // it first appears: 0, 1, 2 and so on.
            lettertypen.emplace(familie, static_cast<int>(lettertypen.size()));
            // Only fragments with an explicit foreground get a colour. Numbers start at 1 because
            // entry 0 of the written table is the empty default. The mask drops the alpha byte, so
            // colours differing only in alpha share one entry.
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                kleuren.emplace(f.foreground().color().rgb() & 0xFFFFFF,
                                static_cast<int>(kleuren.size()) + 1);
        }
    auto escape = [](const QString& tekst) {
        std::string uit;
        for (const QChar ch : tekst) {
            const char16_t u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                uit += '\\';
                uit += static_cast<char>(u);
            } else if (u == '\t') {
                uit += "\\tab ";
            } else if (u == 0x2028 || u == QChar::LineSeparator) {
                uit += "\\line ";
            } else if (u >= 32 && u < 128) {
                uit += static_cast<char>(u);
            } else {
                const std::string cp = toCp1252(QString(ch));
                if (cp.size() == 1 && cp[0] != '?') {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned char>(cp[0]));
                    uit += buf;
                } else if (u >= 32) {
                    uit += "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?";
                }
            }
        }
        return uit;
    };
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    std::vector<std::pair<int, QString>> volgorde;
    for (const auto& [naam, n] : lettertypen)
        volgorde.emplace_back(n, naam);
    // The maps are ordered by name or colour value; sorting by number writes the table entries in
    // the order the \f and \cf numbers refer to.
    std::sort(volgorde.begin(), volgorde.end());
    for (const auto& [n, naam] : volgorde)
        r += "{\\f" + std::to_string(n) + " " + escape(naam) + ";}";
    r += "}\r\n{\\colortbl;";
    std::vector<std::pair<int, QRgb>> kleurvolgorde;
    for (const auto& [rgb, n] : kleuren)
        kleurvolgorde.emplace_back(n, rgb);
    std::sort(kleurvolgorde.begin(), kleurvolgorde.end());
    for (const auto& [n, rgb] : kleurvolgorde)
        r += "\\red" + std::to_string(qRed(rgb)) + "\\green" + std::to_string(qGreen(rgb)) +
             "\\blue" + std::to_string(qBlue(rgb)) + ";";
    r += "}\r\n";
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        r += "\\pard";
        // Left alignment writes nothing, since \pard already resets to left.
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            r += "\\qc";
        else if (a & Qt::AlignRight)
            r += "\\qr";
        else if (a & Qt::AlignJustify)
            r += "\\qj";
        // E.g. a 48 px margin is written as \li720.
        if (bf.leftMargin() > 0) r += "\\li" + std::to_string(pixelsnaartwips(bf.leftMargin()));
        for (const QTextOption::Tab& t : bf.tabPositions()) {
            // The type word comes before its \tx, because the reader applies a type word to the
            // next \tx only.
            if (t.type == QTextOption::RightTab) r += "\\tqr";
            if (t.type == QTextOption::CenterTab) r += "\\tqc";
            r += "\\tx" + std::to_string(pixelsnaartwips(t.position));
        }
        r += " ";
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            const QStringList fam = f.fontFamilies().toStringList();
            const QString familie = fam.isEmpty() ? standaard : fam.first();
            // A fragment without its own size uses the default font's size.
            const qreal punten =
                f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
            r += "{\\plain\\f" + std::to_string(lettertypen[familie]) + "\\fs" +
                 std::to_string(qMax(2, qRound(punten * 2)));
            if (f.fontWeight() >= QFont::Bold) r += "\\b";
            if (f.fontItalic()) r += "\\i";
            if (f.fontUnderline()) r += "\\ul";
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                r += "\\cf" + std::to_string(kleuren[f.foreground().color().rgb() & 0xFFFFFF]);
            r += " " + escape(frag.text()) + "}";
        }
        // \par separates blocks rather than ending each one. The reader starts with one paragraph
        // and adds one per \par, so N blocks read back as N paragraphs.
        if (b.next().isValid()) r += "\\par\r\n";
    }
    r += "}\r\n";
    return r;
}

} // namespace lumetra
