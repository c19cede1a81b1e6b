#pragma once
// The parts of the analysis windows that look alike: the two tabs above the
// picture with the side panel beside it, and the box over the picture's top
// right corner in which a second formula (F, f') stands.
#include <QString>

#include <functional>

class QColor;
class QFrame;
class QLabel;
class QMainWindow;
class QObject;
class QTabBar;
class QWidget;

namespace lumetra {

class Modulebeeld;
class Tformule;

struct Tabvenster {
    QTabBar* tabs = nullptr;
    Modulebeeld* beeld = nullptr;
};

// Makes the central widget of `venster`: the tab bar with the two tabs, the
// picture (named "beeld", taking the keyboard focus and passing its events
// to `filter`) and beside it the panel that `paneel` builds once the picture
// exists.
Tabvenster maaktabvenster(QMainWindow* venster, const QString& eerste, const QString& tweede,
                          QObject* filter, const std::function<QWidget*(Modulebeeld*)>& paneel);

struct Formulevak {
    QFrame* vak = nullptr;
    QLabel* label = nullptr;
    Tformule* formule = nullptr;
};

// The white box at the top right of the picture with a label and a formula,
// the label in `kleur`; hidden until the window shows it. Its parts are
// named `naam` followed by "vlak", "label" and "formule".
Formulevak maakformulevak(QWidget* beeld, const QString& naam, const QColor& kleur);

} // namespace lumetra
