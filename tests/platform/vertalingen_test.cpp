// Qt's own dialogs and buttons speak Dutch once the translations are loaded.
#include "platform/vertalingen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace lumetra {
namespace {

// The translations stay for this test only, so other tests see Qt as it is.
class Nederlands : public ::testing::Test {
  protected:
    // laadnederlands returns a translator that the fixture owns, and TearDown removes it from the
    // application again.
    void SetUp() override {
        vertaler_.reset(laadnederlands(*qApp));
        ASSERT_NE(vertaler_, nullptr) << "Qt's Dutch translations are missing";
    }
    // Runs before the unique_ptr deletes the translator, so the application never keeps a pointer
    // to a deleted one. The null check covers a SetUp that failed.
    void TearDown() override {
        if (vertaler_) QCoreApplication::removeTranslator(vertaler_.get());
    }

  private:
    std::unique_ptr<QTranslator> vertaler_;
};

TEST_F(Nederlands, StandaardknoppenZijnNederlands) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                         QDialogButtonBox::Open | QDialogButtonBox::Yes | QDialogButtonBox::No);
    // Some styles give the texts an accelerator, others none.
    auto tekst = [&](QDialogButtonBox::StandardButton k) {
        return box.button(k)->text().remove(QLatin1Char('&')).toStdString();
    };
    EXPECT_EQ(tekst(QDialogButtonBox::Cancel), "Annuleren");
    EXPECT_EQ(tekst(QDialogButtonBox::Save), "Opslaan");
    EXPECT_EQ(tekst(QDialogButtonBox::Yes), "Ja");
    EXPECT_EQ(tekst(QDialogButtonBox::No), "Nee");
}

TEST_F(Nederlands, HetBestandsvensterHeeftGeenEngelseTeksten) {
    QFileDialog d(nullptr, QStringLiteral("Openen"));
    // Qt's own dialog is forced, since a native one has no Qt child buttons or labels to inspect.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.show();
    QStringList teksten;
    // Gathers every button and label text. A text fails if it contains any of the English words
    // anywhere in it.
    for (const QAbstractButton* b : d.findChildren<QAbstractButton*>())
        teksten << b->text();
    for (const QLabel* l : d.findChildren<QLabel*>())
        teksten << l->text();
    for (const QString& t : teksten)
        for (const char* engels :
             {"Cancel", "Save", "Open", "Look in", "File name", "Files of type"})
            EXPECT_FALSE(t.contains(QLatin1String(engels))) << t.toStdString();
    // Requires at least one Dutch text, so a dialog with no texts at all cannot pass.
    EXPECT_FALSE(teksten.filter(QStringLiteral("Annuleren")).isEmpty());
}

} // namespace
} // namespace lumetra
