#pragma once
// The documents a user opened or saved last, newest first, for the file
// menu. The list is the user's own, kept in the user's settings (not in the
// classroom's settings file); files that are gone are left out.
#include <QString>
#include <QStringList>

class QSettings;

namespace lumetra {

inline constexpr int MAX_RECENTE_BESTANDEN = 10;

class Recentebestanden {
  public:
    // In `instellingen`, or in the user's own settings when none is given.
    explicit Recentebestanden(QSettings* instellingen = nullptr);

    // The files that still exist, newest first; the ones that are gone are
    // dropped from the stored list as well.
    QStringList lijst();
    // Puts the file in front (once), keeping at most MAX_RECENTE_BESTANDEN.
    void voegtoe(const QString& pad);

  private:
    QStringList gelezen() const;
    void bewaar(const QStringList& lijst);

    QSettings* instellingen_;
};

} // namespace lumetra
