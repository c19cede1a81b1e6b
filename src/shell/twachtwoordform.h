#pragma once
// The password dialog: asks for the password that guards the settings, or,
// with its confirmation field, for a new one typed twice.
#include <QDialog>

class QLineEdit;

namespace lumetra {

class twachtwoord;

class Twachtwoordform : public QDialog {
    Q_OBJECT
  public:
    // metNogmaals: a new password, typed twice.
    explicit Twachtwoordform(bool metNogmaals, QWidget* parent = nullptr);

    QString wachtwoord() const;
    QString nogmaals() const;

    // With the confirmation field two different texts are refused with a
    // warning, and the dialog stays.
    void accept() override;

  private:
    bool metNogmaals_;
    QLineEdit* invoer_;
    QLineEdit* nogmaals_;
};

// Asks for the password until it is typed right or the user cancels; true
// when it was right or there is none. A wrong password is simply asked again.
bool controleerWachtwoord(const twachtwoord& wachtwoord, QWidget* parent);

} // namespace lumetra
