#pragma once
// For the tests of the formula dialogs: controls by object name, typing a
// value into a cell of the parameter grid as a user does, and reading what
// the grid shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

namespace lumetra::test {

template <class T = QWidget> T* deel(const QWidget* w, const char* naam) {
    T* c = w->findChild<T*>(QString::fromLatin1(naam));
    EXPECT_NE(c, nullptr) << naam;
    return c;
}

inline void druk(const QWidget* w, const char* naam) {
    auto* b = deel<QAbstractButton>(w, naam);
    if (b) QTest::mouseClick(b, Qt::LeftButton);
}

// Double-clicks a cell open, replaces its text and presses Enter.
inline void bewerkcel(QTableWidget* grid, int rij, int kolom, const QString& tekst) {
    QTableWidgetItem* item = grid->item(rij, kolom);
    ASSERT_NE(item, nullptr);
    grid->setCurrentCell(rij, kolom);
    grid->editItem(item);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "cel " << rij << "," << kolom << " gaat niet open";
    editor->selectAll();
    QTest::keyClicks(editor, tekst);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

inline QString cel(const QTableWidget* grid, int rij, int kolom) {
    const QTableWidgetItem* item = grid->item(rij, kolom);
    return item ? item->text() : QString();
}

inline QStringList koppen(const QTableWidget* grid) {
    QStringList k;
    for (int i = 0; i < grid->columnCount(); ++i)
        k << grid->horizontalHeaderItem(i)->text();
    return k;
}

inline bool bewerkbaar(const QTableWidget* grid, int rij, int kolom) {
    const QTableWidgetItem* item = grid->item(rij, kolom);
    return item && (item->flags() & Qt::ItemIsEditable);
}

} // namespace lumetra::test
