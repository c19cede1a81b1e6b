#pragma once
// For the tests of the axis dialogs, the domain dialog and the item list:
// finding controls by name, typing into number boxes, and reading pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "editor/tnumberedit.h"
#include "support/modaalscript.h"

namespace lumetra::test {

template <class T = QWidget> T* vind(QWidget* w, const char* naam) {
    T* c = w->findChild<T*>(QString::fromLatin1(naam));
    EXPECT_NE(c, nullptr) << naam;
    return c;
}

// Replaces the text of a number box as if typed.
inline void vul(QWidget* venster, const char* naam, const char* tekst) {
    tnumberedit* e = vind<tnumberedit>(venster, naam);
    if (e) e->zetinvoer(QString::fromUtf8(tekst));
}

// What a widget shows on screen now.
inline QImage beeld(QWidget* w) {
    QApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs `open`, which shows a modal dialog of class D, and lets `stap` work
// that dialog; returns what `open` returns. The script ends with this call,
// so a later dialog of the same test is not taken for an unexpected one.
template <class D, class Open>
auto metdialoog(const std::function<void(D*)>& stap, Open&& open) -> decltype(open()) {
    Modaalscript script;
    script.dan<D>(stap);
    auto uitkomst = open();
    EXPECT_TRUE(script.klaar());
    for (const std::string& f : script.fouten)
        ADD_FAILURE() << f;
    return uitkomst;
}

} // namespace lumetra::test
