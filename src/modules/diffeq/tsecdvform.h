#pragma once
// "Tweede orde differentiaalvergelijking" (`Tsecdvform`): y'' = f(x, y, y')
// solved step by step from a start point (x0, y0) with a start slope y0',
// drawn in the x-y plane beside an extra function and a curve. Built like
// the first-order window, without direction field, hand mode or two
// directions. The document belongs to the shell; the stored runs are the
// window's.
#include <memory>
#include <optional>
#include <vector>

#include "modules/diffeq/dvloop.h"
#include "modules/diffeq/secdvobject.h"
#include "modules/diffeq/tdvbasisform.h"

namespace lumetra {

class tnumberedit;

class Tsecdvform : public Tdvbasisform {
    Q_OBJECT
  public:
    Tsecdvform(std::unique_ptr<tsecdvobject>& doc, QString& pad, const QString& map,
               const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tsecdvform() override;

    tsecdvobject& document() const { return *doc_; }
    void prepareform() override;
    bool definedv(const QString& laatste);
    bool definedv() override { return definedv(QStringLiteral("Sluit")); }

    // The boxes x, y, y' and the box y'' that shows f there.
    tnumberedit* startbox(int i) const { return start_.at(std::size_t(i)); }
    tnumberedit* tweedebox() const { return tweede_; }
    void zetbegin(extended x, extended y, extended v);
    const std::vector<Secdvrun::tsolve>& oplossingen() const { return oplossingen_; }

    // Copies the window's state into the document before a save.
    void verzameldata();

  protected:
    Dvgrafieken& grafieken() override { return doc_->grafieken; }
    std::string variabele() const override { return "x"; }
    bool startoplossen() override;
    bool volgendestap() override;
    void sluitenoplossen() override;
    schermafbeelding teken(QPainter& p, QSize maat, const Venster& v) override;
    void tekenmarker(QPainter& p) override;
    void openen() override;
    void opslaan(bool als) override;
    void schoon() override;
    void wisselrichting() override;
    void geklikt(QPoint p, Qt::MouseButton knop) override;
    const tfunctie* vergelijking() const override { return doc_->f.get(); }
    void zetinvoer(bool aan) override;

  private:
    void maakpaneelvakken();
    void toonbegin();
    void boxgewijzigd();
    void toontweede();

    std::unique_ptr<tsecdvobject>& doc_;
    QString& pad_;
    QString map_;
    std::array<tnumberedit*, 3> start_{};
    tnumberedit* tweede_ = nullptr;
    std::vector<Secdvrun::tsolve> oplossingen_;
    std::optional<Secdvrun> run_;
};

} // namespace lumetra
