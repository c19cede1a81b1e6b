// The check of a dialog's number boxes: one warning, for the first box in
// the given order that holds no number, and the caret put there.
#include "graphwin/getalvakken.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include "asdialogen_test_util.h"
#include "shell/venster_test_util.h"

namespace lumetra {
namespace {

TEST(Getalvakken, DeEersteOngeldigeKrijgtDeMeldingEnDeFocus) {
    struct Geval {
        const char* teksten[3];
        int fout; // -1: all valid
    };
    const Geval gevallen[] = {
        {{"1", "2", "3"}, -1},
        {{"1", "1/0", "abc"}, 1}, // the later bad box waits its turn
        {{"1", "2", "abc"}, 2},
        {{"abc", "2", "3"}, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.teksten[0]) + " " + g.teksten[1] + " " + g.teksten[2]);
        QWidget venster;
        auto* rij = new QVBoxLayout(&venster);
        tnumberedit* vak[3];
        for (int i = 0; i < 3; ++i) {
            vak[i] = new tnumberedit(&venster);
            rij->addWidget(vak[i]);
            vak[i]->zetinvoer(QString::fromLatin1(g.teksten[i]));
        }
        venster.show();
        vak[0]->setFocus();
        test::Antwoorden antwoorden;
        const bool correct = getalvakkencorrect(
            {{vak[0], "Eerste niet correct"}, {vak[1], "Tweede"}, {vak[2], "Derde"}});
        EXPECT_EQ(correct, g.fout < 0);
        if (g.fout < 0) {
            EXPECT_TRUE(antwoorden.meldingen.empty());
            continue;
        }
        const char* const teksten[] = {"Eerste niet correct", "Tweede", "Derde"};
        ASSERT_EQ(antwoorden.meldingen.size(), 1u);
        EXPECT_EQ(antwoorden.meldingen[0].tekst, teksten[g.fout]);
        EXPECT_EQ(antwoorden.meldingen[0].soort, MELDING_WAARSCHUWING);
        EXPECT_EQ(venster.focusWidget(), vak[g.fout]);
    }
}

} // namespace
} // namespace lumetra
