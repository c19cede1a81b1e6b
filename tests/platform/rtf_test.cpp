/*
 * Tests zetrtf, which fills a QTextDocument from RTF text, and rtfvan, which writes a document out
 * as RTF. The first test reads hand-written RTF and checks paragraphs, tab stops, bold, alignment,
 * italics and size. The second builds a formatted document, writes it, reads it back through
 * zetrtf, and expects text and formatting to survive the round trip.
 */
#include "platform/rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace lumetra {
namespace {

TEST(Rtf, ShownInADocumentWithItsFormatting) {
    QTextDocument doc;
    zetrtf(doc, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\tqr\\tx1420 a\\tab{\\b vet}\\par "
                "\\pard\\qr{\\fs40\\i groot}}");
    ASSERT_EQ(doc.blockCount(), 2);
    const QTextBlock eerste = doc.begin();
    EXPECT_EQ(eerste.text(), QStringLiteral("a\tvet"));
    ASSERT_EQ(eerste.blockFormat().tabPositions().size(), 1);
    EXPECT_EQ(eerste.blockFormat().tabPositions()[0].type, QTextOption::RightTab);
    // RTF tab positions are in twips and become twips divided by 15, i.e. pixels at 96 per inch:
    // 1420 gives about 94.67.
    EXPECT_NEAR(eerste.blockFormat().tabPositions()[0].position, 1420 / 15.0, 1e-9);
    QTextCursor c(&doc);
    c.setPosition(3);
    // charFormat reports the character left of the cursor, so at position 4 it reads the e of vet.
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    const QTextBlock tweede = eerste.next();
    EXPECT_EQ(tweede.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QTextCursor g(tweede);
    // Moves past the block start so charFormat reads the g of groot.
    g.movePosition(QTextCursor::NextCharacter);
    EXPECT_TRUE(g.charFormat().fontItalic());
    // \fs40 counts half-points, so the size is 20 points.
    EXPECT_EQ(g.charFormat().fontPointSize(), 20);
}

TEST(Rtf, WrittenAndReadBackUnchanged) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontPointSize(14);
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(200, 10, 20));
    // Braces, a backslash and characters outside ASCII all have to be escaped on the way out.
    c.insertText(QStringLiteral("Kop {x} \\ é € π"), f);
    QTextBlockFormat b;
    b.setTabPositions({QTextOption::Tab(100, QTextOption::RightTab)});
    b.setAlignment(Qt::AlignHCenter);
    c.insertBlock(b);
    QTextCharFormat g;
    g.setFontItalic(true);
    g.setFontUnderline(true);
    c.insertText(QStringLiteral("a\tb"), g);

    const std::string rtf = rtfvan(doc);
    // é, € and π must be written as RTF escapes for the output to stay within 7 bits.
    for (unsigned char ch : rtf)
        EXPECT_LT(ch, 128u); // plain ASCII, whatever the text
    QTextDocument terug;
    zetrtf(terug, rtf);
    ASSERT_EQ(terug.blockCount(), 2);
    EXPECT_EQ(terug.begin().text(), QStringLiteral("Kop {x} \\ é € π"));
    QTextCursor k(terug.begin());
    k.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(k.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(k.charFormat().fontPointSize(), 14);
    EXPECT_EQ(k.charFormat().foreground().color(), QColor(200, 10, 20));
    const QTextBlock tweede = terug.begin().next();
    EXPECT_EQ(tweede.text(), QStringLiteral("a\tb"));
    EXPECT_EQ(tweede.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    ASSERT_EQ(tweede.blockFormat().tabPositions().size(), 1);
    EXPECT_EQ(tweede.blockFormat().tabPositions()[0].type, QTextOption::RightTab);
    EXPECT_NEAR(tweede.blockFormat().tabPositions()[0].position, 100, 0.1);
    QTextCursor t(tweede);
    t.movePosition(QTextCursor::NextCharacter);
    EXPECT_TRUE(t.charFormat().fontItalic());
    EXPECT_TRUE(t.charFormat().fontUnderline());
}

} // namespace
} // namespace lumetra
