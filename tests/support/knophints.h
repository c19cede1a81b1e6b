#pragma once
// Every button of a module window's toolbar shows its hint: it has one, and
// the window shows hints even while another window is active (a module
// opened as the graph window hides need not be active at once).
#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace lumetra::test {

inline void verwachtknophints(QMainWindow* venster) {
    EXPECT_TRUE(venster->testAttribute(Qt::WA_AlwaysShowToolTips));
    int knoppen = 0;
    for (QToolBar* balk : venster->findChildren<QToolBar*>())
        for (QToolButton* b : balk->findChildren<QToolButton*>()) {
            if (!b->defaultAction() || !b->isVisible()) continue;
            ++knoppen;
            const QString hint = b->defaultAction()->toolTip();
            EXPECT_FALSE(hint.trimmed().isEmpty()) << b->text().toStdString();
            // The button hands the hint on when asked.
            QHelpEvent vraag(QEvent::ToolTip, b->rect().center(),
                             b->mapToGlobal(b->rect().center()));
            QApplication::sendEvent(b, &vraag);
            EXPECT_EQ(QToolTip::text(), hint) << b->text().toStdString();
            QToolTip::hideText();
        }
    EXPECT_GT(knoppen, 3);
}

} // namespace lumetra::test
