#pragma once
// A graph window on an empty document with axes x and y, shown offscreen;
// every message box is answered "Ja" and its text kept, except the offer to
// save a changed document, which is declined. The user's own settings
// (recent files, the window's place) live in a folder of the test's own.
#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

#include "../support/qt_printers.h"
#include "engine/nametable.h"
#include "graphwin/ttekengrafiekform.h"
#include "platform/melding.h"
#include "plot/grfbestand.h"

namespace lumetra {

class Grafiekvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(instellingenmap.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, instellingenmap.path());
        profiel.assen.xaxis = "x";
        profiel.assen.yaxis = "y";
        AsInstellingen a;
        a.xaxis = "x";
        a.yaxis = "y";
        doc = std::make_unique<tfunctielijst>(a);
        Grafiekomgeving o;
        o.document = &doc;
        o.profiel = &profiel;
        venster = std::make_unique<Ttekengrafiekform>(o);
        venster->resize(900, 700);
        venster->dosettings();
        venster->prepareform();
        venster->show();
        QApplication::processEvents();
        zetMeldingHandler([this](const QString& t, int, Knoppen) {
            meldingen << t;
            return t == QLatin1String(WIJZIGINGEN_BEWAREN) ? MR_NEE : MR_JA;
        });
    }
    void TearDown() override {
        zetMeldingHandler({});
        venster.reset();
        doc.reset();
        naamtabel().verwijderGebruikersfuncties();
    }
    QImage beeld() const { return venster->tekenvlak()->beeld(); }

    QTemporaryDir instellingenmap;
    tinstelobject profiel;
    std::unique_ptr<tfunctielijst> doc;
    std::unique_ptr<Ttekengrafiekform> venster;
    QStringList meldingen;
};

} // namespace lumetra
