// Every dialog the graph window opens, from its menus, its toolbar and a
// text box's menu, speaks Dutch once Qt's translations are loaded: no
// English button or label ("Cancel", "Save", "Look in") in the program's
// own dialogs, the message boxes, or Qt's file, input, font, colour and
// page dialogs.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "../support/testitems.h"
#include "grafiekvenster.h"
#include "platform/vertalingen.h"

namespace lumetra {
namespace {

// Closes every modal dialog that appears, after noting its texts; picks an
// entry of a pop-up menu when asked to.
class Veger {
  public:
    Veger() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tik(); });
        timer_.start();
    }
    QString kies; // the pop-up menu entry to take next
    QStringList dialogen;
    QStringList teksten; // "dialog: text"

  private:
    void tik() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (!kies.isEmpty() && a->text() == kies) {
                    kies.clear();
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || gezien_.contains(w)) return;
        gezien_ << w;
        const QString naam = w->metaObject()->className() + QStringLiteral(" \"") +
                             w->windowTitle() + QLatin1Char('"');
        dialogen << naam;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(w)) teksten << naam + QStringLiteral(": ") + b->text();
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisibleTo(w)) teksten << naam + QStringLiteral(": ") + l->text();
        QPointer<QWidget> doel = w;
        QTimer::singleShot(0, w, [doel] {
            if (auto* d = qobject_cast<QDialog*>(doel.data()))
                d->reject();
            else if (doel)
                doel->close();
        });
    }

    QTimer timer_;
    QList<QPointer<QWidget>> gezien_;
};

class NederlandseDialogen : public Grafiekvenster {
  protected:
    void SetUp() override {
        Grafiekvenster::SetUp();
        vertaler_.reset(laadnederlands(*qApp));
        ASSERT_NE(vertaler_, nullptr) << "Qt's Dutch translations are missing";
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        // The real message boxes, not the fixture's answers.
        zetMeldingHandler({});
    }
    void TearDown() override {
        if (vertaler_) QCoreApplication::removeTranslator(vertaler_.get());
        QLocale::setDefault(QLocale::c());
        Grafiekvenster::TearDown();
    }

  private:
    std::unique_ptr<QTranslator> vertaler_;
};

void alleacties(const QList<QAction*>& acties, QList<QAction*>& uit) {
    for (QAction* a : acties) {
        if (a->isSeparator()) continue;
        if (a->menu())
            alleacties(a->menu()->actions(), uit);
        else
            uit << a;
    }
}

TEST_F(NederlandseDialogen, GeenEngelsInDeDialogenVanHetGrafiekvenster) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^2")), QString());
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("sin(x)")), QString());
    doc->voegtoe(test::maaktabel("T", {{0, 1}, {1, 2}, {2, 5}}));
    venster->prepareform();
    venster->tekstop(QPoint(200, 200), QStringLiteral("tekst"));

    Veger veger;
    QList<QAction*> acties;
    alleacties(venster->menuBar()->actions(), acties);
    for (QToolBar* balk : venster->findChildren<QToolBar*>())
        alleacties(balk->actions(), acties);
    // What leaves the window or opens something other than a dialog.
    const QStringList overslaan = {"Hoofdmenu", "Help",      "Info",
                                   "Toenamen",  "Hellingen", "Oppervlakten"};
    for (QAction* a : acties) {
        const QString tekst = a->text().remove(QLatin1Char('&'));
        if (a->isCheckable() || !a->isVisible() || overslaan.contains(tekst)) continue;
        a->trigger();
        QApplication::processEvents();
    }
    // The text box's menu leads to the font and colour dialogs.
    ASSERT_FALSE(doc->textboxen.empty());
    const auto& k = doc->textboxen.front().kader;
    const QPoint midden((k.left + k.right) / 2, (k.top + k.bottom) / 2);
    for (const char* keuze : {"Edit tekst", "Font", "Kleur", "Kleur rand"}) {
        veger.kies = QString::fromUtf8(keuze);
        QTest::mousePress(venster->tekenvlak(), Qt::RightButton, {}, midden);
        QTest::mouseRelease(venster->tekenvlak(), Qt::RightButton, {}, midden);
        QApplication::processEvents();
    }

    // Every kind of dialog was seen.
    const QString gezien = veger.dialogen.join(QLatin1Char('\n'));
    for (const char* soort : {"QFileDialog", "QInputDialog", "QFontDialog", "QColorDialog",
                              "QMessageBox", "Tdefform3", "Tprintbmpform"})
        EXPECT_TRUE(gezien.contains(QLatin1String(soort))) << soort << "\n" << gezien.toStdString();

    const QRegularExpression engels(
        QStringLiteral("\\b(Cancel|Save|Open|Look in|File name|Files of type|Yes|No|Close|Apply|"
                       "Discard|Basic colors|Custom colors|Font style|Size|Effects|Sample|"
                       "Strikeout|Underline|Writing System|Pick Screen Color|Add to Custom "
                       "Colors|Portrait|Landscape|Orientation|Paper|Margins)\\b"));
    for (const QString& t : veger.teksten) {
        const QString schoon = QString(t).remove(QLatin1Char('&'));
        EXPECT_FALSE(engels.match(schoon.mid(schoon.indexOf(QStringLiteral(": ")))).hasMatch())
            << schoon.toStdString();
    }
}

} // namespace
} // namespace lumetra
