/*
 * Dialog for the x, y and t ranges of the systems module. Six number boxes are filled from the
 * document's texts, or from its values where no text was kept. accept checks every box and each
 * pair's width. neemover, called only after OK, writes the trimmed texts and the values back in
 * the same order: x from, x to, y from, y to, t from, t to.
 */
#include "modules/diffeq/taslindvform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/tnumberedit.h"
#include "graphwin/dialoogknoppen.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

// Ends closer than this leave no range to draw.
constexpr extended KLEINSTE_BEREIK = 1e-10L;

} // namespace

Taslindvform::Taslindvform(const tlindvobject& doc, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Simultane d.v."));
    auto* rooster = new QGridLayout;
    const char* rijen[] = {"x-as van", "y-as van", "t-as van"};
    const std::string* teksten[] = {&doc.assen.xmintekst, &doc.assen.xmaxtekst,
                                    &doc.assen.ymintekst, &doc.assen.ymaxtekst,
                                    &doc.tmintekst,       &doc.tmaxtekst};
    const extended waarden[] = {doc.assen.xmin, doc.assen.xmax, doc.assen.ymin,
                                doc.assen.ymax, doc.tmin,       doc.tmax};
    for (int i = 0; i < 6; ++i) {
        auto* vak = new tnumberedit(this);
        vak->setObjectName(QStringLiteral("vak%1").arg(i));
        vak->setTospin(false);
        // An empty stored text means nothing was typed, so the number is shown in the box instead.
        if (teksten[i]->empty())
            vak->zetwaarde(waarden[i]);
        else
            vak->zetinvoer(fromCp1252(*teksten[i]));
        vakken_[std::size_t(i)] = vak;
        // Even i is the "from" box of row i/2, with its label and "tot" beside it; odd i is the
        // "to" box in column 3. For example, i = 3 is "y to" on row 1, column 3.
        if (i % 2 == 0) {
            rooster->addWidget(new QLabel(QString::fromLatin1(rijen[i / 2])), i / 2, 0);
            rooster->addWidget(vak, i / 2, 1);
            rooster->addWidget(new QLabel(QStringLiteral("tot")), i / 2, 2);
        } else {
            rooster->addWidget(vak, i / 2, 3);
        }
    }
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    okannuleren(this, knoppen);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(rooster);
    hoofd->addLayout(knoppen);
}

void Taslindvform::accept() {
    // Every box must hold a correct, non-empty number before any pair is compared.
    for (tnumberedit* vak : vakken_)
        if (!vak->correct() || vak->leeginvoer()) {
            melding(QStringLiteral("Geen correct voorschrift"), MELDING_WAARSCHUWING);
            vak->setFocus();
            return;
        }
    for (int i = 0; i < 6; i += 2) {
        tnumberedit* van = vakken_[std::size_t(i)];
        // Each "to" must exceed its "from" by at least KLEINSTE_BEREIK, so 0 to 1e-11 is refused.
        // i == 2 is the y pair and gets the range message; the x and t pairs get the domain
        // message.
        if (vakken_[std::size_t(i) + 1]->value() < van->value() + KLEINSTE_BEREIK) {
            melding(i == 2 ? QStringLiteral("Kies onderkant bereik<bovenkant")
                           : QStringLiteral("Kies linkerkant domein < rechterkant"),
                    MELDING_WAARSCHUWING);
            van->setFocus();
            return;
        }
    }
    QDialog::accept();
}

void Taslindvform::neemover(tlindvobject& doc) const {
    std::string* teksten[] = {&doc.assen.xmintekst, &doc.assen.xmaxtekst, &doc.assen.ymintekst,
                              &doc.assen.ymaxtekst, &doc.tmintekst,       &doc.tmaxtekst};
    extended* waarden[] = {&doc.assen.xmin, &doc.assen.xmax, &doc.assen.ymin,
                           &doc.assen.ymax, &doc.tmin,       &doc.tmax};
    for (std::size_t i = 0; i < 6; ++i) {
        *teksten[i] = toCp1252(vakken_[i]->text().trimmed());
        *waarden[i] = vakken_[i]->value();
    }
}

} // namespace lumetra
