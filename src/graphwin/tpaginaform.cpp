/*
 * Lets the user pick the paper size and orientation for a printer whose page the system's setup
 * dialog does not change. Tpaginaform fills a combo box with a fixed list of sizes, adds the
 * starting layout's own size when it is not in that list, and sets two radio buttons. layout()
 * builds its result from the layout the dialog started with, so the margins and units carry over.
 * paginainstellen picks the system's dialog or this one by the printer's output format, and writes
 * the chosen layout back only on OK.
 */
#include "graphwin/tpaginaform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "graphwin/dialoogknoppen.h"

namespace lumetra {

namespace {

// The paper sizes schools print on.
constexpr QPageSize::PageSizeId FORMATEN[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5,
                                              QPageSize::Letter, QPageSize::Legal};

} // namespace

Tpaginaform::Tpaginaform(const QPageLayout& layout, QWidget* parent)
    : QDialog(parent), layout_(layout) {
    setWindowTitle(QStringLiteral("Pagina-instelling"));
    formaat_ = new QComboBox;
    formaat_->setObjectName(QStringLiteral("formaat"));
    for (QPageSize::PageSizeId id : FORMATEN)
        formaat_->addItem(QPageSize::name(id), static_cast<int>(id));
    // findData compares the stored size ids, and -1 means the current size is not among FORMATEN.
    // A B5 page, for example, is then added as the last item and chosen.
    const int huidig = formaat_->findData(static_cast<int>(layout.pageSize().id()));
    if (huidig >= 0) {
        formaat_->setCurrentIndex(huidig);
    } else {
        // A size from elsewhere stays choosable as it is.
        formaat_->addItem(layout.pageSize().name(), static_cast<int>(layout.pageSize().id()));
        formaat_->setCurrentIndex(formaat_->count() - 1);
    }
    staand_ = new QRadioButton(QStringLiteral("Staand"));
    staand_->setObjectName(QStringLiteral("staand"));
    liggend_ = new QRadioButton(QStringLiteral("Liggend"));
    liggend_->setObjectName(QStringLiteral("liggend"));
    (layout.orientation() == QPageLayout::Landscape ? liggend_ : staand_)->setChecked(true);

    auto* stand = new QHBoxLayout;
    stand->addWidget(staand_);
    stand->addWidget(liggend_);
    auto* velden = new QFormLayout;
    velden->addRow(QStringLiteral("Papierformaat"), formaat_);
    velden->addRow(QStringLiteral("Afdrukstand"), stand);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    okannuleren(this, onder);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(velden);
    hoofd->addLayout(onder);
    hoofd->setSizeConstraint(QLayout::SetFixedSize);
}

QPageLayout Tpaginaform::layout() const {
    QPageLayout l = layout_;
    const auto id = static_cast<QPageSize::PageSizeId>(formaat_->currentData().toInt());
    // The size is replaced only when the id changed. An unchanged Custom size keeps its own
    // dimensions this way, which the id alone does not carry.
    if (id != layout_.pageSize().id()) l.setPageSize(QPageSize(id));
    l.setOrientation(liggend_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    return l;
}

bool paginainstellen(QPrinter& printer, QWidget* parent) {
    // The system's dialog shows a PDF writer's page but does not change it.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog setup(&printer, parent);
        return setup.exec() == QDialog::Accepted;
    }
    Tpaginaform form(printer.pageLayout(), parent);
    if (form.exec() != QDialog::Accepted) return false;
    // After Annuleren the printer is left as it was; only OK writes the new layout back.
    printer.setPageLayout(form.layout());
    return true;
}

} // namespace lumetra
