#pragma once
// "Fase diagram" (`TrecurfaseForm`): one sequence plotted against another,
// the points (h(i), v(i)) from Nmin on, in its own view with the axes
// dialog, zoom, dragging and "Origineel", and the "Animatie" that adds one index per timer tick.
// Kept on top of the sequence window, which closes it.
#include <QTimer>

#include <cstdint>

#include "modules/frame/tshoweditform.h"
#include "modules/sequences/recurobject.h"
#include "plot/assen.h"

namespace lumetra {

class Modulebeeld;

// The animation's timer interval for a last index M.
int faseinterval(std::int64_t M);

class TrecurfaseForm : public TshoweditForm {
    Q_OBJECT
  public:
    TrecurfaseForm(const tinstelobject& profiel, QWidget* parent = nullptr);

    // Shows sequences h and v (display indices) of the document, all indices.
    void toon(trecurobject* doc, std::size_t h, std::size_t v);
    // Draws again (after the terms changed).
    void herteken();

    Modulebeeld* beeld() const { return beeld_; }
    QAction* animatieknop() const { return animatie_; }
    QTimer& timer() { return timer_; }
    std::int64_t tot() const { return tot_; }
    std::int64_t laatste() const;
    void origineel();
    // "Assen": the view in the axes dialog; the diagram's own, not stored.
    void assenclick();
    const t_assen& assen() const { return assen_; }

    QImage afbeelding() const override;

  private:
    void animatie(bool aan);
    void tik();

    Modulebeeld* beeld_ = nullptr;
    QAction* animatie_ = nullptr;
    QTimer timer_;
    trecurobject* doc_ = nullptr;
    std::size_t h_ = 0, v_ = 1;
    std::int64_t tot_ = 0;
    t_assen assen_;
};

} // namespace lumetra
