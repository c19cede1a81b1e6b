#pragma once
// A graph window on an empty document with axes x and y, shown offscreen;
// every message box is answered "Ja" and its text kept.
#include <QApplication>
#include <QStringList>

#include <gtest/gtest.h>
#include <memory>

#include "../support/qt_printers.h"
#include "engine/nametable.h"
#include "graphwin/ttekengrafiekform.h"
#include "platform/melding.h"

namespace lumetra {

class Grafiekvenster : public ::testing::Test {
  protected:
    void SetUp() override {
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
            return MR_JA;
        });
    }
    void TearDown() override {
        zetMeldingHandler({});
        venster.reset();
        doc.reset();
        naamtabel().verwijderGebruikersfuncties();
    }
    QImage beeld() const { return venster->tekenvlak()->beeld(); }

    tinstelobject profiel;
    std::unique_ptr<tfunctielijst> doc;
    std::unique_ptr<Ttekengrafiekform> venster;
    QStringList meldingen;
};

} // namespace lumetra
