#pragma once
// The term table of the sequence window: the index and one column per shown
// sequence, a row per index from Nmin up to the last computed one. Rows are
// added when the window asks for more terms.
#include <QAbstractTableModel>

#include <functional>

#include "modules/sequences/recurobject.h"

namespace lumetra {

class Termenmodel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The document is asked for at every use: the window may replace it.
    explicit Termenmodel(std::function<trecurobject*()> document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;

    // The document changed: everything anew.
    void vernieuw();
    // Row r (0-based) is shown: when it is at or beyond the last computed
    // index and the computation reached its target, 100 more terms.
    void toonrij(int r);

  private:
    // Display indices of the shown sequences.
    std::vector<std::size_t> kolommen() const;
    std::function<trecurobject*()> document_;
    int rijen_ = 0;
};

} // namespace lumetra
