/*
 * Implements the edit dialog for one recurring timer entry, stored in table Timer2 or, when
 * m_lngBETimer is 3, in Timer3. The constructor only builds widgets, menus and connections.
 * Init_Form reads m_lngBETimer and m_lngTimerID, fills the candidate and chosen lists, sets the
 * defaults and creates both date boxes; init_Timer can then load a stored row, and showModal runs
 * the dialog. Option groups drive the form: selectOption checks a button and emits idClicked, so
 * the same handlers run as for a user click. On accept, readForm takes a snapshot, checkEntry
 * judges it and saveEntry writes it in one transaction.
 */
#include "frmBalanceTimer2Edit.h"

#include "AddressTabs.h"
#include "Clock.h"
#include "Database.h"
#include "DateText.h"
#include "DesignFit.h"
#include "DialogFrame.h"
#include "KovatDateBox.h"
#include "ModZerin.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "TimePicker.h"
#include "ToolPictures.h"
#include "Twips.h"
#include "UpDown.h"
#include "WaitCursor.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"
#include "clsLocalSettings.h"
#include "frmDatumWaehlen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

namespace zerin {

namespace {

// Used both as the object name and as the name passed to registerWindow.
const QString kFormName = QStringLiteral("frmBalanceTimer2Edit");
// Item data role that holds each list row's key: a number followed by K, as built by
// addObjectItem, e.g. "42K". Duplicate checks compare these strings.
constexpr int kKeyRole = Qt::UserRole;

// Puts a widget at a place given in twips of its parent.
void place(QWidget* w, int left, int top, int width, int height)
{
    // Design coordinates are in twips, and twips(w, …) turns each one into pixels for w, so every
    // layout number in this file is in form-design units.
    w->setGeometry(twips(w, left), twips(w, top), twips(w, width), twips(w, height));
}

// A right-aligned line edit for a count. Counts stay free text and are read back as strings by the
// spin, limit and save helpers.
QLineEdit* numberBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// Labels get the design height of 285 twips, and widenToText then adjusts their width to the text.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    place(l, left, top, width, 285);
    widenToText(l);
    return l;
}

// Each radio button's id in its group is its index. This is what checkedId returns and what the
// stored option columns hold. Its object name is the group's name plus _index, e.g. optTaeglich_1.
QRadioButton* option(QButtonGroup* group, QWidget* parent, int index, const QString& text)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(group->objectName() + QStringLiteral("_%1").arg(index));
    group->addButton(button, index);
    return button;
}

// Every time picker shows hours, minutes and seconds, and starts at midnight until Init_Form or
// init_Timer sets it.
QTimeEdit* timePicker(QWidget* parent, const QString& name)
{
    auto* picker = new TimePicker(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    picker->setTime(QTime(0, 0));
    return picker;
}

UpDown* upDown(QWidget* parent, const QString& name)
{
    auto* control = new UpDown(parent);
    control->setObjectName(name);
    return control;
}

// A flat, one-column object list: rows cannot be edited, and only one whole row can be selected at
// a time.
QTreeWidget* objectList(QWidget* parent, const QString& name, const QString& column)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(1);
    list->setHeaderLabels({column});
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setUniformRowHeights(true);
    return list;
}

// Turns a key made by addObjectItem, such as "42K", back into its number through vbVal and
// half-even rounding.
int numberOfKey(const QString& key)
{
    return int(roundHalfEvenToInt(vbVal(key)));
}

void setEnabledAll(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}

} // namespace

frmBalanceTimer2Edit::frmBalanceTimer2Edit(QWidget* parent) : QDialog(parent)
{
    setObjectName(kFormName);
    // Registered under its form name so that the window registry can find it; done removes it
    // again.
    registerWindow(this, kFormName);
    setDialogFrame(this, DialogBorder::Fixed);
    buildControls();
    buildMenus();
    connectHandlers();
    // Fixed size of 10350 by 8450 twips; Init_Form sets the same size again.
    setFixedSize(twips(this, 10350), twips(this, 8850 - 400));
}

frmBalanceTimer2Edit::~frmBalanceTimer2Edit()
{
    // Releases the date boxes and their picker slots if done has not already done so. The
    // m_unloaded flag makes Form_Unload run only once.
    Form_Unload();
}

// ---- Controls -----------------------------------------------------------------

void frmBalanceTimer2Edit::buildControls()
{
    // The object lists go first, on the left; every other frame is placed to their right, from
    // 3060 twips on.
    buildLists();

    auto* frmHaeufigkeit = new QGroupBox(QStringLiteral("Häufigkeit"), this);
    frmHaeufigkeit->setObjectName(QStringLiteral("frmHaeufigkeit"));
    place(frmHaeufigkeit, 3060, 100, 1500, 1560);
    m_optHaeufigkeit = new QButtonGroup(this);
    m_optHaeufigkeit->setObjectName(QStringLiteral("optHaeufigkeit"));
    const QString freq[] = {QStringLiteral("Tägl&ich"), QStringLiteral("&Wöchentlich"),
                            QStringLiteral("M&onatlich"), QStringLiteral("&Jährlich")};
    // Four options with ids 0 to 3, stacked 300 twips apart. The chosen id picks which of the four
    // frames built next is shown.
    for (int i = 0; i < 4; ++i)
        place(option(m_optHaeufigkeit, frmHaeufigkeit, i, freq[i]), 60, 300 + i * 300, 1430, 285);

    // All four frequency frames share one place beside this group; optHaeufigkeitClick shows only
    // the frame whose index was chosen.
    buildFrequencyFrames();

    // Per-day rule.
    auto* proTag = new QGroupBox(QStringLiteral("Häufigkeit pro Tag"), this);
    proTag->setObjectName(QStringLiteral("frmHaeufigkeitProTag"));
    place(proTag, 3100, 1740, 7130, 1700);
    m_optHaeufigkeitProTag = new QButtonGroup(this);
    m_optHaeufigkeitProTag->setObjectName(QStringLiteral("optHaeufigkeitProTag"));
    // Id 0 goes with the single time picker. Id 1 goes with the interval box, its unit, and the
    // start and end pickers. Id 2 goes with none of them. optHaeufigkeitProTagClick enables the
    // matching controls.
    place(option(m_optHaeufigkeitProTag, proTag, 0, QStringLiteral("&Einmalig um")), 120, 300, 1500,
          285);
    m_DTPHaeufigkeitProTagEinmal = timePicker(proTag, QStringLiteral("DTPHaeufigkeitProTagEinmal"));
    place(m_DTPHaeufigkeitProTagEinmal, 1680, 270, 1400, 315);
    place(option(m_optHaeufigkeitProTag, proTag, 1, QStringLiteral("A&lle")), 120, 660, 800, 285);
    m_txtHaeufigkeitProTagJede =
        numberBox(proTag, QStringLiteral("txtHaeufigkeitProTagJede"), QStringLiteral("1"));
    place(m_txtHaeufigkeitProTagJede, 960, 630, 600, 315);
    m_UpDoHaeufigkeitProTagJede = upDown(proTag, QStringLiteral("UpDoHaeufigkeitProTagJede"));
    place(m_UpDoHaeufigkeitProTagJede, 1560, 630, 240, 315);
    m_cboHaeufigkeitProTagEinheit = new QComboBox(proTag);
    m_cboHaeufigkeitProTagEinheit->setObjectName(QStringLiteral("cboHaeufigkeitProTagEinheit"));
    m_cboHaeufigkeitProTagEinheit->addItems(
        {QStringLiteral("Minute(n)"), QStringLiteral("Stunde(n)")});
    // Combos start with no item chosen (index -1) until Init_Form or a loaded row sets one.
    m_cboHaeufigkeitProTagEinheit->setCurrentIndex(-1);
    place(m_cboHaeufigkeitProTagEinheit, 1860, 630, 1400, 315);
    QLabel* startet = label(proTag, QStringLiteral("Sta&rtet um"), 960, 1050, 1000);
    m_DTPHaeufigkeitProTagStart = timePicker(proTag, QStringLiteral("DTPHaeufigkeitProTagStart"));
    place(m_DTPHaeufigkeitProTagStart, 1980, 1020, 1400, 315);
    startet->setBuddy(m_DTPHaeufigkeitProTagStart);
    QLabel* endet = label(proTag, QStringLiteral("Endet &um"), 3600, 1050, 900);
    m_DTPHaeufigkeitProTagEnde = timePicker(proTag, QStringLiteral("DTPHaeufigkeitProTagEnde"));
    place(m_DTPHaeufigkeitProTagEnde, 4500, 1020, 1400, 315);
    endet->setBuddy(m_DTPHaeufigkeitProTagEnde);
    place(option(m_optHaeufigkeitProTag, proTag, 2, QStringLiteral("Endl&os")), 120, 1380, 1500,
          285);

    // Run length.
    auto* dauer = new QGroupBox(QStringLiteral("Balancierungsdauer"), this);
    dauer->setObjectName(QStringLiteral("frmBalancierungsart"));
    place(dauer, 3100, 3500, 7130, 720);
    label(dauer, QStringLiteral("Gesamtzeit"), 120, 330, 1000);
    m_txtGesamtZeit = numberBox(dauer, QStringLiteral("txtGesamtZeit"), QStringLiteral("0"));
    place(m_txtGesamtZeit, 1200, 300, 900, 315);
    m_cboZeitEinheit = new QComboBox(dauer);
    m_cboZeitEinheit->setObjectName(QStringLiteral("cboZeitEinheit"));
    m_cboZeitEinheit->addItems(
        {QStringLiteral("Sekunden"), QStringLiteral("Minuten"), QStringLiteral("Stunden")});
    m_cboZeitEinheit->setCurrentIndex(-1);
    place(m_cboZeitEinheit, 2160, 300, 1500, 315);

    // Period.
    m_frmDauer = new QGroupBox(QStringLiteral("Dauer"), this);
    m_frmDauer->setObjectName(QStringLiteral("frmDauer"));
    place(m_frmDauer, 3100, 4280, 7130, 1380);
    QLabel* beginn = label(m_frmDauer, QStringLiteral("Balanc&ierungsbeginn"), 120, 330, 2100);
    m_txtAnfangDatum = new QLineEdit(m_frmDauer);
    m_txtAnfangDatum->setObjectName(QStringLiteral("txtAnfangDatum"));
    place(m_txtAnfangDatum, 2250, 300, 1300, 315);
    beginn->setBuddy(m_txtAnfangDatum);
    m_cmdDatePickBalBeginn = new QPushButton(m_frmDauer);
    m_cmdDatePickBalBeginn->setObjectName(QStringLiteral("cmdDatePickBalBeginn"));
    m_cmdDatePickBalBeginn->setText(QStringLiteral("..."));
    place(m_cmdDatePickBalBeginn, 3570, 300, 360, 315);
    m_DTPAnfangZeit = timePicker(m_frmDauer, QStringLiteral("DTPAnfangZeit"));
    place(m_DTPAnfangZeit, 3990, 300, 1400, 315);
    m_optEnddatum = new QButtonGroup(this);
    m_optEnddatum->setObjectName(QStringLiteral("optEnddatum"));
    // The first option is added with id 1 and the second with id 0. Id 0 means an end date is set,
    // which optEnddatumClick and readForm rely on; Init_Form selects id 1.
    place(option(m_optEnddatum, m_frmDauer, 1, QStringLiteral("&Balancierung Endlos")), 120, 660,
          2500, 285);
    place(option(m_optEnddatum, m_frmDauer, 0, QStringLiteral("Balancierungs&ende")), 120, 1000,
          2100, 285);
    m_txtEndeDatum = new QLineEdit(m_frmDauer);
    m_txtEndeDatum->setObjectName(QStringLiteral("txtEndeDatum"));
    place(m_txtEndeDatum, 2250, 970, 1300, 315);
    m_cmdDatePickBalEnde = new QPushButton(m_frmDauer);
    m_cmdDatePickBalEnde->setObjectName(QStringLiteral("cmdDatePickBalEnde"));
    m_cmdDatePickBalEnde->setText(QStringLiteral("..."));
    place(m_cmdDatePickBalEnde, 3570, 970, 360, 315);
    m_DTPEndeZeit = timePicker(m_frmDauer, QStringLiteral("DTPEndeZeit"));
    place(m_DTPEndeZeit, 3990, 970, 1400, 315);

    // Addresses.
    AddressTabsOptions options;
    options.previewFitHeight = 870;
    m_tabs = new AddressTabs(this, options, this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    place(m_tabs, 3100, 5720, 7130, 2200);
    m_tabs->textList()->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_cmdAccept = new QPushButton(this);
    m_cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    place(m_cmdAccept, 7410, 8000, 1350, 360);
    m_cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(m_cmdCancel, 8880, 8000, 1350, 360);
    // No button answers Enter.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The frames' caption is taller here than in the design.
    for (QGroupBox* frame : findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        fitIntoFrame(frame);
}

void frmBalanceTimer2Edit::buildFrequencyFrames()
{
    const QString titles[] = {QStringLiteral("Täglich"), QStringLiteral("Wöchentlich"),
                              QStringLiteral("Monatlich"), QStringLiteral("Jährlich")};
    const QString names[] = {QStringLiteral("frmTaeglich"), QStringLiteral("frmWoechentlich"),
                             QStringLiteral("frmMonatlich"), QStringLiteral("frmJaehrlich")};
    for (int i = 0; i < 4; ++i) {
        m_frames[i] = new QGroupBox(titles[i], this);
        m_frames[i]->setObjectName(names[i]);
        place(m_frames[i], 4590, 100, 5640, 1560);
    }

    QGroupBox* f = m_frames[0];
    // In frame 0, option 0 enables the count box and its spinner. Option 1 enables the free-text
    // day list and the "..." button, which opens frmTage.
    m_optTaeglich = new QButtonGroup(this);
    m_optTaeglich->setObjectName(QStringLiteral("optTaeglich"));
    place(option(m_optTaeglich, f, 0, QStringLiteral("&Alle")), 120, 330, 800, 285);
    m_txtTaeglichTageAlle =
        numberBox(f, QStringLiteral("txtTaeglichTageAlle"), QStringLiteral("1"));
    place(m_txtTaeglichTageAlle, 1000, 300, 600, 315);
    m_UpDoTaeglich = upDown(f, QStringLiteral("UpDoTaeglich"));
    place(m_UpDoTaeglich, 1600, 300, 240, 315);
    label(f, QStringLiteral("Tag(e)"), 1920, 330, 800);
    place(option(m_optTaeglich, f, 1, QStringLiteral("&Einzelne Tage")), 120, 780, 1700, 285);
    m_txtTaeglichTageEinzel = new QLineEdit(f);
    m_txtTaeglichTageEinzel->setObjectName(QStringLiteral("txtTaeglichTageEinzel"));
    place(m_txtTaeglichTageEinzel, 1900, 750, 2900, 315);
    m_cmdTage = new QPushButton(QStringLiteral("..."), f);
    m_cmdTage->setObjectName(QStringLiteral("cmdTage"));
    place(m_cmdTage, 4860, 750, 420, 315);

    f = m_frames[1];
    QLabel* alle = label(f, QStringLiteral("&Alle"), 120, 330, 500);
    m_txtWoechentlichWochenAlle =
        numberBox(f, QStringLiteral("txtWoechentlichWochenAlle"), QStringLiteral("1"));
    place(m_txtWoechentlichWochenAlle, 660, 300, 600, 315);
    alle->setBuddy(m_txtWoechentlichWochenAlle);
    m_UpDown3 = upDown(f, QStringLiteral("UpDown3"));
    place(m_UpDown3, 1260, 300, 240, 315);
    label(f, QStringLiteral("Woche(n) am"), 1580, 330, 1300);
    const QString days[] = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                            QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                            QStringLiteral("So")};
    // Seven weekday boxes, starting with Mo. The first five sit on one row at x = 120 + i·900; the
    // last two start again from the left on a second row, so Sa sits at 120 and So at 1020.
    for (int i = 0; i < 7; ++i) {
        m_chk[i] = new QCheckBox(days[i], f);
        m_chk[i]->setObjectName(QStringLiteral("chk") + days[i]);
        if (i < 5)
            place(m_chk[i], 120 + i * 900, 780, 800, 285);
        else
            place(m_chk[i], 120 + (i - 5) * 900, 1140, 800, 285);
    }

    f = m_frames[2];
    // Frame 2 offers two exclusive rows. Option 0 uses a day number and a month count. Option 1
    // uses an ordinal from the first combo, a weekday from the second combo and a month count.
    // optMonatlichClick resets and disables the row not chosen.
    m_optMonatlich = new QButtonGroup(this);
    m_optMonatlich->setObjectName(QStringLiteral("optMonatlich"));
    place(option(m_optMonatlich, f, 0, QStringLiteral("&Am")), 120, 330, 600, 285);
    m_txtMonatlichTageAlle =
        numberBox(f, QStringLiteral("txtMonatlichTageAlle"), QStringLiteral("1"));
    place(m_txtMonatlichTageAlle, 780, 300, 500, 315);
    m_UpDoMonatlichTageAlle = upDown(f, QStringLiteral("UpDoMonatlichTageAlle"));
    place(m_UpDoMonatlichTageAlle, 1280, 300, 240, 315);
    label(f, QStringLiteral("Tag"), 1580, 330, 400);
    label(f, QStringLiteral("Alle"), 2040, 330, 500);
    m_txtMonatlichMonateAlle =
        numberBox(f, QStringLiteral("txtMonatlichMonateAlle"), QStringLiteral("1"));
    place(m_txtMonatlichMonateAlle, 2560, 300, 500, 315);
    m_UpDoMonatlichMonateAlle = upDown(f, QStringLiteral("UpDoMonatlichMonateAlle"));
    place(m_UpDoMonatlichMonateAlle, 3060, 300, 240, 315);
    label(f, QStringLiteral("Monat(e)"), 3360, 330, 900);
    place(option(m_optMonatlich, f, 1, QStringLiteral("A&m")), 120, 780, 600, 285);
    m_cboMonatlichTageAm = new QComboBox(f);
    m_cboMonatlichTageAm->setObjectName(QStringLiteral("cboMonatlichTageAm"));
    m_cboMonatlichTageAm->addItems({QStringLiteral("1."), QStringLiteral("2."),
                                    QStringLiteral("3."), QStringLiteral("4."),
                                    QStringLiteral("Letzter")});
    m_cboMonatlichTageAm->setCurrentIndex(-1);
    place(m_cboMonatlichTageAm, 780, 750, 900, 315);
    m_cboMonatlichTageAmTage = new QComboBox(f);
    m_cboMonatlichTageAmTage->setObjectName(QStringLiteral("cboMonatlichTageAmTage"));
    // This combo starts at Sonntag, so its stored index 0 is that entry, while the checkboxes in
    // frame 1 start at Mo.
    m_cboMonatlichTageAmTage->addItems({QStringLiteral("Sonntag"), QStringLiteral("Montag"),
                                        QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
                                        QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                                        QStringLiteral("Samstag")});
    m_cboMonatlichTageAmTage->setCurrentIndex(-1);
    place(m_cboMonatlichTageAmTage, 1740, 750, 1300, 315);
    label(f, QStringLiteral("alle"), 3100, 780, 400);
    m_txtMonatlichTageAmMonateAlle =
        numberBox(f, QStringLiteral("txtMonatlichTageAmMonateAlle"), QStringLiteral("1"));
    place(m_txtMonatlichTageAmMonateAlle, 3520, 750, 500, 315);
    m_UpDoMonatlichTageAmMonateAlle = upDown(f, QStringLiteral("UpDoMonatlichTageAmMonateAlle"));
    place(m_UpDoMonatlichTageAmMonateAlle, 4020, 750, 240, 315);
    label(f, QStringLiteral("Monat(e)"), 4320, 780, 900);

    f = m_frames[3];
    // Frame 3's three rows are alike, so a table drives them. Each row names its two labels and
    // the members that its box and spinner are written to, through pointers.
    struct Row
    {
        const char* before;
        const char* after;
        QLineEdit** box;
        UpDown** spin;
        const char* boxName;
        const char* spinName;
    };
    const Row rows[] = {
        {"Am", "Tag", &m_txtJaehrlichTageAlle, &m_UpDown1, "txtJaehrlichTageAlle", "UpDown1"},
        {"Im", "Monat", &m_txtJaehrlichMonateAlle, &m_UpDown2, "txtJaehrlichMonateAlle", "UpDown2"},
        {"Alle", "Jahr(e)", &m_txtJaehrlichJahreAlle, &m_UpDown4, "txtJaehrlichJahreAlle",
         "UpDown4"},
    };
    for (int i = 0; i < 3; ++i) {
        // Rows sit 390 twips apart, at tops 300, 690 and 1080. Labels are 30 twips lower so that
        // they line up with the text in the boxes.
        const int top = 300 + i * 390;
        label(f, QString::fromUtf8(rows[i].before), 120, top + 30, 500);
        *rows[i].box = numberBox(f, QString::fromLatin1(rows[i].boxName), QStringLiteral("1"));
        place(*rows[i].box, 660, top, 500, 315);
        *rows[i].spin = upDown(f, QString::fromLatin1(rows[i].spinName));
        place(*rows[i].spin, 1160, top, 240, 315);
        label(f, QString::fromUtf8(rows[i].after), 1480, top + 30, 900);
    }
}

void frmBalanceTimer2Edit::buildLists()
{
    m_lvwDatei = objectList(this, QStringLiteral("lvwDatei"), QStringLiteral("Dateien"));
    place(m_lvwDatei, 120, 120, 2910, 5640);
    m_cmdDateiAdd = new QPushButton(this);
    m_cmdDateiAdd->setObjectName(QStringLiteral("cmdDateiAdd"));
    m_cmdDateiAdd->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_cmdDateiAdd->setToolTip(QStringLiteral("Datei hinzufügen"));
    place(m_cmdDateiAdd, 120, 5850, 600, 360);
    m_cmdDateiDel = new QPushButton(this);
    m_cmdDateiDel->setObjectName(QStringLiteral("cmdDateiDel"));
    m_cmdDateiDel->setIcon(toolIcon(ToolPicture::Delete));
    m_cmdDateiDel->setToolTip(QStringLiteral("Datei entfernen"));
    place(m_cmdDateiDel, 780, 5850, 600, 360);
    // The chosen list below holds the objects picked for this timer; readForm turns its rows into
    // chosenNumbers.
    m_lvwDateiNrListe =
        objectList(this, QStringLiteral("lvwDateiNrListe"), QStringLiteral("Datei(en)"));
    place(m_lvwDateiNrListe, 120, 6300, 2910, 1830);
}

void frmBalanceTimer2Edit::buildMenus()
{
    // Menus 0 and 1 serve the candidate and chosen lists, and menus 2 and 3 serve the text and
    // picture address lists of m_tabs. eventFilter opens them when the right button is released.
    const char* const names[] = {"mnuKontext1", "mnuKontext2", "mnuKontext3", "mnuKontext4"};
    for (int i = 0; i < 4; ++i) {
        m_mnuKontext[i] = new QMenu(QStringLiteral("Kontext%1").arg(i + 1), this);
        m_mnuKontext[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    // Adds a named action whose trigger runs slot. The menu is the connection's context, so the
    // connection ends when the menu is destroyed.
    auto add = [](QMenu* menu, const char* name, const QString& text, auto&& slot) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, menu, slot);
        return a;
    };
    add(m_mnuKontext[0], "mnuDateiAnzeigen", QStringLiteral("Datei anzeigen"),
        [this] { showObject(false); });
    add(m_mnuKontext[0], "mnuDateiAdd", QStringLiteral("Datei hinzufügen"),
        [this] { AddDateiToListe(); });
    add(m_mnuKontext[1], "mnuDateiNrListeAnzeigen", QStringLiteral("Datei anzeigen"),
        [this] { showObject(true); });
    add(m_mnuKontext[1], "mnuDateiRemove", QStringLiteral("Datei entfernen"),
        [this] { removeChosen(); });
    add(m_mnuKontext[2], "mnuTextBearbeiten", QStringLiteral("Bearbeiten"),
        [this] { m_tabs->editTextAddresses(); });
    // Both remove actions are kept so that eventFilter can hide them while their address list is
    // empty.
    m_mnuTextEntfernen = add(m_mnuKontext[2], "mnuTextEntfernen", QStringLiteral("Entfernen"),
                             [this] { m_tabs->deleteTextAddresses(); });
    add(m_mnuKontext[3], "mnuBildHinzufuegen", QStringLiteral("Hinzufügen"),
        [this] { m_tabs->addPictureAddress(); });
    m_mnuBildEntfernen = add(m_mnuKontext[3], "mnuBildEntfernen", QStringLiteral("Entfernen"),
                             [this] { m_tabs->deletePictureAddresses(); });
}

void frmBalanceTimer2Edit::connectHandlers()
{
    // Each group's idClicked, emitted by a user click or by selectOption, runs that group's
    // handler. optEnddatumClick ignores the id and reads the checked id itself.
    connect(m_optHaeufigkeit, &QButtonGroup::idClicked, this,
            [this](int id) { optHaeufigkeitClick(id); });
    connect(m_optTaeglich, &QButtonGroup::idClicked, this,
            [this](int id) { optTaeglichClick(id); });
    connect(m_optMonatlich, &QButtonGroup::idClicked, this,
            [this](int id) { optMonatlichClick(id); });
    connect(m_optHaeufigkeitProTag, &QButtonGroup::idClicked, this,
            [this](int id) { optHaeufigkeitProTagClick(id); });
    connect(m_optEnddatum, &QButtonGroup::idClicked, this, [this](int) { optEnddatumClick(); });

    // These eight spinners share spin, which finds the matching box from the sender pointer. The
    // per-day interval spinner goes to intervalSpin instead, because it works on a box and a unit
    // combo together.
    for (UpDown* u : {m_UpDoTaeglich, m_UpDown3, m_UpDoMonatlichTageAlle, m_UpDoMonatlichMonateAlle,
                      m_UpDoMonatlichTageAmMonateAlle, m_UpDown1, m_UpDown2, m_UpDown4}) {
        connect(u, &UpDown::upClick, this, [this, u] { spin(u, true); });
        connect(u, &UpDown::downClick, this, [this, u] { spin(u, false); });
    }
    connect(m_UpDoHaeufigkeitProTagJede, &UpDown::upClick, this, [this] { intervalSpin(true); });
    connect(m_UpDoHaeufigkeitProTagJede, &UpDown::downClick, this, [this] { intervalSpin(false); });

    connect(m_cmdDateiAdd, &QPushButton::clicked, this, [this] { AddDateiToListe(); });
    connect(m_cmdDateiDel, &QPushButton::clicked, this, [this] { removeChosen(); });
    connect(m_cmdTage, &QPushButton::clicked, this, [this] { cmdTageClick(); });
    // datePick gets 1 for the start date and 2 for the end date.
    connect(m_cmdDatePickBalBeginn, &QPushButton::clicked, this, [this] { datePick(1); });
    connect(m_cmdDatePickBalEnde, &QPushButton::clicked, this, [this] { datePick(2); });
    connect(m_cmdAccept, &QPushButton::clicked, this, [this] { cmdAcceptClick(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });

    // The filter serves several jobs. Text boxes get select-all on focus, and some get checks on
    // focus-out. The two combos join the focus-out limit check. The lists take Enter and Delete.
    // The viewports take double-clicks and right clicks, since a tree widget's mouse events arrive
    // at its viewport.
    for (QWidget* w : std::initializer_list<QWidget*>{m_txtTaeglichTageAlle,
                                                      m_txtWoechentlichWochenAlle,
                                                      m_txtMonatlichTageAlle,
                                                      m_txtMonatlichMonateAlle,
                                                      m_txtMonatlichTageAmMonateAlle,
                                                      m_txtJaehrlichTageAlle,
                                                      m_txtJaehrlichMonateAlle,
                                                      m_txtJaehrlichJahreAlle,
                                                      m_txtHaeufigkeitProTagJede,
                                                      m_txtGesamtZeit,
                                                      m_txtTaeglichTageEinzel,
                                                      m_cboHaeufigkeitProTagEinheit,
                                                      m_cboZeitEinheit,
                                                      m_txtAnfangDatum,
                                                      m_lvwDatei,
                                                      m_lvwDatei->viewport(),
                                                      m_lvwDateiNrListe,
                                                      m_lvwDateiNrListe->viewport(),
                                                      m_tabs->textList()->viewport(),
                                                      m_tabs->pictureList()->viewport()})
        w->installEventFilter(this);
}

// ---- Set-up and unloading -------------------------------------------------------

void frmBalanceTimer2Edit::setAcceptCaption(const QString& caption)
{
    m_cmdAccept->setText(caption);
}

QString frmBalanceTimer2Edit::todayText() const
{
    // Today's date as text, in the date format of the local settings. It fills any date box that
    // is left empty.
    return formatPatternDate(clock().now().date(), gobjLocalSettings().DateFormat());
}

// Puts the dialog into its default state for m_lngBETimer and m_lngTimerID. Any exception skips
// the remaining steps and is shown by showError, not passed on. init_Timer must come after this,
// since it uses the date boxes made here without checking them.
void frmBalanceTimer2Edit::Init_Form()
{
    try {
        setFixedSize(twips(this, 10350), twips(this, 8850 - 400));
        for (QGroupBox* f : m_frames)
            place(f, 4590, 100, 5640, 1560);
        m_lvwDatei->setColumnWidth(0, twips(this, 2590));
        m_tabs->resetTextAddresses();
        m_tabs->textList()->setColumnWidth(0, twips(this, 5000));
        m_tabs->pictureList()->setColumnWidth(0, twips(this, 5000));
        init_Datei_Timer(m_lngBETimer);
        m_lvwDateiNrListe->setColumnWidth(0, twips(this, 2590));
        init_DateiNrListe();
        // Order matters here. Selecting Haeufigkeit 0 runs optHaeufigkeitClick, which shows frame
        // 0, resets the other frames, and itself selects Taeglich 0, Monatlich 0 and
        // HaeufigkeitProTag 0. The explicit calls that follow run those handlers once more.
        selectOption(Group::Haeufigkeit, 0);
        selectOption(Group::HaeufigkeitProTag, 0);
        // Id 1 is the option without an end date. Its handler runs before the new date boxes below
        // exist, and it checks m_endeDatum before using it.
        selectOption(Group::Enddatum, 1);
        selectOption(Group::Monatlich, 0);
        selectOption(Group::Taeglich, 0);
        m_cboHaeufigkeitProTagEinheit->setCurrentIndex(1);
        // The start time for both date rows is proposed from the current time by
        // proposedStartTime.
        const QTime start = proposedStartTime(clock().now().time());

        const QString format = gobjLocalSettings().DateFormat();
        // Date boxes from an earlier Init_Form are deleted first, so a repeated call replaces them
        // rather than adding more.
        delete m_anfangDatum;
        m_anfangDatum = new KovatDateBox(this);
        m_anfangDatum->setTextBox(m_txtAnfangDatum);
        m_anfangDatum->setDateFormatSpecifier(format);
        m_anfangDatum->setTextFormated(todayText());
        delete m_endeDatum;
        m_endeDatum = new KovatDateBox(this);
        m_endeDatum->setTextBox(m_txtEndeDatum);
        m_endeDatum->setDateFormatSpecifier(format);
        m_endeDatum->setTextFormated(todayText());
        // After each update, an end date the user emptied is refilled with today.
        connect(m_endeDatum, &KovatDateBox::AfterUpdate, this, [this] { endeDatumAfterUpdate(); });
        // Both boxes are registered with frmDatumWaehlen under their option slots. Form_Unload
        // clears these slots again, but only while they still point at these boxes.
        frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionAnfangDatum, m_anfangDatum);
        frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionEndeDatum, m_endeDatum);

        setEnabledAll({m_txtEndeDatum, m_cmdDatePickBalEnde}, false);
        m_DTPAnfangZeit->setTime(start);
        m_DTPEndeZeit->setTime(start);
        // The per-day window defaults to the whole day, 00:00:00 to 23:59:59. init_Timer uses the
        // same defaults for null columns.
        m_DTPHaeufigkeitProTagStart->setTime(QTime(0, 0));
        m_DTPHaeufigkeitProTagEnde->setTime(QTime(23, 59, 59));
    } catch (const std::exception& e) {
        showError(e, MsgIcon::None);
    }
}

void frmBalanceTimer2Edit::showModal()
{
    // Kept above its list window, which it belongs to.
    setDialogOwner(this, m_frmCallingForm);
    exec();
}

void frmBalanceTimer2Edit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // In the middle of the screen, placed once its frame is known.
    if (!m_centred)
        centreOnScreen(this);
    // m_centred is set after the first show, so any later show keeps the window wherever it was
    // moved.
    m_centred = true;
}

void frmBalanceTimer2Edit::done(int result)
{
    // Form_Unload runs before the base done, so the date boxes and picker slots are released while
    // the dialog is still open. The destructor's later call then does nothing.
    Form_Unload();
    QDialog::done(result);
    // The next opening starts from a fresh window.
    WindowRegistry::instance().remove(this);
    // deleteLater takes effect once control is back in the event loop, so exec in showModal
    // returns on an object that still exists.
    deleteLater();
}

void frmBalanceTimer2Edit::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Another dialog may have put its own box into a slot since then; only a slot that still holds
    // this dialog's box is cleared.
    if (frmDatumWaehlen::optionTarget(frmDatumWaehlen::OptionAnfangDatum) == m_anfangDatum)
        frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionAnfangDatum, nullptr);
    if (frmDatumWaehlen::optionTarget(frmDatumWaehlen::OptionEndeDatum) == m_endeDatum)
        frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionEndeDatum, nullptr);
    delete m_anfangDatum;
    m_anfangDatum = nullptr;
    delete m_endeDatum;
    m_endeDatum = nullptr;
}

void frmBalanceTimer2Edit::cmdCancelClick()
{
    trapped(MsgIcon::Critical, [this] { reject(); });
}

void frmBalanceTimer2Edit::keyPressEvent(QKeyEvent* event)
{
    // Esc cancels; Enter saves nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through the cancel button, so cmdCancelClick runs instead of QDialog's own
        // handling of the key.
        m_cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Option groups ----------------------------------------------------------------

QButtonGroup* frmBalanceTimer2Edit::groupOf(Group group) const
{
    switch (group) {
    case Group::Haeufigkeit:
        return m_optHaeufigkeit;
    case Group::Taeglich:
        return m_optTaeglich;
    case Group::Monatlich:
        return m_optMonatlich;
    case Group::HaeufigkeitProTag:
        return m_optHaeufigkeitProTag;
    case Group::Enddatum:
        return m_optEnddatum;
    }
    return nullptr;
}

void frmBalanceTimer2Edit::selectOption(Group group, int index)
{
    QButtonGroup* g = groupOf(group);
    // An id that no button has, e.g. a stored option value of 7, makes button return null and
    // leads to the exception below. Callers run this inside trapped or try, which report it.
    QAbstractButton* button = g->button(index);
    if (!button)
        throw std::runtime_error("Ungültiger Prozeduraufruf oder ungültiges Argument");
    // Checking a button in code emits no click: the behaviour runs here.
    button->setChecked(true);
    // The signal is emitted even when the button was already checked, so the handler's resets run
    // every time.
    emit g->idClicked(index);
}

int frmBalanceTimer2Edit::selectedOption(Group group) const
{
    // Returns -1 while no button of the group is checked.
    return groupOf(group)->checkedId();
}

void frmBalanceTimer2Edit::optHaeufigkeitClick(int index)
{
    // For the chosen index 0 to 3, the fields of every other frame return to their defaults:
    // counts become 1, the day list and combos are emptied, and weekdays are cleared. For example,
    // index 2 resets frames 0, 1 and 3 but keeps frame 2's values. Only the chosen frame then
    // stays visible.
    trapped(MsgIcon::None, [&] {
        if (index != 0) {
            // The nested call runs optTaeglichClick(0), which enables the count row; the two lines
            // after it restore that row's default values.
            selectOption(Group::Taeglich, 0);
            m_txtTaeglichTageAlle->setText(QStringLiteral("1"));
            m_txtTaeglichTageEinzel->clear();
        }
        if (index != 1) {
            m_txtWoechentlichWochenAlle->setText(QStringLiteral("1"));
            for (QCheckBox* c : m_chk)
                c->setChecked(false);
        }
        if (index != 2) {
            selectOption(Group::Monatlich, 0);
            m_txtMonatlichTageAlle->setText(QStringLiteral("1"));
            m_txtMonatlichMonateAlle->setText(QStringLiteral("1"));
            m_cboMonatlichTageAm->setCurrentIndex(-1);
            m_cboMonatlichTageAmTage->setCurrentIndex(-1);
            m_txtMonatlichTageAmMonateAlle->setText(QStringLiteral("1"));
        }
        if (index != 3) {
            for (QLineEdit* b :
                 {m_txtJaehrlichTageAlle, m_txtJaehrlichMonateAlle, m_txtJaehrlichJahreAlle})
                b->setText(QStringLiteral("1"));
        }
        for (int i = 0; i < 4; ++i)
            m_frames[i]->setVisible(i == index);
        // Each frequency change restarts the per-day rule at option 0, which also runs the time
        // limit check.
        selectOption(Group::HaeufigkeitProTag, 0);
    });
}

void frmBalanceTimer2Edit::optTaeglichClick(int index)
{
    // Option 0 uses the count and empties the day list. Any other option resets the count to 1 and
    // uses the day list, so only the active row keeps a value.
    const bool alle = index == 0;
    if (alle)
        m_txtTaeglichTageEinzel->clear();
    else
        m_txtTaeglichTageAlle->setText(QStringLiteral("1"));
    setEnabledAll({m_txtTaeglichTageAlle, m_UpDoTaeglich}, alle);
    setEnabledAll({m_txtTaeglichTageEinzel, m_cmdTage}, !alle);
    focusNextChild();
}

void frmBalanceTimer2Edit::optMonatlichClick(int index)
{
    // The row not chosen is reset: index 0 keeps the day and month counts, and index 1 keeps the
    // two combos and its month count.
    if (index != 0) {
        m_txtMonatlichTageAlle->setText(QStringLiteral("1"));
        m_txtMonatlichMonateAlle->setText(QStringLiteral("1"));
    }
    if (index != 1) {
        m_cboMonatlichTageAm->setCurrentIndex(-1);
        m_cboMonatlichTageAmTage->setCurrentIndex(-1);
        m_txtMonatlichTageAmMonateAlle->setText(QStringLiteral("1"));
    }
    const bool am = index == 0;
    setEnabledAll({m_txtMonatlichTageAlle, m_UpDoMonatlichTageAlle, m_txtMonatlichMonateAlle,
                   m_UpDoMonatlichMonateAlle},
                  am);
    setEnabledAll({m_cboMonatlichTageAm, m_cboMonatlichTageAmTage, m_txtMonatlichTageAmMonateAlle,
                   m_UpDoMonatlichTageAmMonateAlle},
                  !am);
}

void frmBalanceTimer2Edit::optHaeufigkeitProTagClick(int index)
{
    trapped(MsgIcon::None, [&] {
        // The limits are checked with the values present before the enabled states change.
        CheckZeitGrenzen();
        // Index 0 enables only the single time picker. Index 1 enables the interval box, its
        // spinner, its unit and the window's start and end. Index 2 enables none of these, and it
        // is the only index that disables the run length box and its unit.
        m_DTPHaeufigkeitProTagEinmal->setEnabled(index == 0);
        setEnabledAll({m_txtHaeufigkeitProTagJede, m_UpDoHaeufigkeitProTagJede,
                       m_cboHaeufigkeitProTagEinheit, m_DTPHaeufigkeitProTagStart,
                       m_DTPHaeufigkeitProTagEnde},
                      index == 1);
        setEnabledAll({m_txtGesamtZeit, m_cboZeitEinheit}, index != 2);
        if (index != 2)
            focusNextChild();
        // For index 2, SetGesamtZeitEnabled also sets the run length to 0.
        SetGesamtZeitEnabled();
    });
}

void frmBalanceTimer2Edit::SetGesamtZeitEnabled()
{
    // Option 2 of the per-day group has no run length, so the run length is forced to "0" and its
    // box disabled. Any other option enables the box and keeps its text.
    if (selectedOption(Group::HaeufigkeitProTag) == 2) {
        m_txtGesamtZeit->setText(QStringLiteral("0"));
        m_txtGesamtZeit->setEnabled(false);
    } else {
        m_txtGesamtZeit->setEnabled(true);
    }
}

void frmBalanceTimer2Edit::optEnddatumClick()
{
    // Id 0 is the option with an end date. Only then are the end date box, its picker button and
    // the end time enabled, and an empty end date is filled with today.
    const bool hasEnd = selectedOption(Group::Enddatum) == 0;
    setEnabledAll({m_txtEndeDatum, m_cmdDatePickBalEnde, m_DTPEndeZeit}, hasEnd);
    if (hasEnd && m_endeDatum && m_endeDatum->TextFormated().trimmed().isEmpty())
        m_endeDatum->setTextFormated(todayText());
}

void frmBalanceTimer2Edit::endeDatumAfterUpdate()
{
    // Runs after the end date box reports an update. An end date left empty becomes today, so the
    // box does not stay blank.
    if (m_endeDatum && m_endeDatum->TextFormated().trimmed().isEmpty())
        m_endeDatum->setTextFormated(todayText());
}

void frmBalanceTimer2Edit::anfangDatumOnLeave()
{
    // Called after the start box loses focus and again before a save. A blank start date is
    // replaced by today; a filled one is left for checkEntry to judge.
    if (m_anfangDatum && m_anfangDatum->TextFormated().trimmed().isEmpty())
        m_anfangDatum->setTextFormated(todayText());
}

// ---- Numbers ------------------------------------------------------------------------

void frmBalanceTimer2Edit::CheckZeitGrenzen()
{
    trapped(MsgIcon::Critical, [this] {
        // The interval and run length values and their two units travel as one TimeLimits, since
        // checkZeitGrenzen judges them together and may change any of them.
        TimeLimits limits{m_txtHaeufigkeitProTagJede->text(),
                          m_cboHaeufigkeitProTagEinheit->currentIndex(), m_txtGesamtZeit->text(),
                          m_cboZeitEinheit->currentIndex()};
        const TimeLimits before = limits;
        checkZeitGrenzen(limits);
        // Only the fields that checkZeitGrenzen changed are written back, so unchanged boxes and
        // combos are not rewritten.
        if (limits.interval != before.interval)
            m_txtHaeufigkeitProTagJede->setText(limits.interval);
        if (limits.intervalUnit != before.intervalUnit)
            m_cboHaeufigkeitProTagEinheit->setCurrentIndex(limits.intervalUnit);
        if (limits.runLengthUnit != before.runLengthUnit)
            m_cboZeitEinheit->setCurrentIndex(limits.runLengthUnit);
        if (limits.runLength != before.runLength)
            m_txtGesamtZeit->setText(limits.runLength);
    });
}

void frmBalanceTimer2Edit::spin(UpDown* control, bool up)
{
    QLineEdit* box = nullptr;
    // Each of the eight spinners maps to the count box beside it; an unknown sender does nothing.
    if (control == m_UpDoTaeglich)
        box = m_txtTaeglichTageAlle;
    else if (control == m_UpDown3)
        box = m_txtWoechentlichWochenAlle;
    else if (control == m_UpDoMonatlichTageAlle)
        box = m_txtMonatlichTageAlle;
    else if (control == m_UpDoMonatlichMonateAlle)
        box = m_txtMonatlichMonateAlle;
    else if (control == m_UpDoMonatlichTageAmMonateAlle)
        box = m_txtMonatlichTageAmMonateAlle;
    else if (control == m_UpDown1)
        box = m_txtJaehrlichTageAlle;
    else if (control == m_UpDown2)
        box = m_txtJaehrlichMonateAlle;
    else if (control == m_UpDown4)
        box = m_txtJaehrlichJahreAlle;
    if (!box)
        return;
    // Errors from the weekly and monthly spinners are shown with the Critical icon, and those from
    // the others with no icon.
    const bool stopIcon = control == m_UpDown3 || control == m_UpDoMonatlichTageAlle ||
                          control == m_UpDoMonatlichMonateAlle ||
                          control == m_UpDoMonatlichTageAmMonateAlle;
    trapped(stopIcon ? MsgIcon::Critical : MsgIcon::None, [&] {
        // A result from spinUp or spinDown that tests false leaves the box untouched.
        if (const auto text = up ? spinUp(box->text()) : spinDown(box->text()))
            box->setText(*text);
    });
}

void frmBalanceTimer2Edit::intervalSpin(bool up)
{
    trapped(MsgIcon::None, [&] {
        // The interval text and its unit travel together, since a step may return a new unit as
        // well as a new number. Each is written back only when it differs.
        IntervalSpin state{m_txtHaeufigkeitProTagJede->text(),
                           m_cboHaeufigkeitProTagEinheit->currentIndex()};
        const IntervalSpin next = up ? intervalSpinUp(state) : intervalSpinDown(state);
        if (next.unit != state.unit)
            m_cboHaeufigkeitProTagEinheit->setCurrentIndex(next.unit);
        if (next.text != state.text)
            m_txtHaeufigkeitProTagJede->setText(next.text);
        // Focus and full selection return to the interval box, so the next typed digit replaces
        // the value.
        m_txtHaeufigkeitProTagJede->setFocus();
        m_txtHaeufigkeitProTagJede->selectAll();
    });
}

// ---- Events ---------------------------------------------------------------------------

bool frmBalanceTimer2Edit::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // The start date box and the free day list are left out of select-all, so focus there keeps
    // the cursor where it lands.
    if (event->type() == QEvent::FocusIn && edit && edit != m_txtAnfangDatum &&
        edit != m_txtTaeglichTageEinzel) {
        // The whole text is selected on entry, also after a click into it.
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == m_txtTaeglichTageAlle) {
            trapped(MsgIcon::None, [this] {
                // dailyCountOnLeave returns the text the daily count should hold after focus
                // leaves; the box is rewritten only when that differs.
                const QString text = dailyCountOnLeave(m_txtTaeglichTageAlle->text());
                if (text != m_txtTaeglichTageAlle->text())
                    m_txtTaeglichTageAlle->setText(text);
            });
        } else if (watched == m_txtHaeufigkeitProTagJede || watched == m_txtGesamtZeit ||
                   watched == m_cboHaeufigkeitProTagEinheit || watched == m_cboZeitEinheit) {
            // No check runs when focus goes to a popup, such as a combo's open list, or when
            // another window is activated.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                CheckZeitGrenzen();
        } else if (watched == m_txtAnfangDatum) {
            // After the date box's own check (a text that is no date is emptied).
            QTimer::singleShot(0, this, [this] { anfangDatumOnLeave(); });
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // A double-click on the candidate list adds the current row, and one on the chosen list
        // removes it. Returning true keeps the view from handling the click itself.
        if (watched == m_lvwDatei->viewport()) {
            AddDateiToListe();
            return true;
        }
        if (watched == m_lvwDateiNrListe->viewport()) {
            removeChosen();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on the candidate list adds a row, and Delete on the chosen list removes one. Focus
        // is then set back on the list, since a message box may have taken it.
        if (watched == m_lvwDatei && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            AddDateiToListe();
            m_lvwDatei->setFocus();
            return true;
        }
        if (watched == m_lvwDateiNrListe && key == Qt::Key_Delete) {
            removeChosen();
            m_lvwDateiNrListe->setFocus();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Context menus open when the right button is released. The chosen list's menu opens only
        // when that list has a current row, and each address menu hides its remove action when
        // there is nothing to remove.
        if (mouse->button() == Qt::RightButton) {
            const QPoint at = mouse->globalPosition().toPoint();
            if (watched == m_lvwDatei->viewport()) {
                showContextMenu(m_mnuKontext[0], at);
            } else if (watched == m_lvwDateiNrListe->viewport()) {
                if (m_lvwDateiNrListe->currentItem())
                    showContextMenu(m_mnuKontext[1], at);
            } else if (watched == m_tabs->textList()->viewport()) {
                m_mnuTextEntfernen->setVisible(m_tabs->textAddressCount() > 0);
                showContextMenu(m_mnuKontext[2], at);
            } else if (watched == m_tabs->pictureList()->viewport()) {
                m_mnuBildEntfernen->setVisible(m_tabs->pictureAddressCount() > 0);
                showContextMenu(m_mnuKontext[3], at);
            }
        }
    }
    // Every event reaches the base filter, so it still goes on to its widget unless a branch above
    // returned true.
    return QDialog::eventFilter(watched, event);
}

void frmBalanceTimer2Edit::showContextMenu(QMenu* menu, const QPoint& globalPos)
{
    // popup does not block, so the chosen action runs later through its triggered connection.
    menu->popup(globalPos);
}

// ---- Lists -------------------------------------------------------------------------------

int frmBalanceTimer2Edit::textAddressCount() const
{
    // These address members only forward to m_tabs, which holds both address lists.
    return m_tabs->textAddressCount();
}

int frmBalanceTimer2Edit::pictureAddressCount() const
{
    return m_tabs->pictureAddressCount();
}

void frmBalanceTimer2Edit::clearTextAddresses()
{
    m_tabs->clearTextAddresses();
}

void frmBalanceTimer2Edit::addTextAddress(const QString& text)
{
    m_tabs->addTextAddress(text);
}

void frmBalanceTimer2Edit::StretchPicture(qint32 fX, qint32 fY)
{
    m_tabs->StretchPicture(fX, fY);
}

QTreeWidgetItem* frmBalanceTimer2Edit::addObjectItem(QTreeWidget* list, qint32 number,
                                                     const QString& text)
{
    // Each row stores its number as key text in kKeyRole, e.g. 42 becomes "42K". AddDateiToListe
    // and init_Timer compare these strings, and numberOfKey reads them back.
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKeyRole, QString::number(number) + u'K');
    list->addTopLevelItem(item);
    return item;
}

void frmBalanceTimer2Edit::init_Datei_Timer(qint32 level)
{
    // The wait cursor lasts while the candidate list is rebuilt; on an error, it is released
    // before showError opens.
    WaitCursor wait;
    try {
        m_lvwDatei->clear();
        QString sql;
        // Level 3 lists pictures from Bild, level 5 lists files whose BE is 5, and any other level
        // lists files with no BE. Each list is sorted by name.
        if (level == 3)
            sql = QStringLiteral("SELECT BildNr, Bild FROM Bild ORDER BY Bild");
        else if (level == 5)
            sql = QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE BE = 5 ORDER BY Datei;");
        else
            sql =
                QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE BE IS NULL ORDER BY Datei;");
        RecordsetPtr rs;
        if (OpenRecordset(rs, sql) == QueryStatus::Rows) {
            for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                addObjectItem(m_lvwDatei, qint32(rs->value(0).toLongLong()), textOf(rs->value(1)));
        }
        const QString window =
            level == 3 ? QStringLiteral("frmBalance3") : QStringLiteral("frmBalance1");
        // The first candidate is preselected only when this level's list window is loaded:
        // frmBalance3 for level 3, frmBalance1 otherwise.
        if (m_lvwDatei->topLevelItemCount() > 0 && IsFormLoaded(window)) {
            m_lvwDatei->setCurrentItem(m_lvwDatei->topLevelItem(0));
            m_lvwDatei->topLevelItem(0)->setSelected(true);
        }
    } catch (const std::exception& e) {
        wait.release();
        showError(e, MsgIcon::None);
    }
}

void frmBalanceTimer2Edit::init_DateiNrListe()
{
    trapped(MsgIcon::Critical, [this] {
        m_lvwDateiNrListe->clear();
        // The stored list comes from the Timer3 or Timer2 row of m_lngTimerID. When no row comes
        // back, the list stays empty.
        const bool three = m_lngBETimer == 3;
        const QString sql =
            three ? QStringLiteral(" SELECT BildNr, DateiNrListe From Timer3 WHERE Timer3ID = ") +
                        QString::number(m_lngTimerID)
                  : QStringLiteral(" SELECT DateiNr, DateiNrListe From Timer2 WHERE Timer2ID = ") +
                        QString::number(m_lngTimerID) + u';';
        RecordsetPtr rs;
        if (OpenRecordset(rs, sql) != QueryStatus::Rows)
            return;
        QStringList keys;
        // chosenNumbersOf turns the stored DateiNrListe text into numbers. Each number becomes a
        // row named by BildName or DateiName.
        for (qint32 n : chosenNumbersOf(textOf(rs->value(QStringLiteral("DateiNrListe"))))) {
            const QString key = QString::number(n) + u'K';
            // A number stored twice would be a second entry with the same key.
            if (keys.contains(key)) {
                // A repeated number is reported and skipped. Numbers 4, 9 and 4 give rows for 4
                // and 9 plus one message.
                MsgBox(QStringLiteral("Schlüssel ist nicht eindeutig in Auflistung"),
                       MsgButtons::OK, MsgIcon::Critical);
                continue;
            }
            keys << key;
            addObjectItem(m_lvwDateiNrListe, n, three ? BildName(n) : DateiName(n));
        }
    });
}

void frmBalanceTimer2Edit::AddDateiToListe()
{
    trapped(MsgIcon::Critical, [this] {
        const QTreeWidgetItem* candidate = m_lvwDatei->currentItem();
        // The candidate must be both current and selected; a current row without a selection
        // counts as none.
        if (!candidate || !candidate->isSelected()) {
            MsgBox(QStringLiteral("Bitte wählen Sie eine Datei aus!"), MsgButtons::OK,
                   MsgIcon::Information);
            return;
        }
        const QString key = candidate->data(0, kKeyRole).toString();
        // Keys are compared as text, so this path never adds a second row for a key that is
        // already listed.
        for (int i = 0; i < m_lvwDateiNrListe->topLevelItemCount(); ++i) {
            if (m_lvwDateiNrListe->topLevelItem(i)->data(0, kKeyRole).toString() == key) {
                MsgBox(QStringLiteral("Datei wurde bereits ausgewählt!"), MsgButtons::OK,
                       MsgIcon::Information);
                return;
            }
        }
        // The new row takes the candidate's number and shown name, and goes to the end of the
        // chosen list.
        addObjectItem(m_lvwDateiNrListe, numberOfKey(key), candidate->text(0));
    });
}

void frmBalanceTimer2Edit::removeChosen()
{
    trapped(MsgIcon::Critical, [this] {
        QTreeWidgetItem* current = m_lvwDateiNrListe->currentItem();
        if (!current || !current->isSelected()) {
            MsgBox(QStringLiteral("Wählen Sie bitte eine Datei aus!"), MsgButtons::OK,
                   MsgIcon::Information);
            return;
        }
        // Deleting a QTreeWidgetItem takes it out of its tree.
        delete current;
    });
}

void frmBalanceTimer2Edit::showObject(bool chosenList)
{
    trapped(MsgIcon::Critical, [&] {
        // chosenList picks the current row of the chosen list, otherwise that of the candidate
        // list. With no current row, nothing opens.
        const QTreeWidgetItem* item =
            chosenList ? m_lvwDateiNrListe->currentItem() : m_lvwDatei->currentItem();
        if (!item)
            return;
        const qint32 number = numberOfKey(item->data(0, kKeyRole).toString());
        const QString name = item->text(0);
        WindowRegistry& registry = WindowRegistry::instance();
        // Level 3 opens a picture object in frmBalance3Edit, and any other level opens a file
        // object in frmEdit. Each window is created through the registry and driven through its
        // interface, with BE -1 and the new flag off.
        if (m_lngBETimer == 3) {
            QPointer<QWidget> widget = registry.create(QStringLiteral("frmBalance3Edit"));
            if (auto* editor = dynamic_cast<IPictureObjectEditor*>(widget.data())) {
                editor->setCallingForm(this);
                editor->setNewFlag(false);
                editor->setBildNr(number);
                editor->setBE(-1);
                editor->LoadDefault();
                editor->setCaption(name);
                editor->showModal();
            }
            // The QPointer is null if the window was already destroyed, and the delete then does
            // nothing. A window that lacks the interface is deleted without being shown.
            delete widget.data();
        } else {
            QPointer<QWidget> widget = registry.create(QStringLiteral("frmEdit"));
            if (auto* editor = dynamic_cast<IFileObjectEditor*>(widget.data())) {
                editor->setCallingForm(this);
                editor->setNewFlag(false);
                editor->setDateiNr(number);
                editor->setBE(-1);
                editor->FillDateibegriff();
                widget->setWindowTitle(name);
                editor->showModal();
            }
            delete widget.data();
        }
    });
}

// ---- Day and date pickers --------------------------------------------------------------

void frmBalanceTimer2Edit::cmdTageClick()
{
    trapped(MsgIcon::Critical, [this] {
        // frmTage is created, run modally over this dialog and then deleted, using the same
        // QPointer pattern as showObject.
        QPointer<QWidget> widget = WindowRegistry::instance().create(QStringLiteral("frmTage"));
        if (auto* dialog = qobject_cast<QDialog*>(widget.data())) {
            setDialogOwner(dialog, this);
            dialog->exec();
        }
        delete widget.data();
    });
}

void frmBalanceTimer2Edit::datePick(int option)
{
    trapped(MsgIcon::None, [&] {
        // Option 1 edits the start date and option 2 the end date. The picker starts from the
        // box's current text when that box exists.
        KovatDateBox* target = option == 1 ? m_anfangDatum : m_endeDatum;
        QPushButton* button = option == 1 ? m_cmdDatePickBalBeginn : m_cmdDatePickBalEnde;
        frmDatumWaehlen picker(this);
        picker.lngOption = option;
        if (target)
            picker.setValueFromText(target->TextFormated());
        // The picker is placed 600 twips below its button, at the sum of the dialog's position,
        // the frame's offset within it and the button's offset within the frame.
        picker.move(pos() + m_frmDauer->pos() + button->pos() + QPoint(0, twips(this, 600)));
        picker.exec();
    });
}

// ---- Loading ------------------------------------------------------------------------------

void frmBalanceTimer2Edit::init_Timer(qint32 level)
{
    WaitCursor wait;
    try {
        // Only a stored entry, with a key above 0, is loaded; a new entry keeps the Init_Form
        // defaults.
        if (m_lngTimerID > 0) {
            const bool three = level == 3;
            const QString sql =
                QStringLiteral("SELECT * FROM ") +
                (three ? QStringLiteral(" Timer3 ") : QStringLiteral(" Timer2 ")) +
                QStringLiteral(" WHERE ") +
                (three ? QStringLiteral(" Timer3ID = ") : QStringLiteral(" Timer2ID = ")) +
                QString::number(m_lngTimerID) + u';';
            RecordsetPtr rs;
            if (OpenRecordset(rs, sql) == QueryStatus::Rows) {
                auto v = [&](const char* column) { return rs->value(QString::fromLatin1(column)); };
                auto index = [&](const char* column) {
                    // index reads any column as a rounded number; for example, "2" or 2.0 gives 2.
                    // It serves the option ids, the checkbox flags and the key columns.
                    return int(roundHalfEvenToInt(vbVal(textOf(v(column)))));
                };
                auto text = [&](const char* column) { return textOf(v(column)).trimmed(); };
                // A stored number shows in plain digits, never with an exponent.
                auto number = [&](const char* column) {
                    const QVariant value = v(column);
                    return value.typeId() == QMetaType::Double ? plainNumber(value.toDouble())
                                                               : text(column);
                };
                auto check = [&](const char* column) { return index(column) != 0; };
                auto combo = [&](QComboBox* box, const char* column) {
                    const QVariant value = v(column);
                    // A null column leaves the combo empty. A stored index outside the combo's
                    // items, e.g. 5 for the five-item ordinal combo, throws and stops the loading.
                    if (isDbNull(value) || !value.isValid()) {
                        box->setCurrentIndex(-1);
                        return;
                    }
                    const int i = int(roundHalfEvenToInt(vbVal(textOf(value))));
                    if (i < 0 || i >= box->count())
                        throw std::runtime_error(
                            "Ungültiger Prozeduraufruf oder ungültiges Argument");
                    box->setCurrentIndex(i);
                };
                auto time = [&](const char* column, QTime ifNull) {
                    const QVariant value = v(column);
                    if (isDbNull(value) || !value.isValid())
                        return ifNull;
                    // A value readable as a date and time gives its time part; otherwise it is
                    // read as a plain time.
                    const QDateTime dt = value.toDateTime();
                    return dt.isValid() ? dt.time() : value.toTime();
                };

                // Order matters: each option group is selected before its fields are filled,
                // because its handler resets the fields of the choices not taken. Selecting
                // Haeufigkeit first also resets the per-day option, which is set again further
                // down.
                selectOption(Group::Haeufigkeit, index("Haeufigkeit"));
                selectOption(Group::Taeglich, index("Taeglich"));
                m_txtTaeglichTageAlle->setText(number("TaeglichTageAlle"));
                m_txtTaeglichTageEinzel->setText(text("TaeglichTageEinzel"));
                m_txtWoechentlichWochenAlle->setText(number("WoechentlichWochenAlle"));
                const char* const days[] = {"WoechentlichWochenMo", "WoechentlichWochenDi",
                                            "WoechentlichWochenMi", "WoechentlichWochenDo",
                                            "WoechentlichWochenFr", "WoechentlichWochenSa",
                                            "WoechentlichWochenSo"};
                for (int i = 0; i < 7; ++i)
                    m_chk[i]->setChecked(check(days[i]));
                selectOption(Group::Monatlich, index("Monatlich"));
                m_txtMonatlichTageAlle->setText(number("MonatlichTageAlle"));
                m_txtMonatlichMonateAlle->setText(number("MonatlichMonateAlle"));
                m_txtJaehrlichTageAlle->setText(number("JaehrlichTageAlle"));
                m_txtJaehrlichMonateAlle->setText(number("JaehrlichMonateAlle"));
                m_txtJaehrlichJahreAlle->setText(number("JaehrlichJahreAlle"));
                combo(m_cboMonatlichTageAm, "MonatlichTageAm");
                combo(m_cboMonatlichTageAmTage, "MonatlichTageAmTage");
                m_txtMonatlichTageAmMonateAlle->setText(number("MonatlichTageAmMonateAlle"));
                // Selecting the per-day option runs the limit check on the values still in the
                // boxes, before the stored interval and run length are written below. For option 2
                // it also sets the run length to 0, which the stored value then replaces.
                selectOption(Group::HaeufigkeitProTag, index("HaeufigkeitProTag"));
                m_DTPHaeufigkeitProTagEinmal->setTime(time("HaeufigkeitProTagEinmal", QTime(0, 0)));
                m_txtHaeufigkeitProTagJede->setText(number("HaeufigkeitProTagJede"));
                combo(m_cboHaeufigkeitProTagEinheit, "HaeufigkeitProTagEinheit");
                m_DTPHaeufigkeitProTagStart->setTime(time("HaeufigkeitProTagStart", QTime(0, 0)));
                m_DTPHaeufigkeitProTagEnde->setTime(
                    time("HaeufigkeitProTagEnde", QTime(23, 59, 59)));
                m_txtGesamtZeit->setText(number("GesamtZeit"));
                combo(m_cboZeitEinheit, "ZeitEinheit");
                const QDateTime anfang = v("AnfangDatum").toDateTime();
                m_anfangDatum->setTextFormated(
                    anfang.isValid()
                        ? formatPatternDate(anfang.date(), gobjLocalSettings().DateFormat())
                        : QString());
                // The end option is selected after the start date is set. For id 0, its handler
                // may put today into an empty end box, which the stored end date then overwrites.
                selectOption(Group::Enddatum, index("Enddatum"));
                const QDateTime ende = v("EndeDatum").toDateTime();
                m_endeDatum->setTextFormated(
                    ende.isValid()
                        ? formatPatternDate(ende.date(), gobjLocalSettings().DateFormat())
                        : QString());
                // Both time pickers take the time part of the stored dates, or midnight when a
                // date is missing.
                m_DTPAnfangZeit->setTime(anfang.isValid() ? anfang.time() : QTime(0, 0));
                m_DTPEndeZeit->setTime(ende.isValid() ? ende.time() : QTime(0, 0));
                m_tabs->clearTextAddresses();
                for (const QString& line : addressLines(textOf(v("TextAdressenFeld"))))
                    m_tabs->addTextAddress(line);
                // Text addresses go through m_tabs, while picture addresses are added directly to
                // its picture list, one row for each line from addressLines.
                m_tabs->pictureList()->clear();
                for (const QString& line : addressLines(textOf(v("BildAdressenFeld"))))
                    m_tabs->pictureList()->addTopLevelItem(new QTreeWidgetItem(QStringList{line}));

                // The stored object is the selected candidate, so that a save
                // keeps it unless the user picks another.
                const QString key = QString::number(index(three ? "BildNr" : "DateiNr")) + u'K';
                // The stored number becomes a key such as "42K" and is matched as text against
                // each candidate row. When no row matches, the selection stays as Init_Form left
                // it.
                for (int i = 0; i < m_lvwDatei->topLevelItemCount(); ++i) {
                    QTreeWidgetItem* item = m_lvwDatei->topLevelItem(i);
                    if (item->data(0, kKeyRole).toString() == key) {
                        m_lvwDatei->clearSelection();
                        m_lvwDatei->setCurrentItem(item);
                        item->setSelected(true);
                        break;
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        wait.release();
        showError(e, MsgIcon::None);
    }
}

// ---- Saving --------------------------------------------------------------------------------

EntryForm frmBalanceTimer2Edit::readForm() const
{
    // Reads every value into an EntryForm; checkEntry and saveEntry then work on this copy.
    EntryForm f;
    f.level = m_lngBETimer;
    f.timerId = m_lngTimerID;
    f.textAddressCount = m_tabs->textAddressCount();
    f.pictureAddressCount = m_tabs->pictureAddressCount();
    f.textAddresses = m_tabs->textAddresses();
    f.pictureAddresses = m_tabs->pictureAddresses();
    // Chosen numbers follow the row order of the chosen list.
    for (int i = 0; i < m_lvwDateiNrListe->topLevelItemCount(); ++i)
        f.chosenNumbers << numberOfKey(
            m_lvwDateiNrListe->topLevelItem(i)->data(0, kKeyRole).toString());
    // A candidate counts only when it is both current and selected, as in AddDateiToListe;
    // otherwise candidate keeps its default.
    if (const QTreeWidgetItem* c = m_lvwDatei->currentItem(); c && c->isSelected())
        f.candidate = numberOfKey(c->data(0, kKeyRole).toString());
    f.haeufigkeit = selectedOption(Group::Haeufigkeit);
    f.taeglich = selectedOption(Group::Taeglich);
    f.taeglichTageAlle = m_txtTaeglichTageAlle->text();
    f.taeglichTageEinzel = m_txtTaeglichTageEinzel->text();
    f.woechentlichWochenAlle = m_txtWoechentlichWochenAlle->text();
    for (int i = 0; i < 7; ++i)
        f.weekdays[i] = m_chk[i]->isChecked() ? 1 : 0;
    f.monatlich = selectedOption(Group::Monatlich);
    f.monatlichTageAlle = m_txtMonatlichTageAlle->text();
    f.monatlichMonateAlle = m_txtMonatlichMonateAlle->text();
    // Combo values are indexes, and option values are checked ids; each is -1 when nothing is
    // chosen.
    f.monatlichTageAm = m_cboMonatlichTageAm->currentIndex();
    f.monatlichTageAmTage = m_cboMonatlichTageAmTage->currentIndex();
    f.monatlichTageAmMonateAlle = m_txtMonatlichTageAmMonateAlle->text();
    f.jaehrlichTageAlle = m_txtJaehrlichTageAlle->text();
    f.jaehrlichMonateAlle = m_txtJaehrlichMonateAlle->text();
    f.jaehrlichJahreAlle = m_txtJaehrlichJahreAlle->text();
    f.haeufigkeitProTag = selectedOption(Group::HaeufigkeitProTag);
    f.einmal = m_DTPHaeufigkeitProTagEinmal->time();
    f.jede = m_txtHaeufigkeitProTagJede->text();
    f.jedeEinheit = m_cboHaeufigkeitProTagEinheit->currentIndex();
    f.proTagStart = m_DTPHaeufigkeitProTagStart->time();
    f.proTagEnde = m_DTPHaeufigkeitProTagEnde->time();
    f.gesamtZeit = m_txtGesamtZeit->text();
    f.zeitEinheit = m_cboZeitEinheit->currentIndex();
    f.anfangDatumText = m_anfangDatum ? m_anfangDatum->TextFormated() : QString();
    f.anfangZeit = m_DTPAnfangZeit->time();
    f.enddatum = selectedOption(Group::Enddatum);
    f.endeDatumText = m_endeDatum ? m_endeDatum->TextFormated() : QString();
    f.endeZeit = m_DTPEndeZeit->time();
    return f;
}

void frmBalanceTimer2Edit::cmdAcceptClick()
{
    try {
        // A date typed but not yet left is checked as leaving the box would.
        if ((m_anfangDatum && !m_anfangDatum->commitEdit()) ||
            (m_endeDatum && m_endeDatum->TextBox()->isEnabled() && !m_endeDatum->commitEdit()))
            return;
        // The end date is committed only while its box is enabled, that is, with Enddatum 0. A
        // blank start date then becomes today before the form is read.
        anfangDatumOnLeave();
        const EntryForm form = readForm();
        // checkEntry's result decides the path. 1 hands over to CheckAddresses. -1 shows its
        // message with no icon. Any other positive value shows it as information and may focus the
        // run length or end date box. Any other result goes on to the save.
        const CheckResult result = checkEntry(form);
        if (result.check == 1) {
            CheckAddresses(this);
            return;
        }
        if (result.check == -1) {
            MsgBox(result.message, MsgButtons::OK, MsgIcon::None);
            return;
        }
        if (result.check > 0) {
            MsgBox(result.message, MsgButtons::OK, MsgIcon::Information);
            if (result.focus == QLatin1String("txtGesamtZeit"))
                m_txtGesamtZeit->setFocus();
            else if (result.focus == QLatin1String("txtEndeDatum"))
                m_txtEndeDatum->setFocus();
            return;
        }
        if (!saveEntry(form))
            return;
        // The opener is read into a QPointer before accept ends the dialog, so a list window
        // destroyed in the meantime is not called.
        QPointer<QWidget> opener = m_frmCallingForm;
        accept();
        // Only an opener that is a timer list window is told to refresh its list.
        if (auto* list = dynamic_cast<ITimerListWindow*>(opener.data()))
            list->AktualisierenTimerListe();
    } catch (const std::exception& e) {
        showError(e, MsgIcon::None);
    }
}

// Writes the entry: for a new one its key row and its columns together, so a
// failed write leaves no half entry behind. False keeps the dialog open with
// the user's values.
bool frmBalanceTimer2Edit::saveEntry(const EntryForm& form)
{
    const bool three = m_lngBETimer == 3;
    const QString table = three ? QStringLiteral("Timer3") : QStringLiteral("Timer2");
    const QString keyColumn = three ? QStringLiteral("Timer3ID") : QStringLiteral("Timer2ID");
    // This message covers every failure except a missing row and a failed lookup.
    const QString notSaved = QStringLiteral("Daten wurden nicht gespeichert!");

    // A box holding no number is refused before any statement runs.
    if (!updateStatement(form, qMax(m_lngTimerID, 1))) {
        // The trial uses the current key, or 1 for a new entry whose key is 0. The real statement
        // is built later, with the key that GetNewID returns.
        MsgBox(notSaved, MsgButtons::OK, MsgIcon::Information);
        return false;
    }

    Transaction transaction(gcnnDB());
    if (!transaction.begin()) {
        MsgBox(notSaved, MsgButtons::OK, MsgIcon::Information);
        return false;
    }
    qint32 key = m_lngTimerID;
    // Key 0 marks a new entry. A new id is taken and a row holding only that key is inserted; for
    // Timer2, the row also gets BE set to m_lngBETimer. A key of 0 or less from GetNewID counts as
    // a failure.
    if (key == 0) {
        key = GetNewID(table, keyColumn, 0);
        const QString insert = three
                                   ? QStringLiteral("INSERT INTO Timer3 ( Timer3ID ) VALUES (") +
                                         QString::number(key) + u')'
                                   : QStringLiteral("INSERT INTO Timer2 ( Timer2ID, BE) VALUES (") +
                                         QString::number(key) + QStringLiteral(", ") +
                                         QString::number(m_lngBETimer) + u')';
        if (key <= 0 || !ExecuteSQL(insert)) {
            MsgBox(notSaved, MsgButtons::OK, MsgIcon::Information);
            return false;
        }
    } else {
        // An existing entry must still be there. NoRows reports it as gone; Failed returns without
        // a further message here.
        RecordsetPtr rs;
        const QueryStatus found = OpenRecordset(
            rs, QStringLiteral("SELECT %1 FROM %2 WHERE %1 = %3;").arg(keyColumn, table).arg(key));
        if (found == QueryStatus::NoRows) {
            MsgBox(QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!"), MsgButtons::OK,
                   MsgIcon::Information);
            return false;
        }
        if (found == QueryStatus::Failed)
            return false;
    }
    // The update and the commit come last; if either fails, notSaved is shown and false is
    // returned.
    if (!ExecuteSQL(*updateStatement(form, key)) || !transaction.commit()) {
        MsgBox(notSaved, MsgButtons::OK, MsgIcon::Information);
        return false;
    }
    // The key is kept only after a commit, so a new entry whose save failed stays at 0 and a
    // second try takes a new id.
    m_lngTimerID = key;
    return true;
}

} // namespace zerin
