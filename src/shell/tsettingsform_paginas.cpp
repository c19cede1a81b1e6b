// The tabs of the settings dialog: their controls, each tied to its key.
#include "shell/tsettingsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "editor/tnumberedit.h"
#include "platform/filechooser.h"
#include "platform/radiogroup.h"

namespace lumetra {

namespace {

// One check box of a group: its caption, the key that becomes its object name, and the bool member
// of tinstelobject that it edits, which reaches the binding through veld.
struct Vinkje {
    const char* tekst;
    const char* sleutel;
    bool tinstelobject::*veld;
};

// A page: the controls, then the explanation for the teacher at the foot.
QWidget* pagina(QLayout* inhoud, const QString& uitleg) {
    // The page widget is made without a parent, and addTab in maakPaginas gives it one. The
    // stretch between the controls and the explanation keeps the controls at the top and pushes
    // the explanation to the foot, however tall the tab is. The explanation can be selected with
    // the mouse but not edited, and its object name lets it be looked up by name.
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(inhoud);
    layout->addStretch(1);
    auto* tekst = new QLabel(uitleg, w);
    tekst->setObjectName(QStringLiteral("uitleg"));
    tekst->setWordWrap(true);
    tekst->setFrameShape(QFrame::StyledPanel);
    tekst->setMargin(8);
    tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(tekst);
    return w;
}

// Rows of groups side by side, each column top-aligned.
QHBoxLayout* kolommen(std::initializer_list<std::initializer_list<QWidget*>> kolomlijst) {
    // Each inner list becomes one column, filled top to bottom and closed by a stretch so that its
    // groups stay at the top. The stretch after the last column keeps the columns together at the
    // left. For example, {{namen, opstarten}, {rooster}} gives a first column with namen above
    // opstarten and a second column with rooster alone.
    auto* rij = new QHBoxLayout;
    for (const auto& kolom : kolomlijst) {
        auto* k = new QVBoxLayout;
        for (QWidget* w : kolom)
            k->addWidget(w);
        k->addStretch(1);
        rij->addLayout(k);
    }
    rij->addStretch(1);
    return rij;
}

// The key becomes the object name. The minimum width is the font's average character width times
// tekens: 16 characters by default, 40 for the paths on the first page and 10 for units and
// ranges.
QLineEdit* tekstvak(const char* sleutel, int tekens = 16) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromUtf8(sleutel));
    e->setMinimumWidth(e->fontMetrics().averageCharWidth() * tekens);
    return e;
}

// The range set here only limits what the box shows and accepts. The binding is given its own
// limits in its getal call, and these need not be the same; the line widths on the Diversen page
// differ.
QSpinBox* draaivak(const char* sleutel, int laagste, int hoogste) {
    auto* s = new QSpinBox;
    s->setObjectName(QString::fromUtf8(sleutel));
    s->setRange(laagste, hoogste);
    return s;
}

// As with tekstvak and draaivak, the key becomes the group's object name, so each control carries
// the name of the profile key it edits.
RadioGroup* radiogroep(const QString& titel, const QStringList& items, const char* sleutel) {
    auto* g = new RadioGroup(titel, items);
    g->setObjectName(QString::fromUtf8(sleutel));
    return g;
}

// A small picture of an increase diagram: the increases drawn as bars or
// as lamp posts (a line with a dot on top).
QPixmap toenamenplaatje(bool lantaarnpaal) {
    // The picture is drawn on a fixed 140 by 90 white pixmap. The horizontal axis lies at y = 60
    // from x 6 to 134, and the vertical axis at x = 12. The six increases are fixed sample
    // heights. Bar i starts at x = 22 + 19·i, so the last bar spans 117 to 129 and ends inside the
    // axis. A bar's top is 60 minus its increase: 8 gives 52, above the axis, while -14 gives 74,
    // below it.
    QPixmap p(140, 90);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const int as = 60;
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(6, as, 134, as);
    g.drawLine(12, 6, 12, 84);
    const int toenamen[] = {-14, 8, 22, 34, 44, 28};
    for (int i = 0; i < 6; ++i) {
        const int x = 22 + i * 19;
        const int top = as - toenamen[i];
        if (lantaarnpaal) {
            g.setPen(QPen(QColor(0, 0, 160), 2));
            // The post stands at the bar's centre, x + 6. The dot of radius 3 sits on its top,
            // above or below the axis just as the bar would be.
            g.drawLine(x + 6, as, x + 6, top);
            g.setBrush(QColor(0, 0, 160));
            g.drawEllipse(QPointF(x + 6, top), 3, 3);
        } else {
            g.setPen(QPen(Qt::black, 1));
            g.setBrush(QColor(90, 140, 230));
            // min and max order the corners, so a negative increase still gives a rectangle from
            // the axis down to 74 instead of an inverted one.
            g.drawRect(QRect(QPoint(x, std::min(top, as)), QPoint(x + 12, std::max(top, as))));
        }
    }
    return p;
}

} // namespace

// The tabs appear in the order of these calls. Each page builder also registers its controls with
// binding_ as it goes, so every tie between a control and a key exists once this returns.
void Tsettingsform::maakPaginas(QTabWidget* tabs) {
    tabs->addTab(bestandenpagina(), QStringLiteral("Bestanden"));
    tabs->addTab(assenpagina(), QStringLiteral("Assen"));
    tabs->addTab(voorschriftenpagina(), QStringLiteral("Voorschriften"));
    tabs->addTab(rechtepagina(), QStringLiteral("Rechte"));
    tabs->addTab(toenamenpagina(), QStringLiteral("Toenamendiagram"));
    tabs->addTab(diversenpagina(), QStringLiteral("Diversen"));
    tabs->addTab(menupagina(), QStringLiteral("Menu"));
    tabs->addTab(submenupagina(), QStringLiteral("Submenu's"));
    tabs->addTab(groeipagina(), QStringLiteral("Groeigrafiek"));
}

QWidget* Tsettingsform::bestandenpagina() {
    auto* rooster = new QGridLayout;
    // Each row holds a label, the edit and a Bladeren button whose object name is the edit's name
    // plus Bladeren, for example plekbestandBladeren. The dialog is the context object of the
    // connection, so the browse callable is disconnected when the dialog is destroyed.
    auto rij = [&](int r, const QString& label, QLineEdit* edit, auto blader) {
        auto* knop = new QPushButton(QStringLiteral("Bladeren"));
        knop->setObjectName(edit->objectName() + QStringLiteral("Bladeren"));
        connect(knop, &QPushButton::clicked, this, blader);
        rooster->addWidget(new QLabel(label), r, 0);
        rooster->addWidget(edit, r, 1);
        rooster->addWidget(knop, r, 2);
    };
    QLineEdit* map = tekstvak("plekbestand", 40);
    QLineEdit* opstart = tekstvak("bestand", 40);
    QLineEdit* zoek = tekstvak("zoek", 40);
    binding_.tekst(map, veld(&tinstelobject::plekbestand));
    binding_.tekst(opstart, veld(&tinstelobject::bestand));
    binding_.tekst(zoek, veld(&tinstelobject::zoek));
    // The folder row browses for a folder. The other two rows browse for a file, each with the
    // filter for its own kind.
    rij(0, QStringLiteral("Map voor eigen bestanden"), map, [this, map] { bladerMap(map); });
    rij(1, QStringLiteral("Opstartbestand"), opstart, [this, opstart] {
        // The chooser starts from the current text. An empty result, as after Cancel, leaves the
        // field unchanged.
        const QString pad = chooseOpenFile(
            this, opstart->text(), QStringLiteral("Grafiek bestanden(*.grf)|*.grf; *.grp;*.grx"),
            QStringLiteral("GRF"));
        if (!pad.isEmpty()) opstart->setText(pad);
    });
    rij(2, QStringLiteral("Bestand voor Voorschriften zoeken"), zoek, [this, zoek] {
        const QString pad =
            chooseOpenFile(this, zoek->text(), QStringLiteral("Voorschriften zoeken(*.SRC)|*.SRC"),
                           QStringLiteral("SRC"));
        if (!pad.isEmpty()) zoek->setText(pad);
    });
    // Only the edit column takes extra width; the labels and buttons keep their size hint.
    rooster->setColumnStretch(1, 1);
    return pagina(
        rooster,
        QStringLiteral("Hier kiest u de map waarin leerlingen hun eigen bestanden openen en "
                       "bewaren, het grafiekbestand dat wordt geladen wanneer het programma "
                       "start, en de lijst met voorschriften voor het spel Voorschriften zoeken. "
                       "Een map zonder volledig pad wordt gezocht vanuit de map van het "
                       "programma; zonder eigen map begint een open- of bewaarvenster bij het "
                       "bestand waarmee het programma werd gestart."));
}

void Tsettingsform::bladerMap(QLineEdit* edit) {
    // An empty field starts the chooser in the home folder. A chosen folder is written with the
    // platform's separators, which are backslashes on Windows. An empty result leaves the field as
    // it was.
    const QString start = edit->text().isEmpty() ? QDir::homePath() : edit->text();
    const QString map = chooseFolder(this, start);
    if (!map.isEmpty()) edit->setText(QDir::toNativeSeparators(map));
}

QWidget* Tsettingsform::assenpagina() {
    auto* namen = new QGroupBox(QStringLiteral("Voorbeeldnamen op de assen"));
    // There are five example names for each axis, each with its unit. The columns hold the
    // horizontal name and its unit, then the vertical name and its unit.
    auto* tabel = new QTableWidget(5, 4, namen);
    tabel->setObjectName(QStringLiteral("voorbeeldnamen"));
    tabel->setHorizontalHeaderLabels({QStringLiteral("Hor.as"), QStringLiteral("Eenheden"),
                                      QStringLiteral("Vert.as"), QStringLiteral("Eenheden")});
    tabel->setVerticalHeaderLabels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4"), QStringLiteral("5")});
    // The columns share the width. The rows keep one fixed height, so the fixed table height
    // computed below matches them.
    tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table is at least 56 average characters wide, about 14 per column.
    tabel->setMinimumWidth(tabel->fontMetrics().averageCharWidth() * 56);
    // All five rows in view, whatever the style's header height.
    tabel->ensurePolished();
    // Polishing first applies the style, so the font metrics and the header size hint used here
    // are the ones shown. Each row is the font height plus 10. The table height is the header,
    // five rows, the frame on both sides and 2 more. With a 16 pixel font, a 24 pixel header and a
    // 1 pixel frame, this gives 24 + 5·26 + 2 + 2 = 158.
    const int rij = tabel->fontMetrics().height() + 10;
    tabel->verticalHeader()->setDefaultSectionSize(rij);
    tabel->setFixedHeight(tabel->horizontalHeader()->sizeHint().height() + 5 * rij +
                          2 * tabel->frameWidth() + 2);
    // Cell (k, c) is bound to entry k of vbx, vbxe, vby or vbye in the profile's assen. The index
    // is copied into each accessor as a size_t. The accessor returns a reference, so the binding
    // can both fill the cell and write it back.
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        binding_.cel(tabel, k, 0, [i](tinstelobject& p) -> std::string& { return p.assen.vbx[i]; });
        binding_.cel(tabel, k, 1,
                     [i](tinstelobject& p) -> std::string& { return p.assen.vbxe[i]; });
        binding_.cel(tabel, k, 2, [i](tinstelobject& p) -> std::string& { return p.assen.vby[i]; });
        binding_.cel(tabel, k, 3,
                     [i](tinstelobject& p) -> std::string& { return p.assen.vbye[i]; });
    }
    auto* namenLayout = new QVBoxLayout(namen);
    namenLayout->addWidget(tabel);

    // The group's object name is the key Lijn, and the chosen one of its three options is bound to
    // the profile's lijn.
    RadioGroup* rooster = radiogroep(
        QStringLiteral("Rooster"),
        {QStringLiteral("Geen"), QStringLiteral("Stippen"), QStringLiteral("Lijnen")}, "Lijn");
    binding_.keuze(rooster, veld(&tinstelobject::lijn));

    auto* opstarten = new QGroupBox(QStringLiteral("Opstarten met"));
    auto* velden = new QGridLayout(opstarten);
    // Each row places the name label, the name edit, the word Eenheden and the unit edit in four
    // grid columns.
    auto veldrij = [&](int r, const QString& label, QLineEdit* edit, QLineEdit* eenheid) {
        velden->addWidget(new QLabel(label), r, 0);
        velden->addWidget(edit, r, 1);
        velden->addWidget(new QLabel(QStringLiteral("Eenheden")), r, 2);
        velden->addWidget(eenheid, r, 3);
    };
    // The axis names and units live in the nested assen of a profile. veld is given members of
    // tinstelobject, so these edits instead get an accessor that reaches through p.assen for the
    // given member of tasnamen.
    auto asveld = [](std::string tasnamen::*lid) {
        return [lid](tinstelobject& p) -> std::string& { return p.assen.*lid; };
    };
    QLineEdit* xaxis = tekstvak("xaxis");
    QLineEdit* yaxis = tekstvak("yaxis");
    QLineEdit* eenheidx = tekstvak("eenheidx", 10);
    QLineEdit* eenheidy = tekstvak("eenheidy", 10);
    QLineEdit* van = tekstvak("from", 10);
    QLineEdit* tot = tekstvak("to", 10);
    binding_.tekst(xaxis, asveld(&tasnamen::xaxis));
    binding_.tekst(yaxis, asveld(&tasnamen::yaxis));
    binding_.tekst(eenheidx, asveld(&tasnamen::eenheidx));
    binding_.tekst(eenheidy, asveld(&tasnamen::eenheidy));
    binding_.tekst(van, veld(&tinstelobject::from));
    binding_.tekst(tot, veld(&tinstelobject::to));
    veldrij(0, QStringLiteral("Naam horizontale as"), xaxis, eenheidx);
    veldrij(1, QStringLiteral("Naam verticale as"), yaxis, eenheidy);
    // The range row reuses the four columns: Van and its edit, then Tot where the rows above have
    // Eenheden.
    velden->addWidget(new QLabel(QStringLiteral("Van")), 2, 0);
    velden->addWidget(van, 2, 1);
    velden->addWidget(new QLabel(QStringLiteral("Tot")), 2, 2);
    velden->addWidget(tot, 2, 3);

    auto* inhoud = kolommen({{namen, opstarten}, {rooster}});
    return pagina(
        inhoud,
        QStringLiteral("De voorbeeldnamen verschijnen als keuzes wanneer een leerling de namen "
                       "van de assen instelt; bij elke naam hoort een eenheid, die leeg mag "
                       "blijven. Onder 'Opstarten met' staan de namen en eenheden van de assen "
                       "en het bereik van de horizontale as waarmee een nieuwe grafiek begint. "
                       "Het rooster geldt voor nieuwe grafieken."));
}

QWidget* Tsettingsform::voorschriftenpagina() {
    auto* lijst = new QGroupBox(QStringLiteral("Lijst met voorschriften"));
    auto* lijstLayout = new QVBoxLayout(lijst);
    // These two check boxes are made and bound like those of vinkgroep, but without a parent; the
    // group box's layout gives them one.
    for (const Vinkje& v :
         {Vinkje{"Eigen voorschriften", "eigenformules", &tinstelobject::eigenformules},
          Vinkje{"Speciale functies", "specialefuncties", &tinstelobject::specialefuncties}}) {
        auto* c = new QCheckBox(QString::fromUtf8(v.tekst));
        c->setObjectName(QString::fromUtf8(v.sleutel));
        binding_.vink(c, veld(v.veld));
        lijstLayout->addWidget(c);
    }
    RadioGroup* start = radiogroep(
        QStringLiteral("Formule starten met"),
        {QStringLiteral("y = ......."), QStringLiteral(".....= y"), QStringLiteral("leeg")}, "yis");
    binding_.keuze(start, veld(&tinstelobject::yis));
    RadioGroup* parameters = radiogroep(
        QStringLiteral("Parameters"),
        {QStringLiteral("Geen parameters toestaan"), QStringLiteral("Parameters toestaan")},
        "parameter");
    binding_.keuze(parameters, veld(&tinstelobject::parameter));
    RadioGroup* eisen = radiogroep(
        QStringLiteral("Eisen aan voorschriften"),
        {QStringLiteral("y verplicht"), QStringLiteral("y niet verplicht")}, "yverplicht");
    binding_.keuze(eisen, veld(&tinstelobject::yverplicht), true);

    // The page has two columns: the list and the starting form on the left, parameters and
    // requirements on the right.
    return pagina(
        kolommen({{lijst, start}, {parameters, eisen}}),
        QStringLiteral("Deze instellingen bepalen hoe leerlingen een voorschrift invoeren: "
                       "waarmee het invoervenster begint, of er parameters (letters zoals a en b) "
                       "in een voorschrift mogen staan en of een voorschrift met de naam van de "
                       "verticale as moet beginnen. Onder 'Lijst met voorschriften' kiest u "
                       "welke functies naast het voorschrift in de lijst staan."));
}

QWidget* Tsettingsform::rechtepagina() {
    auto* namen = new QGroupBox(QStringLiteral("Namen"));
    auto* namenLayout = new QFormLayout(namen);
    auto* startgetal = new QComboBox;
    startgetal->setObjectName(QStringLiteral("startgetal"));
    // The box is editable, so the stored value is whatever text it holds: one of the items or a
    // name the teacher types.
    startgetal->setEditable(true);
    startgetal->addItems({QStringLiteral("Startgetal"), QStringLiteral("Begingetal"),
                          QStringLiteral("Beginwaarde"), QStringLiteral("Startwaarde")});
    auto* hellingsgetal = new QComboBox;
    hellingsgetal->setObjectName(QStringLiteral("hellingsgetal"));
    // Editable as well, so a name from the file that is no item still shows.
    hellingsgetal->setEditable(true);
    // The last item is a single space, so a name that looks empty can be picked from the list.
    hellingsgetal->addItems({QStringLiteral("Hellingsgetal"), QStringLiteral("Richtingsgetal"),
                             QStringLiteral("Helling"), QStringLiteral("Richting"),
                             QStringLiteral("Richtingscoëfficient"), QStringLiteral(" ")});
    // Room for 22 characters keeps the longest item, Richtingscoëfficient, readable in both boxes.
    for (QComboBox* c : {startgetal, hellingsgetal})
        c->setMinimumContentsLength(22);
    binding_.tekst(startgetal, veld(&tinstelobject::startgetal));
    binding_.tekst(hellingsgetal, veld(&tinstelobject::hellingsgetal));
    namenLayout->addRow(QStringLiteral("Startgetal"), startgetal);
    namenLayout->addRow(QStringLiteral("Hellingsgetal"), hellingsgetal);

    auto* punten = new QGroupBox(QStringLiteral("Punten bij het opstarten"));
    auto* puntenLayout = new QFormLayout(punten);
    puntenLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // spins and labels run in parallel: entry i of each belongs to the same spin box. Each
    // coordinate is limited to -1000 through 1000, both in the box and in its binding.
    const std::pair<const char*, std::int32_t tinstelobject::*> spins[] = {
        {"lijn_x1", &tinstelobject::lijn_x1},
        {"lijn_y1", &tinstelobject::lijn_y1},
        {"lijn_x2", &tinstelobject::lijn_x2},
        {"lijn_y2", &tinstelobject::lijn_y2}};
    const char* labels[] = {"Eerste punt x-coordinaat", "Eerste punt y-coordinaat",
                            "Tweede punt x-coordinaat", "Tweede punt y-coordinaat"};
    for (int i = 0; i < 4; ++i) {
        QSpinBox* s = draaivak(spins[i].first, -1000, 1000);
        binding_.getal(s, veld(spins[i].second), -1000, 1000);
        puntenLayout->addRow(QString::fromUtf8(labels[i]), s);
    }
    return pagina(
        kolommen({{namen}, {punten}}),
        QStringLiteral("Voor de module Rechte: de namen waarmee het startgetal en het "
                       "hellingsgetal van een rechte lijn worden aangeduid (kies er een uit de "
                       "lijst of typ een eigen naam), en de twee punten waarmee de module "
                       "begint. Twee gelijke punten geven geen lijn; dan begint de module met "
                       "de punten (2, 2) en (3, 3)."));
}

QWidget* Tsettingsform::toenamenpagina() {
    auto* gemiddeld = new QCheckBox(QStringLiteral("Gemiddelde toename"));
    gemiddeld->setObjectName(QStringLiteral("toename"));
    binding_.vink(gemiddeld, veld(&tinstelobject::toename));

    RadioGroup* weergave =
        radiogroep(QStringLiteral("Tekenen als"),
                   {QStringLiteral("Staven"), QStringLiteral("Lantaarnpalen")}, "lantaarnpaal");
    binding_.keuze(weergave, veld(&tinstelobject::lantaarnpaal), false);
    // This makes two picture buttons: i = 0 for bars and i = 1 for lamp posts, in the order of the
    // group's options. Clicking a picture clicks radio button i, so the choice goes through the
    // radio button exactly as a direct click would. Each picture sits in row i, column 1 of the
    // group's grid.
    for (int i = 0; i < 2; ++i) {
        auto* plaatje = new QToolButton;
        plaatje->setObjectName(i == 0 ? QStringLiteral("plaatjeStaven")
                                      : QStringLiteral("plaatjeLantaarnpalen"));
        const QPixmap pm = toenamenplaatje(i == 1);
        plaatje->setIcon(pm);
        // The icon size is set to the pixmap's 140 by 90, so the picture is not shrunk to the
        // default icon size.
        plaatje->setIconSize(pm.size());
        plaatje->setAutoRaise(true);
        QRadioButton* knop = weergave->button(i);
        connect(plaatje, &QToolButton::clicked, knop, &QRadioButton::click);
        weergave->grid()->addWidget(plaatje, i, 1);
    }
    return pagina(
        kolommen({{gemiddeld, weergave}}),
        QStringLiteral("Een toenamendiagram toont hoeveel een functie per stap toeneemt. Kies of "
                       "de toenamen als staven of als lantaarnpalen (een lijn met een punt erop) "
                       "worden getekend; klik daarvoor op een keuze of op het plaatje ernaast. "
                       "Met 'Gemiddelde toename' toont de module ook de gemiddelde toename."));
}

QWidget* Tsettingsform::diversenpagina() {
    auto* bovenaan = new QFormLayout;
    QLineEdit* website = tekstvak("website", 40);
    binding_.tekst(website, veld(&tinstelobject::website));
    bovenaan->addRow(QStringLiteral("Website"), website);

    auto* printen = new QCheckBox(QStringLiteral(" Printen toestaan"));
    printen->setObjectName(QStringLiteral("printen"));
    binding_.vink(printen, veld(&tinstelobject::printen));
    auto* stoppen = new QCheckBox(QStringLiteral("Waarschuwing bij stoppen Lumetra"));
    stoppen->setObjectName(QStringLiteral("stoppen"));
    binding_.vink(stoppen, veld(&tinstelobject::stoppen));

    auto* dikte = new QGroupBox(QStringLiteral("Lijndikte"));
    auto* dikteLayout = new QFormLayout(dikte);
    dikteLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Wider than the widths allowed, so that a width typed too large stays
    // in view; it is not taken over.
    QSpinBox* assen = draaivak("dikteassen", 0, 99);
    QSpinBox* grafiek = draaivak("diktegrafiek", 0, 99);
    binding_.getal(assen, veld(&tinstelobject::dikteassen), 1, 10);
    binding_.getal(grafiek, veld(&tinstelobject::diktegrafiek), 1, 10);
    dikteLayout->addRow(QStringLiteral("Assen"), assen);
    dikteLayout->addRow(QStringLiteral("Grafiek"), grafiek);

    auto* zoeken = new QGroupBox(QStringLiteral("Voorschriften zoeken"));
    auto* zoekenLayout = new QFormLayout(zoeken);
    zoekenLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Here the box and the binding share the range 1 through 999.
    QSpinBox* pogingen = draaivak("aantalpogingen", 1, 999);
    binding_.getal(pogingen, veld(&tinstelobject::aantalpogingen), 1, 999);
    zoekenLayout->addRow(QStringLiteral("Maximaal aantal pogingen"), pogingen);

    RadioGroup* trace = radiogroep(
        QStringLiteral("Trace"), {QStringLiteral("Continue"), QStringLiteral("Discreet")}, "trace");
    binding_.keuze(trace, veld(&tinstelobject::trace), true);
    RadioGroup* helling = radiogroep(QStringLiteral("Hellingfunctie"),
                                     {QStringLiteral("Δ"), QStringLiteral("h")}, "delta");
    binding_.keuze(helling, veld(&tinstelobject::delta), true);
    RadioGroup* tabel =
        radiogroep(QStringLiteral("Tabelinvoer"),
                   {QStringLiteral("Horizontaal"), QStringLiteral("Verticaal")}, "invoertabel");
    binding_.keuze(tabel, veld(&tinstelobject::invoertabel));
    auto* aanvullen = new QCheckBox(QStringLiteral("Automatisch aanvullen"));
    aanvullen->setObjectName(QStringLiteral("aanvullen"));
    binding_.vink(aanvullen, veld(&tinstelobject::aanvullen));
    // The check box joins the group's own grid in column 0 at row tabel->count(), so it sits
    // inside the Tabelinvoer box together with the options.
    tabel->grid()->addWidget(aanvullen, tabel->count(), 0);

    auto* inhoud = new QVBoxLayout;
    inhoud->addLayout(bovenaan);
    // Website spans the top. Under it are two columns: the check boxes and number groups on the
    // left, the three choice groups on the right.
    inhoud->addLayout(kolommen({{printen, stoppen, dikte, zoeken}, {trace, helling, tabel}}));
    return pagina(
        inhoud,
        QStringLiteral("Overige instellingen: het webadres dat vanuit Grafieken tekenen wordt "
                       "geopend, of er geprint mag worden, de dikte van assen en grafieken (1 tot "
                       "en met 10), het aantal pogingen bij Voorschriften zoeken, of het "
                       "programma vraagt of het echt moet stoppen, hoe de trace over een grafiek "
                       "beweegt, hoe een kleine toename wordt geschreven (Δx of h) en hoe "
                       "tabellen worden ingevoerd."));
}

namespace {

// This is a free function, so the binding is passed in. Each check box gets the group as its
// parent, its key as its object name and a tie to its bool member of the profile. The boxes appear
// in the order listed.
QGroupBox* vinkgroep(Instelbinding& binding, const QString& titel,
                     std::initializer_list<Vinkje> vinkjes) {
    auto* g = new QGroupBox(titel);
    auto* layout = new QVBoxLayout(g);
    for (const Vinkje& v : vinkjes) {
        auto* c = new QCheckBox(QString::fromUtf8(v.tekst), g);
        c->setObjectName(QString::fromUtf8(v.sleutel));
        binding.vink(c, veld(v.veld));
        layout->addWidget(c);
    }
    return g;
}

} // namespace

QWidget* Tsettingsform::menupagina() {
    using P = tinstelobject;
    QGroupBox* hoofdmenu = vinkgroep(binding_, QStringLiteral("Hoofdmenu"),
                                     {{"Rechte", "menu_lijn", &P::menu_lijn},
                                      {"Parabool", "menu_kwadraat", &P::menu_kwadraat},
                                      {"Gonio", "menu_gonio", &P::menu_gonio},
                                      {"Groei", "menu_groei", &P::menu_groei},
                                      {"Extra opties", "menu_plus", &P::menu_plus},
                                      {"Analyse", "calculus", &P::calculus},
                                      {"Profielen", "profielen", &P::profielen}});
    QGroupBox* bestand = vinkgroep(binding_, QStringLiteral("Bestand"),
                                   {{"Opslaan (als)", "bewaren_bestanden", &P::bewaren_bestanden}});
    QGroupBox* beeld = vinkgroep(binding_, QStringLiteral("Beeld in Grafieken tekenen"),
                                 {{"Schuifbalken", "schuifbalk", &P::schuifbalk},
                                  {"Tekenmode", "tekenmode", &P::tekenmode},
                                  {"Aantal berekende punten", "aantalpunten", &P::aantalpunten},
                                  {"Trace", "traceaan", &P::traceaan},
                                  {"Veel decimalen", "veeldecimalen", &P::veeldecimalen},
                                  {"Toenamendiagram", "toenamendiagram", &P::toenamendiagram}});
    // Each key here equals its member's name except Tabel importeren, whose key is import while
    // its member is importeren.
    QGroupBox* tabellen = vinkgroep(binding_, QStringLiteral("Tabellen"),
                                    {{"Horizontale tabel", "horztabel", &P::horztabel},
                                     {"Verticale tabel", "verttabel", &P::verttabel},
                                     {"Omzetten tabel", "tabellen_omzetten", &P::tabellen_omzetten},
                                     {"Fitten", "tabellen_fitten", &P::tabellen_fitten},
                                     {"Tabel importeren", "import", &P::importeren}});
    QGroupBox* invoer = vinkgroep(binding_, QStringLiteral("Invoer"),
                                  {{"Krommen", "krommen", &P::krommen},
                                   {"Somgrafiek", "som", &P::som},
                                   {"Verschil grafiek", "verschil", &P::verschil}});
    // The page has three columns: the main menu above Bestand, the view options above Invoer, and
    // the tables alone.
    return pagina(
        kolommen({{hoofdmenu, bestand}, {beeld, invoer}, {tabellen}}),
        QStringLiteral("Vink uit wat leerlingen niet mogen gebruiken. Zo verbergt u onderdelen "
                       "van het hoofdmenu en laat u knoppen en menuopdrachten van Grafieken "
                       "tekenen weg: bewaren, schuifbalken, tabellen, krommen en meer."));
}

QWidget* Tsettingsform::submenupagina() {
    using P = tinstelobject;
    // The two ways of writing the derivative are bound to toondydx.
    RadioGroup* afgeleide =
        radiogroep(QStringLiteral("Afgeleide"),
                   {QStringLiteral("dy/dx"), QStringLiteral("f ' (x)")}, "toondydx");
    binding_.keuze(afgeleide, veld(&P::toondydx), true);
    QGroupBox* analyse = vinkgroep(binding_, QStringLiteral("Analyse"),
                                   {{"Toenamediagram", "menu_toename", &P::menu_toename},
                                    {"Hellingen", "menu_helling", &P::menu_helling},
                                    {"Oppervlakten", "menu_integreren", &P::menu_integreren},
                                    {"Web-grafieken", "menu_web", &P::menu_web},
                                    {"Differentiaalvergelijkingen", "menu_dv", &P::menu_dv},
                                    {"Simultane d.v.", "menu_lindv", &P::menu_lindv},
                                    {"Tweede orde d.v.", "menu_secdv", &P::menu_secdv},
                                    {"Rijen", "menu_discreet", &P::menu_discreet}});
    QGroupBox* richtingsveld = vinkgroep(binding_, QStringLiteral("Richtingsveld"),
                                         {{"Random richtingsveld", "random_dv", &P::random_dv}});
    QGroupBox* extra = vinkgroep(binding_, QStringLiteral("Extra opties"),
                                 {{"Functies van twee variabelen", "menu_xy", &P::menu_xy},
                                  {"Lineair Programmeren", "menu_lp", &P::menu_lp},
                                  {"Financiële rekenkunde", "menu_finance", &P::menu_finance},
                                  {"Complexe functies", "menu_complex", &P::menu_complex},
                                  {"Taylor polynomen", "menu_taylor", &P::menu_taylor}});
    return pagina(
        kolommen({{afgeleide, richtingsveld}, {analyse}, {extra}}),
        QStringLiteral("Kies welke onderdelen de submenu's Analyse en Extra opties van het "
                       "hoofdmenu tonen, hoe de module Hellingen de afgeleide schrijft en of "
                       "een nieuw richtingsveld van een differentiaalvergelijking in "
                       "willekeurige punten wordt getekend."));
}

QWidget* Tsettingsform::groeipagina() {
    auto* opstarten = new QGroupBox(QStringLiteral("Opstarten met"));
    auto* velden = new QGridLayout(opstarten);
    QLineEdit* naamx = tekstvak("set_groei_naamxas");
    QLineEdit* naamy = tekstvak("set_groei_naamyas");
    QLineEdit* eenheidx = tekstvak("set_groei_eenhedenx", 10);
    QLineEdit* eenheidy = tekstvak("set_groei_eenhedeny", 10);
    QLineEdit* van = tekstvak("set_groei_van", 10);
    QLineEdit* tot = tekstvak("set_groei_tot", 10);
    binding_.tekst(naamx, veld(&tinstelobject::set_groei_naamxas));
    binding_.tekst(naamy, veld(&tinstelobject::set_groei_naamyas));
    binding_.tekst(eenheidx, veld(&tinstelobject::set_groei_eenhedenx));
    binding_.tekst(eenheidy, veld(&tinstelobject::set_groei_eenhedeny));
    binding_.tekst(van, veld(&tinstelobject::set_groei_van));
    binding_.tekst(tot, veld(&tinstelobject::set_groei_tot));
    // links and rechts list the three grid rows. Entry r of links fills columns 0 and 1, and entry
    // r of rechts fills columns 2 and 3. This gives a name and unit for each axis, then Van beside
    // Tot.
    const std::pair<const char*, QLineEdit*> links[] = {
        {"Naam horizontale as", naamx}, {"Naam verticale as", naamy}, {"Van", van}};
    const std::pair<const char*, QLineEdit*> rechts[] = {
        {"Eenheden", eenheidx}, {"Eenheden", eenheidy}, {"Tot", tot}};
    for (int r = 0; r < 3; ++r) {
        velden->addWidget(new QLabel(QString::fromUtf8(links[r].first)), r, 0);
        velden->addWidget(links[r].second, r, 1);
        velden->addWidget(new QLabel(QString::fromUtf8(rechts[r].first)), r, 2);
        velden->addWidget(rechts[r].second, r, 3);
    }

    auto* formule = new QGroupBox(QStringLiteral("Groeiformule"));
    auto* formuleLayout = new QFormLayout(formule);
    formuleLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The start amount and the growth factor are extended members. They are edited in tnumberedit
    // boxes and bound with a getal call that passes no limits.
    const std::pair<const char*, extended tinstelobject::*> getallen[] = {
        {"set_constant_groei", &tinstelobject::set_constant_groei},
        {"set_toename_groei", &tinstelobject::set_toename_groei}};
    const char* labels[] = {"Beginhoeveelheid", "Groeifactor"};
    for (int i = 0; i < 2; ++i) {
        auto* e = new tnumberedit;
        e->setObjectName(QString::fromUtf8(getallen[i].first));
        binding_.getal(e, veld(getallen[i].second));
        formuleLayout->addRow(QString::fromUtf8(labels[i]), e);
    }
    return pagina(
        kolommen({{opstarten, formule}}),
        QStringLiteral("Voor de module Groeigrafiek: de namen en eenheden van de assen, het "
                       "bereik van de horizontale as en de groeiformule waarmee de module "
                       "begint. Beginhoeveelheid en groeifactor mogen ook als berekening worden "
                       "getypt, zoals 3/2; een rood vak bevat geen getal en wordt niet "
                       "overgenomen."));
}

} // namespace lumetra
