#pragma once
// A push button in a row of a linear-programming dialog: found by its
// caption, never the default button (Enter stays in the text boxes).
#include <QHBoxLayout>
#include <QPushButton>

namespace lumetra {

template <class Doe>
QPushButton* voegknoptoe(QWidget* ouder, QHBoxLayout* rij, const QString& tekst, Doe doe) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(tekst);
    k->setAutoDefault(false);
    QObject::connect(k, &QPushButton::clicked, ouder, doe);
    rij->addWidget(k);
    return k;
}

} // namespace lumetra
