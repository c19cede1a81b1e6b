/*
 * A Qt table model of the computed terms: column 0 holds the index from Nmin on, and each further
 * column holds one shown sequence in display order. The document is fetched through the callback
 * on every call. The row count is cached in rijen_ and changes only in vernieuw, which resets the
 * model, and in toonrij, which inserts rows; the view is told of both through Qt's model signals.
 */
#include "modules/sequences/termenmodel.h"

#include <algorithm>

#include "engine/numbertext.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

// One row per index from Nmin to the last computed one, so Nmin 1 and bereikt 20 give 20 rows. The
// count is never negative, and 0 without a document.
int rijenvan(const trecurobject* d) {
    if (!d) return 0;
    return std::max(0, d->bereikt() - d->nmin + 1);
}

} // namespace

Termenmodel::Termenmodel(std::function<trecurobject*()> document, QObject* parent)
    : QAbstractTableModel(parent), document_(std::move(document)) {
    rijen_ = rijenvan(document_());
}

// The display indices of the shown sequences, recomputed on each call so that hidden sequences
// take no column.
std::vector<std::size_t> Termenmodel::kolommen() const {
    std::vector<std::size_t> k;
    if (const trecurobject* d = document_())
        for (std::size_t w = 0; w < d->weergave.size(); ++w)
            if (d->weergave[w].tonen) k.push_back(w);
    return k;
}

int Termenmodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : rijen_;
}

int Termenmodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : 1 + static_cast<int>(kolommen().size());
}

QVariant Termenmodel::data(const QModelIndex& index, int rol) const {
    const trecurobject* d = document_();
    if (!d || !index.isValid()) return {};
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (rol != Qt::DisplayRole) return {};
    // Row r is index Nmin + r, widened to 64 bits before the addition.
    const std::int64_t i = static_cast<std::int64_t>(d->nmin) + index.row();
    if (index.column() == 0) return QString::number(i);
    const std::vector<std::size_t> k = kolommen();
    const std::size_t c = static_cast<std::size_t>(index.column() - 1);
    if (c >= k.size()) return {};
    const tsysteem* t = d->termenvan(k[c]);
    const extended v = t ? rijterm(*t, i) : NIETGEZET;
    // Unset terms show as empty cells.
    if (v == NIETGEZET) return QString();
    return fromCp1252(getaltekst(-1, v));
}

QVariant Termenmodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole) return {};
    const trecurobject* d = document_();
    if (!d) return {};
    if (sectie == 0) return QString::fromStdString(indexvariabele(d->tindex));
    const std::vector<std::size_t> k = kolommen();
    const std::size_t c = static_cast<std::size_t>(sectie - 1);
    return c < k.size() ? fromCp1252(d->weergave[k[c]].naam) : QVariant();
}

void Termenmodel::vernieuw() {
    beginResetModel();
    rijen_ = rijenvan(document_());
    endResetModel();
}

// Only a request for the last row or beyond, after a complete computation, asks for terms up to
// Nmin + r + 101; with Nmin 0 and r 49 that is meer(150). Only the rows actually gained are
// inserted.
void Termenmodel::toonrij(int r) {
    trecurobject* d = document_();
    if (!d || r < rijen_ - 1 || !d->volledig()) return;
    d->meer(static_cast<std::int64_t>(d->nmin) + r + 100 + 1);
    const int nieuw = rijenvan(d);
    if (nieuw <= rijen_) return;
    beginInsertRows({}, rijen_, nieuw - 1);
    rijen_ = nieuw;
    endInsertRows();
}

} // namespace lumetra
