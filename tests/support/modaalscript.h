#pragma once
// Drives the modal dialogs a window opens while a test waits in it: each
// step runs on the next modal dialog that appears, if it has the expected
// class. A step runs from a fresh event, so it may open further modal
// dialogs itself and go on with its own dialog when they are closed; a
// dialog that is active again after a nested one closed is not a new one. A dialog of the wrong
// class, one too many, or a script that stalls is recorded in `fouten` and the dialog is closed, so
// a test fails instead of hanging.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace lumetra::test {

class Modaalscript {
  public:
    Modaalscript() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tik(); });
        timer_.start();
    }

    template <class T> Modaalscript& dan(std::function<void(T*)> stap) {
        stappen_.push_back({T::staticMetaObject.className(), [stap](QWidget* w) {
                                if (auto* d = qobject_cast<T*>(w)) {
                                    stap(d);
                                    return true;
                                }
                                return false;
                            }});
        return *this;
    }

    // A window already open (a modal module window under the dialogs) that
    // the script leaves alone when it becomes the active modal one again.
    Modaalscript& negeer(QWidget* w) {
        gezien_.emplace_back(w);
        return *this;
    }

    bool klaar() const { return stappen_.empty(); }
    std::vector<std::string> fouten;

  private:
    struct Stap {
        std::string klasse;
        std::function<bool(QWidget*)> doe;
    };

    static void sluit(QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }

    void tik() {
        if (++tikken_ > 1000) { // ten seconds
            if (QWidget* w = QApplication::activeModalWidget()) {
                fouten.push_back(std::string("vastgelopen in ") + w->metaObject()->className());
                sluit(w);
            }
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || behandeld(w)) return;
        // A module window under the dialogs is the active modal one again
        // once they close; with nothing left to do, only a dialog nobody
        // expected is a fault.
        if (stappen_.empty() && !qobject_cast<QDialog*>(w)) return;
        gezien_.emplace_back(w);
        if (stappen_.empty()) {
            fouten.push_back(std::string("onverwacht venster ") + w->metaObject()->className());
            QTimer::singleShot(0, w, [w] { sluit(w); });
            return;
        }
        Stap stap = std::move(stappen_.front());
        stappen_.pop_front();
        QPointer<QWidget> doel = w;
        QTimer::singleShot(0, &timer_, [this, stap, doel] {
            if (!doel) return;
            if (!stap.doe(doel)) {
                fouten.push_back("verwacht " + stap.klasse + ", gekregen " +
                                 doel->metaObject()->className());
                sluit(doel);
            }
        });
    }

    QTimer timer_;
    std::deque<Stap> stappen_;
    bool behandeld(QWidget* w) const {
        for (const QPointer<QWidget>& p : gezien_)
            if (p.data() == w) return true;
        return false;
    }

    // A destroyed dialog's pointer turns null, so a new dialog at the same
    // address counts as new.
    std::vector<QPointer<QWidget>> gezien_;
    int tikken_ = 0;
};

} // namespace lumetra::test
