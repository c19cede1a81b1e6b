#pragma once
// For tests of the settings windows: message boxes and file dialogs answered
// from a script and recorded, and clicks as a user makes them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <vector>

#include "platform/filechooser.h"
#include "platform/melding.h"

namespace lumetra::test {

struct Gemeld {
    QString tekst;
    int soort;
    Knoppen knoppen;
};

// Installs the hooks for one test and removes them again.
class Antwoorden {
  public:
    Antwoorden() {
        zetMeldingHandler([this](const QString& t, int soort, Knoppen k) {
            meldingen.push_back({t, soort, k});
            if (meldingAntwoorden.empty()) return MR_OK;
            const int a = meldingAntwoorden.front();
            meldingAntwoorden.pop_front();
            return a;
        });
        setFileChooserHook([this](const FileChoice& keuze) {
            keuzes.push_back(keuze);
            if (bestanden.empty()) return QString();
            const QString b = bestanden.front();
            bestanden.pop_front();
            return b;
        });
    }
    ~Antwoorden() {
        zetMeldingHandler({});
        setFileChooserHook({});
    }
    Antwoorden(const Antwoorden&) = delete;
    Antwoorden& operator=(const Antwoorden&) = delete;

    std::deque<int> meldingAntwoorden; // none left: OK
    std::deque<QString> bestanden;     // none left: cancelled
    std::vector<Gemeld> meldingen;
    std::vector<FileChoice> keuzes;
};

// Types text, also letters beyond ASCII that QTest::keyClicks cannot.
inline void tik(QWidget* w, const QString& tekst) {
    for (QChar c : tekst) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Brings the tab holding w to the front, as a user must before clicking.
inline void toon(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(
                p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
            const int i = tabs->indexOf(p);
            if (i >= 0) tabs->setCurrentIndex(i);
        }
    }
}

// Clicks a button where a user would: on the box of a check or radio
// button, in the middle of any other.
inline void klik(QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    toon(b);
    QPoint punt = b->rect().center();
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        const auto element = qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxIndicator
                                                         : QStyle::SE_RadioButtonIndicator;
        punt = b->style()->subElementRect(element, &opt, b).center();
    }
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, punt);
}

} // namespace lumetra::test
