// The formula-search game driven offscreen: the category box, a right and a
// wrong attempt with their status and controls, the last allowed wrong
// attempt, "Volgende" refused, a list file that is no ".SRC", closing with
// a task open, the mode "Elkaar formules opgeven", and the shipped list
// played task by task, each hidden graph drawn in green inside the picture.
#include "modules/zoeken/tzoekform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "graphwin/tstartwaardenform.h"
#include "modules/frame/modulebeeld.h"
#include "modules/zoeken/tdefform4.h"
#include "modules/zoeken/zoekbestanden.h"
#include "modules/zoeken/zoeklijstbron.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/modaalscript.h"
#include "support/timers.h"

using namespace lumetra;

namespace {

// A source that does not parse fails the test with its error, but a list is still returned.
std::unique_ptr<tzoeklijst> lijstuit(const char* bron) {
    Bronresultaat b = leesbron(bron);
    EXPECT_TRUE(b.ok()) << b.fout;
    return std::make_unique<tzoeklijst>(std::move(b.lijst));
}

// Leeg has no functions. The game tests expect only Lijnen and Parabolen in its box.
const char* const KLEIN = "[Lijnen]\n"
                          "y = 2x + 1 | -5 5 -6 6\n"
                          "y = -x | -5 5 -5 5\n"
                          "[Leeg]\n"
                          "[Parabolen]\n"
                          "y = x^2 | -4 4 -1 10\n";

// Every message box answered, and its text kept.
struct Meldingen {
    Meldingen() {
        zetMeldingHandler([this](const QString& t, int, Knoppen) {
            teksten << t;
            return antwoord;
        });
    }
    ~Meldingen() { zetMeldingHandler({}); }
    QStringList teksten;
    int antwoord = MR_JA;
};

struct Spel {
    // The path is not opened; the tests only see its file name in the window title.
    explicit Spel(const char* bron = KLEIN) : lijst(lijstuit(bron)) {
        venster = std::make_unique<TZoekform>(lijst, pad, profiel);
        venster->prepareform();
        venster->resize(1000, 700);
        // Shown as a test's window rather than the module's modal one, so
        // that the dialog script meets only the dialogs the game opens.
        venster->setWindowModality(Qt::NonModal);
        venster->show();
    }
    // Only the right side is typed: "2x" appears later as "y = 2x".
    void poging(const char* tekst) {
        Tformule* f = venster->formule();
        f->typtekst(tekst);
        f->repaint(); // the check runs at every paint
        venster->plot();
    }
    tinstelobject profiel;
    std::unique_ptr<tzoeklijst> lijst;
    QString pad = QStringLiteral("/map/klein.src");
    std::unique_ptr<TZoekform> venster;
};

TEST(TZoekform, AlleenRubriekenMetFunctiesMetEenSpatieErvoor) {
    Spel s;
    QComboBox* box = s.venster->rubriekbox();
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral(" Lijnen"));
    EXPECT_EQ(box->itemText(1), QStringLiteral(" Parabolen"));
    // The label shows the number of tasks after two spaces, and the task box allows up to that
    // number.
    EXPECT_EQ(s.venster->vanlabel()->text(), QStringLiteral("van  2"));
    EXPECT_EQ(s.venster->taakbox()->maximum(), 2);
    box->setCurrentIndex(1);
    // rubriek is the 1-based place in the box, so Parabolen, the third category of the list, is 2.
    EXPECT_EQ(s.venster->rubriek(), 2);
    EXPECT_EQ(s.venster->vanlabel()->text(), QStringLiteral("van  1"));
    EXPECT_EQ(s.venster->windowTitle(), QStringLiteral("Voorschriften zoeken  klein.src"));
}

TEST(TZoekform, EenGoedePogingToontGoedEnSluitDeFormule) {
    Spel s;
    // The first task of Lijnen is y = 2x + 1. While searching, the status box is pale yellow.
    ASSERT_TRUE(s.venster->start());
    EXPECT_TRUE(s.venster->formule()->isEnabled());
    EXPECT_EQ(s.venster->statusvak()->status(), Zoekstatus::Zoeken);
    EXPECT_EQ(s.venster->statusvak()->kleur(), QColor(255, 255, 192));
    // "1+2x" equals 2x + 1 at every x, so it is right. The status turns green, and the formula and
    // the "Nieuwe Poging" button are switched off. The task is marked done, and a score row shows
    // 1 in a green cell.
    s.poging("1+2x");
    EXPECT_EQ(s.venster->statusvak()->tekst(), QStringLiteral("Goed!!!"));
    EXPECT_EQ(s.venster->statusvak()->kleur(), QColor(0, 255, 0));
    EXPECT_FALSE(s.venster->formule()->isEnabled());
    EXPECT_FALSE(s.venster->knop(QStringLiteral("Nieuwe Poging"))->isEnabled());
    EXPECT_TRUE(s.venster->knop(QStringLiteral("Volgende"))->isEnabled());
    EXPECT_TRUE(s.lijst->rubrieken[0].functies[0].gedaan);
    ASSERT_EQ(s.venster->scores()->rowCount(), 1);
    EXPECT_EQ(s.venster->scores()->item(0, 0)->text(), QStringLiteral("Lijnen"));
    EXPECT_EQ(s.venster->scores()->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(s.venster->scores()->item(0, 2)->background().color(), QColor(0, 160, 0));
    // The attempt is drawn in maroon over the hidden graph.
    const QImage beeld = s.venster->beeld()->achtergrond();
    int bruin = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (QColor(beeld.pixel(x, y)) == QColor(128, 0, 0)) ++bruin;
    EXPECT_GT(bruin, 0);
}

TEST(TZoekform, EenFoutePogingToontFoutEnMagOpnieuw) {
    Spel s;
    ASSERT_TRUE(s.venster->start());
    // 2x differs from 2x + 1 by 1 everywhere, so it is wrong. The plot button stays off until
    // "Nieuwe Poging" is pressed.
    s.poging("2x");
    EXPECT_EQ(s.venster->statusvak()->tekst(), QStringLiteral("Fout!!!"));
    EXPECT_EQ(s.venster->statusvak()->kleur(), QColor(255, 0, 0));
    EXPECT_FALSE(s.venster->plotknop()->isEnabled());
    EXPECT_TRUE(s.venster->knop(QStringLiteral("Nieuwe Poging"))->isEnabled());
    EXPECT_EQ(s.venster->scores()->item(0, 2)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(s.venster->pogingenlijst()->count(), 1);
    // The attempt stands in the list drawn, as it was typed; its text is the
    // tooltip.
    const QListWidgetItem* poging = s.venster->pogingenlijst()->item(0);
    EXPECT_FALSE(poging->icon().isNull());
    EXPECT_TRUE(poging->text().isEmpty());
    EXPECT_EQ(poging->toolTip(), QStringLiteral("y = 2x"));
    s.venster->nieuwepoging();
    EXPECT_EQ(s.venster->statusvak()->status(), Zoekstatus::Zoeken);
    EXPECT_TRUE(s.venster->knop(QStringLiteral("Wis pogingen"))->isEnabled());
    // The text bounces inside its box.
    Zoekstatusvak* vak = s.venster->statusvak();
    vak->zetstatus(Zoekstatus::Fout);
    const QPoint voor = vak->plek();
    ASSERT_TRUE(test::vuur(vak->timer()));
    EXPECT_EQ(vak->plek(), voor + QPoint(2, 1));
    for (int i = 0; i < 500; ++i)
        test::vuur(vak->timer());
    EXPECT_GE(vak->plek().x(), 0);
    EXPECT_LE(vak->plek().x(), vak->width());
}

TEST(TZoekform, DeDertigsteFouteGedaanDanGevraagd) {
    Meldingen m;
    Spel s;
    // The limit is set after the game is built but before start, and the test relies on start
    // taking it.
    s.profiel.aantalpogingen = 30;
    ASSERT_TRUE(s.venster->start());
    // "x" is wrong for 2x + 1. Each round asks for a new attempt and wipes the formula before
    // typing, so the attempts do not run together.
    for (int i = 1; i <= 30; ++i) {
        ASSERT_FALSE(s.lijst->rubrieken[0].functies[0].gedaan) << i;
        s.venster->nieuwepoging();
        s.venster->formule()->opdracht(OPD_WISSEN);
        s.poging("x");
    }
    EXPECT_TRUE(s.lijst->rubrieken[0].functies[0].gedaan);
    EXPECT_FALSE(s.venster->knop(QStringLiteral("Nieuwe Poging"))->isEnabled());
    // Given up, the task is skipped; the next one is chosen.
    s.venster->volgende();
    ASSERT_EQ(m.teksten.size(), 1);
    EXPECT_EQ(m.teksten[0], QStringLiteral("Oplossing niet gevonden. Wil je een nieuwe opgave?"));
    EXPECT_EQ(s.venster->taak(), 2);
    EXPECT_EQ(s.venster->gedaanlabel()->text(), QString());
    s.venster->taakbox()->setValue(1);
    EXPECT_EQ(s.venster->gedaanlabel()->text(), QStringLiteral("Dit voorschrift is al gedaan"));
    // Starting a task that is already done asks whether to go on. No refuses, and yes starts it.
    // The two lines of the question are joined by "\r".
    m.antwoord = MR_NEE;
    EXPECT_FALSE(s.venster->start());
    EXPECT_EQ(m.teksten.last(), QStringLiteral("Dit voorschrift is al gedaan\rToch doorgaan"));
    m.antwoord = MR_JA;
    EXPECT_TRUE(s.venster->start());
}

TEST(TZoekform, VolgendeMetNeeLaatDeOpgaveOpen) {
    Meldingen m;
    Spel s;
    ASSERT_TRUE(s.venster->start());
    s.poging("x");
    // With one wrong attempt, No and Cancel to volgende both keep the task, its single score row
    // and the task number.
    for (int antwoord : {MR_NEE, MR_ANNULEER}) {
        m.antwoord = antwoord;
        s.venster->volgende();
        EXPECT_NE(s.venster->opgave(), nullptr);
        EXPECT_EQ(s.venster->scores()->rowCount(), 1);
        EXPECT_EQ(s.venster->taak(), 1);
    }
    m.antwoord = MR_JA;
    // Yes ends the task, adds an "Overslaan" score row and switches the formula off.
    s.venster->volgende();
    EXPECT_EQ(s.venster->opgave(), nullptr);
    ASSERT_EQ(s.venster->scores()->rowCount(), 2);
    EXPECT_EQ(s.venster->scores()->item(1, 0)->text(), QStringLiteral("Overslaan"));
    EXPECT_FALSE(s.venster->formule()->isEnabled());
}

TEST(TZoekform, HoofdmenuMetEenOpenOpgave) {
    Meldingen m;
    Spel s;
    ASSERT_TRUE(s.venster->start());
    // Closing with a task open asks first. Cancel keeps the window and the task. Yes ends the task
    // but keeps the window. The third close, with no task open, closes without a question.
    m.antwoord = MR_ANNULEER;
    s.venster->close();
    EXPECT_TRUE(s.venster->isVisible());
    EXPECT_EQ(m.teksten.last(), QStringLiteral("Wil je een nieuwe opgave?"));
    m.antwoord = MR_JA; // a new task: the window stays
    s.venster->close();
    EXPECT_TRUE(s.venster->isVisible());
    EXPECT_EQ(s.venster->opgave(), nullptr);
    s.venster->close();
    EXPECT_FALSE(s.venster->isVisible());
}

TEST(TZoekform, EenNaamZonderSrcGeeftEenLegeLijst) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("oud.srh"));
    tzoeklijst vol = *lijstuit(KLEIN);
    ASSERT_TRUE(bewaarzoeklijst(vol, pad).isEmpty());
    Spel s;
    // A list saved under ".srh" opens without error but empty. The box has no categories, so start
    // fails.
    ASSERT_TRUE(s.venster->openbestand(pad));
    EXPECT_EQ(s.lijst->rubrieken.size(), 0u);
    EXPECT_EQ(s.venster->rubriekbox()->count(), 0);
    EXPECT_FALSE(s.venster->start());
    // A damaged ".SRC" is refused with a message and the list stays.
    Meldingen m;
    const QString kapot = map.filePath(QStringLiteral("kapot.SRC"));
    ASSERT_TRUE(bewaarzoeklijst(vol, kapot).isEmpty());
    QFile f(kapot);
    // Cutting the saved file to 20 bytes damages it. The small list is loaded again first, so that
    // keeping it can be checked.
    ASSERT_TRUE(f.resize(20));
    s.lijst = lijstuit(KLEIN);
    s.venster->prepareform();
    EXPECT_FALSE(s.venster->openbestand(kapot));
    ASSERT_EQ(m.teksten.size(), 1);
    EXPECT_TRUE(m.teksten[0].startsWith(QStringLiteral("Dit bestand is geen lijst")));
    EXPECT_EQ(s.venster->rubriekbox()->count(), 2);
}

TEST(TZoekform, ElkaarFormulesOpgeven) {
    Spel s;
    test::Modaalscript script;
    script.dan<Tdefform4>([](Tdefform4* d) {
        EXPECT_EQ(d->windowTitle(),
                  QStringLiteral("Voorschrift opgeven die een ander moet zoeken"));
        d->formule()->opdracht(OPD_WISSEN);
        d->formule()->typtekst("y = 3");
        d->formule()->repaint();
        d->okclick();
    });
    // Checking the mode button opens the dialog at once. "y = 3" becomes the hidden task, typing
    // "3" solves it, and the score row carries the mode's name.
    s.venster->knop(QStringLiteral("Elkaar formules opgeven"))->setChecked(true);
    // Each script error is reported as its own failure.
    for (const std::string& f : script.fouten)
        ADD_FAILURE() << f;
    ASSERT_NE(s.venster->opgave(), nullptr);
    s.poging("3");
    EXPECT_EQ(s.venster->statusvak()->status(), Zoekstatus::Goed);
    EXPECT_EQ(s.venster->scores()->item(0, 0)->text(),
              QStringLiteral("Elkaar voorschriften opgeven"));
    EXPECT_EQ(s.venster->scores()->item(0, 1)->text(), QStringLiteral("1"));
}

TEST(TZoekform, DeTabelVolgtDeVerborgenFunctie) {
    Spel s;
    ASSERT_TRUE(s.venster->start());
    QTableWidget* t = s.venster->tabel();
    const extended x0 = s.venster->tabelstap().x0;
    // Rows start at x0 with step 1, and each shows x and the hidden 2x + 1 with two decimals.
    EXPECT_DOUBLE_EQ(double(s.venster->tabelstap().h), 1.0);
    EXPECT_EQ(t->item(0, 0)->text(), QString::asprintf("%.2f", double(x0)));
    EXPECT_EQ(t->item(0, 1)->text(), QString::asprintf("%.2f", double(2 * x0 + 1)));
    // With step 1, schuiftabel(5) moves x0 by 5.
    s.venster->schuiftabel(5);
    EXPECT_DOUBLE_EQ(double(s.venster->tabelstap().x0), double(x0 + 5));
    // Clicking here sets the step to 0.1, and the x still shows one decimal point.
    // tabeloorspronkelijk then restores the first x0.
    s.venster->tabelklik(2, false);
    EXPECT_NEAR(double(s.venster->tabelstap().h), 0.1, 1e-12);
    EXPECT_EQ(t->item(0, 0)->text().count(QLatin1Char('.')), 1);
    s.venster->tabeloorspronkelijk();
    EXPECT_DOUBLE_EQ(double(s.venster->tabelstap().x0), double(x0));

    // x10 and :10 keep the current row's x where it is.
    t->setCurrentCell(3, 0);
    const QString rij3 = t->item(3, 0)->text();
    s.venster->findChild<QToolButton*>(QStringLiteral("Stap maal 10"))->click();
    EXPECT_DOUBLE_EQ(double(s.venster->tabelstap().h), 10.0);
    EXPECT_EQ(t->item(3, 0)->text(), rij3);
    s.venster->findChild<QToolButton*>(QStringLiteral("Stap gedeeld door 10"))->click();
    // Two divisions take the step from 10 to 1 and then to 0.1.
    s.venster->findChild<QToolButton*>(QStringLiteral("Stap gedeeld door 10"))->click();
    EXPECT_NEAR(double(s.venster->tabelstap().h), 0.1, 1e-15);
    EXPECT_EQ(t->item(3, 0)->text(), rij3);

    // "Startwaarden" sets the first x and the step, and many decimals.
    test::Modaalscript script;
    // The game window is handed to negeer before the script's one step, which answers the
    // Startwaarden dialog.
    script.negeer(s.venster.get());
    script.dan<Tstartwaardenform>([](Tstartwaardenform* d) {
        d->findChild<tnumberedit*>(QStringLiteral("begin"))->zetinvoer(QStringLiteral("-2"));
        d->findChild<tnumberedit*>(QStringLiteral("stap"))->zetinvoer(QStringLiteral("0.5"));
        d->findChild<QCheckBox*>(QStringLiteral("veeldecimalen"))->setChecked(true);
        d->accept();
    });
    s.venster->findChild<QToolButton*>(QStringLiteral("Startwaarden"))->click();
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_DOUBLE_EQ(double(s.venster->tabelstap().x0), -2.0);
    EXPECT_DOUBLE_EQ(double(s.venster->tabelstap().h), 0.5);
    // Row 1 is -2 + 0.5, which is -1.5, shown with five decimals once many decimals are on.
    EXPECT_EQ(t->item(1, 0)->text(), QStringLiteral("-1.50000"));
}

// The right sides of the shipped list's formulas as its source writes them,
// category by category.
std::vector<std::vector<std::string>> bronformules() {
    // formule.txt is read from the folder given by ZOEK_BRONMAP.
    QFile f(QStringLiteral(ZOEK_BRONMAP "/formule.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<std::vector<std::string>> uit;
    for (const QByteArray& regel : f.readAll().split('\n')) {
        // A "[" line opens a new category. Other lines keep the trimmed text between the first '='
        // and the first '|', so "y = 2x + 1 | -5 5 -6 6" gives "2x + 1". Comment lines, lines
        // lacking either sign and lines before the first category are skipped.
        if (regel.startsWith('[')) uit.emplace_back();
        const int streep = regel.indexOf('|'), is = regel.indexOf('=');
        if (regel.startsWith('#') || streep < 0 || is < 0 || uit.empty()) continue;
        uit.back().push_back(regel.mid(is + 1, streep - is - 1).trimmed().toStdString());
    }
    return uit;
}

// The shipped list: every category in the game, every task drawn in green
// inside the picture, and its own formula, typed, found right.
TEST(TZoekform, DeIngebouwdeLijstIsSpeelbaar) {
    // No message may appear in the whole run; all texts are joined in the final check.
    Meldingen m;
    Zoeklijstgeladen g = laadzoeklijst(QStringLiteral(ZOEK_BRONMAP "/formule.src"));
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    const auto formules = bronformules();
    tinstelobject profiel;
    QString pad = QStringLiteral(ZOEK_BRONMAP "/formule.src");
    // Text and loaded list must have as many categories as the box shows, so none of the shipped
    // categories may be empty.
    ASSERT_EQ(formules.size(), g.lijst->rubrieken.size());
    TZoekform venster(g.lijst, pad, profiel);
    venster.prepareform();
    venster.resize(1000, 700);
    venster.show();
    ASSERT_EQ(std::size_t(venster.rubriekbox()->count()), formules.size());
    for (int r = 0; r < venster.rubriekbox()->count(); ++r) {
        venster.rubriekbox()->setCurrentIndex(r);
        const auto& rubriek = formules[std::size_t(r)];
        ASSERT_EQ(venster.taakbox()->maximum(), int(rubriek.size()));
        for (int t = 1; t <= venster.taakbox()->maximum(); ++t) {
            venster.taakbox()->setValue(t);
            ASSERT_TRUE(venster.start());
            const std::string& tekst = rubriek[std::size_t(t - 1)];
            const QImage beeld = venster.beeld()->achtergrond();
            int groen = 0;
            // The one-pixel edge is left out of the count. More than 100 dark-green pixels show
            // that the hidden graph was drawn inside the picture.
            for (int y = 1; y < beeld.height() - 1; ++y)
                for (int x = 1; x < beeld.width() - 1; ++x)
                    if (QColor(beeld.pixel(x, y)) == QColor(0, 128, 0)) ++groen;
            EXPECT_GT(groen, 100) << tekst;
            // The source's own right side must be judged right. volgende after a solved task moves
            // on, and it must ask nothing, as the final check requires.
            venster.formule()->typtekst(tekst);
            venster.formule()->repaint();
            venster.plot();
            EXPECT_EQ(venster.statusvak()->status(), Zoekstatus::Goed) << tekst;
            venster.volgende();
        }
    }
    EXPECT_TRUE(m.teksten.isEmpty()) << m.teksten.join(QLatin1Char('|')).toStdString();
}

} // namespace
