#pragma once
// "Namen assen opgeven": the names and units of both axes, typed or picked
// from suggestions and from the five example pairs of the profile. It edits
// a copy of the axes; OK refuses names that cannot work and asks before
// names change under formulas written in the old ones.
#include <QDialog>
#include <QImage>
#include <string>

#include "graphwin/asopties.h"
#include "plot/assen.h"

class QComboBox;
class QPushButton;

namespace lumetra {

class Tasvoorbeeld;

class Tasnamenform : public QDialog {
    Q_OBJECT
  public:
    Tasnamenform(const t_assen& assen, const Asopties& opties, QWidget* parent = nullptr);

    // The edited copy. After OK it holds the new units, and the new names
    // unless the user chose to keep the formulas.
    const t_assen& assen() const { return assen_; }
    // After OK: the names changed (ignoring case) and the user agreed.
    bool namengewijzigd() const { return namengewijzigd_; }
    // After OK: the user agreed that the window's own function goes.
    bool functieverwijderen() const { return functieverwijderen_; }

    // Example pair k (1..5) into the four boxes.
    void kiesvoorbeeld(int k);
    // OK, with its checks and questions; the dialog stays open on a refusal.
    void accept() override;

    // The picture on an example button: both names at the ends of two axis
    // lines on a light gray-blue ground, the vertical one turned when it is
    // longer than one character.
    static QImage voorbeeldplaatje(const std::string& xnaam, const std::string& ynaam, QSize maat);

  protected:
    bool eventFilter(QObject* doel, QEvent* e) override;

  private:
    void gewijzigd();
    QString naam(const QComboBox* c) const;

    t_assen assen_;
    Asopties opties_;
    std::string oudxnaam_, oudynaam_;
    bool namengewijzigd_ = false;
    bool functieverwijderen_ = false;
    QComboBox* xnaam_;
    QComboBox* ynaam_;
    QComboBox* xeenheid_;
    QComboBox* yeenheid_;
    QPushButton* ok_;
    Tasvoorbeeld* voorbeeld_;
};

// Shows the dialog on the axes; on OK they take the result.
Asuitkomst namenAssenOpgeven(t_assen& assen, const Asopties& opties, QWidget* parent = nullptr);

} // namespace lumetra
