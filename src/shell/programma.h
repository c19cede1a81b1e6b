#pragma once
// The program's state from start to end: the start parameters, the settings
// profiles and the current one, and the documents the modules work on. Start-
// up fills it in a fixed order; everything here runs without a window, so
// start-up is tested as it is.
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>

#include "modules/complex/complexobject.h"
#include "modules/diffeq/dvobject.h"
#include "modules/diffeq/lindvobject.h"
#include "modules/diffeq/secdvobject.h"
#include "modules/linprog/lpdocument.h"
#include "modules/sequences/recurobject.h"
#include "modules/twovar/xyobject.h"
#include "modules/zoeken/zoeklijst.h"
#include "plot/functielijst.h"
#include "shell/instellijst.h"
#include "shell/instellingenbestand.h"
#include "shell/startparameters.h"
#include "shell/toepassen.h"

namespace lumetra {

// Where the program looks for files: relative start parameters are the
// user's, shipped files (a search list, help pages) are looked for in the
// working folder, then beside the program, then in the installed data.
struct Programmamappen {
    QString werkmap;
    QString programmamap;
    QString datamap;
    QString configmap; // the user's configuration folder (~/.config)
    QStringList zoekmappen() const { return {werkmap, programmamap, datamap}; }
};

// The folders of the running program; its data lives in ../share/lumetra
// from the program, both installed and in the build tree.
Programmamappen programmamappen();

// The axes of new graph documents as the profile wants them.
AsInstellingen asinstellingen(const tinstelobject& profiel);

class Programma {
  public:
    Programma();

    // ---- start ----
    Startstatus start;
    Programmamappen mappen;

    // ---- settings ----
    tinstellijst profielen;
    std::size_t huidig = 0;
    QString instellingenbestand; // where the profiles were read from
    QString bewaarpad;           // where the profile editor saves them
    ttoepassing toepassing;
    tinstelobject& profiel() { return profielen.profielen.at(huidig); }
    const tinstelobject& profiel() const { return profielen.profielen.at(huidig); }

    // ---- current documents ----
    std::unique_ptr<tfunctielijst> grafiek;
    // The analysis modules' shared document: its first function is the one
    // under study. Made when the first of them opens.
    std::unique_ptr<tfunctielijst> analyse;
    // The documents of the differential-equation modules (first order,
    // systems, second order), each made when its module first opens or read
    // from a start parameter, and the full name of its file ("" for none).
    std::unique_ptr<tdvobject> dv;
    QString dvpad;
    std::unique_ptr<tlindvobject> lindv;
    QString lindvpad;
    std::unique_ptr<tsecdvobject> secdv;
    QString secdvpad;
    // The linear-programming document: read from a start parameter, or made
    // (the example) when the module opens; freed when the module closes.
    std::unique_ptr<t_lp> lp;
    // The sequences module's document, and the full name of its file.
    std::unique_ptr<trecurobject> recur;
    QString recurpad;
    // The two-variable module's document, and the full name of its file.
    std::unique_ptr<txyobject> xy;
    QString xypad;
    // The introductory modules: the axes the line and parabola modules
    // share and the growth module's axes, each made on first use and kept
    // for the rest of the run.
    std::unique_ptr<t_assen> introassen;
    std::unique_ptr<t_assen> groeiassen;
    // The complex-functions module's document, and the full name of its file.
    std::unique_ptr<tcomplexobject> complex;
    QString complexpad;
    // The graph document is the empty one made from the profile, so that
    // choosing another profile may replace it.
    bool standaardgrafiek = false;
    QString zoeklijst; // the formula search list to open, or empty
    // The formula-search game's current list and its file, and the list
    // editor's own list with its remembered file name: both live for the
    // whole run, apart from each other.
    std::unique_ptr<tzoeklijst> zoeken;
    QString zoekpad;
    std::unique_ptr<tzoeklijst> zoekeditor;
    QString zoekeditorpad;

    // Problems with the documents named at start, shown once a window is up.
    QStringList startmeldingen;

    // A new, empty graph document with the profile's axes.
    std::unique_ptr<tfunctielijst> nieuwgrafiek() const;
    // Profile i becomes the current one and is applied; the default graph
    // document follows it. Out of range changes nothing.
    void kiesprofiel(std::size_t i);
    // The profile's folders and module defaults take effect.
    void pasprofieltoe();
};

// Start-up without its windows: the parameters (args without the program's
// name) are collected and processed against the screen size, the profiles
// read, the documents named at start opened, and the profile's start
// documents and defaults applied.
void opstarten(Programma& p, const QStringList& args, const Programmamappen& mappen, QSize scherm);

} // namespace lumetra
