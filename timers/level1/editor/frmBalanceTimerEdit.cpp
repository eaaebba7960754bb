/*
 * A modal dialog that creates or edits one BE 1 timer job. The user picks a file, a start date and
 * time, and either a total time in a unit or a number of passes, plus a speed; the other of time
 * and passes is estimated from the file's character count. Form_Load fills the boxes and proposes
 * a start, and init_Timer overwrites them from the stored row when lngTimerID is 1 or more.
 * blnTimerEditLoaded stays false during loading, which keeps RecalcTimerDauer and the option
 * clicks from recalculating or moving focus. cmdAccept_Click checks the values, refuses a start
 * that overlaps another job, saves the job, and then refreshes the list window and the BE 1
 * window.
 */
#include "frmBalanceTimerEdit.h"

#include "Be1Timer.h"
#include "Be1TimerPlanning.h"
#include "Be1TimerTexts.h"
#include "Clock.h"
#include "ClockText.h"
#include "Database.h"
#include "DateText.h"
#include "Globals.h"
#include "KeyScrollBar.h"
#include "KovatDateBox.h"
#include "ModZerin.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "TimePicker.h"
#include "ToolPictures.h"
#include "Twips.h"
#include "UserLocale.h"
#include "WaitCursor.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"
#include "clsLocalSettings.h"
#include "frmBalanceTimer.h"
#include "frmDatumWaehlen.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

// The title of every message box this dialog shows.
const QString kTitle = QStringLiteral("Zerin");

// The leading number of a value as a box shows it ("0" for none).
QString vbNumberTextOf(double value)
{
    return vbNumberText(value, userLocale());
}

// An empty value shows as "0"; any other value shows its text's leading number, in the user's
// locale.
QString vbNumberTextOf(const QVariant& value)
{
    return vbNumberTextOf(isEmptyValue(value) ? 0.0 : vbVal(textOf(value)));
}

qint32 keyNumber(const QTreeWidgetItem* item)
{
    // Each item's key is the DateiNr followed by 'K', and vbVal reads the leading number, so "42K"
    // gives 42.
    return qint32(vbVal(item->data(0, Qt::UserRole).toString()));
}

} // namespace

frmBalanceTimerEdit::frmBalanceTimerEdit(frmBalanceTimer* list, QWidget* parent)
    : QDialog(parent), m_listWindow(list)
{
    setObjectName(QStringLiteral("frmBalanceTimerEdit"));
    setModal(true);
    // The controls are built before Form_Load runs, because Form_Load writes to them.
    buildControls();
    resize(twips(this, 8415), twips(this, 5985));
    Form_Load();
}

frmBalanceTimerEdit::~frmBalanceTimerEdit()
{
    // The date box is unregistered only while it is still the registered target, so a registration
    // made by another dialog is not cleared.
    if (frmDatumWaehlen::optionTarget(frmDatumWaehlen::OptionTimerDatum) == m_dateBox)
        frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionTimerDatum, nullptr);
}

void frmBalanceTimerEdit::buildControls()
{
    auto* layout = new QHBoxLayout(this);
    m_lvwDatei = new QTreeWidget(this);
    m_lvwDatei->setObjectName(QStringLiteral("lvwDatei"));
    m_lvwDatei->setRootIsDecorated(false);
    m_lvwDatei->setAllColumnsShowFocus(true);
    m_lvwDatei->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvwDatei->setContextMenuPolicy(Qt::CustomContextMenu);
    m_lvwDatei->installEventFilter(this);
    // A click can select a different file, and so change the character count behind the estimate.
    connect(m_lvwDatei, &QTreeWidget::itemClicked, this, [this] { RecalcTimerDauer(); });
    connect(m_lvwDatei, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* show = menu.addAction(QStringLiteral("Datei anzeigen"));
        show->setObjectName(QStringLiteral("mnuDateiAnzeigen"));
        // The menu offers only "Datei anzeigen", and mnuDateiAnzeigen_Click acts only on the
        // current item while it is selected.
        if (menu.exec(m_lvwDatei->viewport()->mapToGlobal(pos)) == show)
            mnuDateiAnzeigen_Click();
    });
    connect(m_lvwDatei->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        trapped([this, column] {
            // A second click on the column that is already sorted ascending sorts it descending.
            // Any other click sorts ascending. Sorting is switched on by the first click.
            const Qt::SortOrder order =
                m_lvwDatei->isSortingEnabled() && m_lvwDatei->sortColumn() == column &&
                        m_lvwDatei->header()->sortIndicatorOrder() == Qt::AscendingOrder
                    ? Qt::DescendingOrder
                    : Qt::AscendingOrder;
            m_lvwDatei->setSortingEnabled(true);
            m_lvwDatei->sortItems(column, order);
        });
    });
    layout->addWidget(m_lvwDatei, 1);

    m_picEinstellungen = new QWidget(this);
    m_picEinstellungen->setObjectName(QStringLiteral("picEinstellungen"));
    layout->addWidget(m_picEinstellungen, 0);
    auto* grid = new QGridLayout(m_picEinstellungen);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;

    grid->addWidget(new QLabel(QStringLiteral("Balancierungsbeginn"), m_picEinstellungen), row++, 0,
                    1, 3);
    m_txtTimerDatum = new QLineEdit(m_picEinstellungen);
    m_txtTimerDatum->setObjectName(QStringLiteral("txtTimerDatum"));
    m_txtTimerDatum->installEventFilter(this);
    grid->addWidget(m_txtTimerDatum, row, 0, 1, 2);
    m_cmdDatePick = new QToolButton(m_picEinstellungen);
    m_cmdDatePick->setObjectName(QStringLiteral("cmdDatePickBalBeginn"));
    m_cmdDatePick->setIcon(toolIcon(ToolPicture::Calendar));
    m_cmdDatePick->setToolTip(QStringLiteral("Datum wählen ..."));
    connect(m_cmdDatePick, &QToolButton::clicked, this,
            [this] { trapped([this] { pickDate(); }); });
    grid->addWidget(m_cmdDatePick, row++, 2);

    grid->addWidget(new QLabel(QStringLiteral("Uhrzeit"), m_picEinstellungen), row++, 0, 1, 3);
    m_DTPTimerZeit = new TimePicker(m_picEinstellungen);
    m_DTPTimerZeit->setObjectName(QStringLiteral("DTPTimerZeit"));
    m_DTPTimerZeit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    grid->addWidget(m_DTPTimerZeit, row++, 0, 1, 2);

    m_option2 = new QRadioButton(QStringLiteral("Gesamtzeit (s)"), m_picEinstellungen);
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_option1 = new QRadioButton(QStringLiteral("Anzahl"), m_picEinstellungen);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_options = new QButtonGroup(this);
    m_options->addButton(m_option2);
    m_options->addButton(m_option1);
    // Total-time mode is the starting state, which matches the count box being created disabled
    // below.
    m_option2->setChecked(true);
    connect(m_option1, &QRadioButton::clicked, this, [this] { option1Click(); });
    connect(m_option2, &QRadioButton::clicked, this, [this] { option2Click(); });

    grid->addWidget(m_option2, row++, 0, 1, 3);
    m_GS_Zeile = new QLineEdit(QStringLiteral("0"), m_picEinstellungen);
    m_GS_Zeile->setObjectName(QStringLiteral("GS_Zeile"));
    m_GS_Zeile->setAlignment(Qt::AlignRight);
    m_GS_Zeile->installEventFilter(this);
    grid->addWidget(m_GS_Zeile, row, 0);
    m_cboZeitEinheit = new QComboBox(m_picEinstellungen);
    m_cboZeitEinheit->setObjectName(QStringLiteral("cboZeitEinheit"));
    // The combo box is editable, so the user can type any text. unitIndex treats text that does
    // not match the current item as no unit.
    m_cboZeitEinheit->setEditable(true);
    m_cboZeitEinheit->setInsertPolicy(QComboBox::NoInsert);
    m_cboZeitEinheit->addItems(
        {QStringLiteral("Sekunden"), QStringLiteral("Minuten"), QStringLiteral("Stunden")});
    m_cboZeitEinheit->setCurrentIndex(-1);
    grid->addWidget(m_cboZeitEinheit, row++, 1, 1, 2);

    grid->addWidget(m_option1, row++, 0, 1, 3);
    m_GS_Anzahl = new QLineEdit(QStringLiteral("0"), m_picEinstellungen);
    m_GS_Anzahl->setObjectName(QStringLiteral("GS_Anzahl"));
    m_GS_Anzahl->setAlignment(Qt::AlignRight);
    m_GS_Anzahl->setEnabled(false);
    m_GS_Anzahl->installEventFilter(this);
    grid->addWidget(m_GS_Anzahl, row++, 0);

    grid->addWidget(new QLabel(QStringLiteral("Zeit zwischen zwei Zeichen:"), m_picEinstellungen),
                    row++, 0, 1, 3);
    m_HScroll1 = new KeyScrollBar(Qt::Horizontal, m_picEinstellungen);
    m_HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The speed is in milliseconds per character. init_Timer rejects a stored speed outside 52 to
    // 167.
    m_HScroll1->setRange(52, 167);
    m_HScroll1->setPageStep(10);
    // This setValue and the later ones fire speedChanged, but its recalculation does nothing until
    // blnTimerEditLoaded is set.
    m_HScroll1->setValue(52);
    connect(m_HScroll1, &QScrollBar::valueChanged, this, [this] { speedChanged(); });
    grid->addWidget(m_HScroll1, row++, 0, 1, 3);
    m_TimerSpeed = new QLabel(m_picEinstellungen);
    m_TimerSpeed->setObjectName(QStringLiteral("TimerSpeed"));
    grid->addWidget(m_TimerSpeed, row++, 0, 1, 3);

    grid->setRowStretch(row++, 1);
    m_cmdAccept = new QPushButton(m_picEinstellungen);
    m_cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    m_cmdAccept->setDefault(true);
    connect(m_cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    m_cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), m_picEinstellungen);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Cancel closes the dialog without saving anything.
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(m_cmdAccept, row, 0);
    grid->addWidget(m_cmdCancel, row, 1, 1, 2);
}

void frmBalanceTimerEdit::setAcceptCaption(const QString& caption)
{
    m_cmdAccept->setText(caption);
}

void frmBalanceTimerEdit::Form_Load()
{
    trapped([this] {
        m_lvwDatei->setHeaderLabels({QStringLiteral("Dateien")});
        m_lvwDatei->setColumnWidth(0, twips(this, 2300));
        m_dateBox = new KovatDateBox(this);
        m_dateBox->setTextBox(m_txtTimerDatum);
        m_dateBox->setDateFormatSpecifier(gobjLocalSettings().DateFormat());
        // The calendar dialog finds this date box through this registration, and the destructor
        // removes it again.
        frmDatumWaehlen::setOptionTarget(frmDatumWaehlen::OptionTimerDatum, m_dateBox);
        const QDateTime now = clock().now();
        m_dateBox->setTextFormated(formatPatternDate(now.date(), gobjLocalSettings().DateFormat()));
        // QTime(hour, minute) drops the seconds. addSecs wraps past midnight, so 23:57 becomes
        // 00:03, while the date box still shows today.
        m_DTPTimerZeit->setTime(QTime(now.time().hour(), now.time().minute()).addSecs(360));
        // The unit combo starts at -1, so Sekunden is selected here.
        if (unitIndex() < 0)
            setUnitIndex(0);
        // The proposal overwrites the date and time just set, whenever it succeeds.
        ProposeTimerDatum();
        init_Datei_Timer();
        m_HScroll1->setValue(167);
        // This runs before the flag is set, so it only updates the speed label; no estimate is
        // made until the first later change.
        speedChanged();
        blnTimerEditLoaded = true;
    });
}

void frmBalanceTimerEdit::init_Datei_Timer()
{
    trapped([this] {
        WaitCursor wait;
        m_lvwDatei->clear();
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE BE IS NULL ORDER BY Datei;"));
        if (rs) {
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                auto* item = new QTreeWidgetItem(m_lvwDatei);
                item->setText(0, textOf(rs->value(QStringLiteral("Datei"))));
                item->setData(0, Qt::UserRole,
                              QString::number(rs->value(QStringLiteral("DateiNr")).toInt()) +
                                  QLatin1Char('K'));
            }
        }
        // The first file is selected, so the estimates and accept have an item to work on.
        if (m_lvwDatei->topLevelItemCount() > 0) {
            m_lvwDatei->setCurrentItem(m_lvwDatei->topLevelItem(0));
            m_lvwDatei->topLevelItem(0)->setSelected(true);
        }
    });
}

void frmBalanceTimerEdit::init_Timer()
{
    // A new job has nothing to load, so the values from Form_Load stay.
    if (lngTimerID < 1)
        return;
    trapped([this] {
        WaitCursor wait;
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT * FROM Timer WHERE TimerID = ") +
                                        QString::number(lngTimerID) + QStringLiteral(";"));
        if (!rs)
            return;
        // The flag is cleared so that the option handlers below neither move focus nor
        // recalculate.
        blnTimerEditLoaded = false;
        // Both options are cleared, so a status other than "Z" or "A" leaves neither option
        // checked.
        clearOptions();
        const QString status = vbTrim(textOf(rs->value(QStringLiteral("TimerErledigt"))));
        // "Z" means time mode and "A" means count mode. The click handlers reset the other box and
        // the unit, and the lines below overwrite those values.
        if (status == u"Z") {
            m_option2->setChecked(true);
            option2Click();
        } else if (status == u"A") {
            m_option1->setChecked(true);
            option1Click();
        }
        const QString key =
            QString::number(rs->value(QStringLiteral("DateiNr")).toInt()) + QLatin1Char('K');
        // When the stored file is not in the list, the earlier selection stays.
        for (int i = 0; i < m_lvwDatei->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = m_lvwDatei->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toString() == key) {
                m_lvwDatei->setCurrentItem(item);
                item->setSelected(true);
                break;
            }
        }
        const double u = vbVal(textOf(rs->value(QStringLiteral("ZeitEinheit"))));
        // A stored unit from 0 up to but not including 3 is rounded to its index. Anything else
        // becomes -1, which also clears the combo box's text.
        const int unit = u >= 0 && u < 3 ? int(roundHalfEvenToInt(u)) : -1;
        setUnitIndex(unit);
        const QVariant datum = rs->value(QStringLiteral("TimerDatum"));
        if (!isEmptyValue(datum)) {
            const QDateTime dt = datum.toDateTime();
            m_dateBox->setTextFormated(
                formatPatternDate(dt.date(), gobjLocalSettings().DateFormat()));
            m_DTPTimerZeit->setTime(dt.time());
        } else {
            // Without a stored date the time is set to midnight, and the date box keeps the text
            // it already had.
            m_DTPTimerZeit->setTime(QTime(0, 0));
        }
        const qint64 speed =
            roundHalfEvenToInt(1000.0 * vbVal(textOf(rs->value(QStringLiteral("TimerSpeed")))));
        if (speed < m_HScroll1->minimum() || speed > m_HScroll1->maximum())
            throw std::runtime_error("Ungültiger Eigenschaftswert");
        m_HScroll1->setValue(int(speed));
        speedChanged();
        m_GS_Anzahl->setText(vbNumberTextOf(rs->value(QStringLiteral("TimerAnzahl"))));
        const qint64 seconds = qint64(vbVal(textOf(rs->value(QStringLiteral("TimerSendeZeit")))));
        // The stored seconds are shown in the stored unit, so 150 s with unit 1 shows as "2,5".
        m_GS_Zeile->setText(gsZeileText(seconds, unit));
        blnTimerEditLoaded = true;
    });
}

// ---- Options, unit, speed --------------------------------------------------------

void frmBalanceTimerEdit::clearOptions()
{
    // An exclusive group will not uncheck its checked button, so exclusivity is turned off while
    // both are cleared.
    m_options->setExclusive(false);
    m_option1->setChecked(false);
    m_option2->setChecked(false);
    m_options->setExclusive(true);
}

int frmBalanceTimerEdit::unitIndex() const
{
    const int index = m_cboZeitEinheit->currentIndex();
    // Text typed into the combo box that differs from the selected item's text counts as no unit.
    if (index < 0 || m_cboZeitEinheit->currentText() != m_cboZeitEinheit->itemText(index))
        return -1;
    return index;
}

void frmBalanceTimerEdit::setUnitIndex(int index)
{
    m_cboZeitEinheit->setCurrentIndex(index);
    // An editable combo box keeps its typed text, so the text is cleared explicitly for no unit.
    if (index < 0)
        m_cboZeitEinheit->setEditText(QString());
}

void frmBalanceTimerEdit::option1Click()
{
    // The time box goes back to 0 seconds and is disabled. The recalculation below then fills it
    // from the count.
    m_GS_Zeile->setText(QStringLiteral("0"));
    setUnitIndex(0);
    m_GS_Zeile->setEnabled(false);
    m_cboZeitEinheit->setEnabled(false);
    m_GS_Anzahl->setEnabled(true);
    if (blnTimerEditLoaded)
        m_GS_Anzahl->setFocus();
    RecalcTimerDauer();
}

void frmBalanceTimerEdit::option2Click()
{
    // The count box is only reset to "0" here. It is estimated again at the next recalculation.
    m_GS_Anzahl->setText(QStringLiteral("0"));
    setUnitIndex(0);
    m_GS_Zeile->setEnabled(true);
    m_cboZeitEinheit->setEnabled(true);
    m_GS_Anzahl->setEnabled(false);
    if (blnTimerEditLoaded)
        m_GS_Zeile->setFocus();
}

void frmBalanceTimerEdit::speedChanged()
{
    // The value is in milliseconds and is shown in seconds, so 167 reads "0,167 Sekunden".
    m_TimerSpeed->setText(userLocale().toString(m_HScroll1->value() / 1000.0, 'g', 15) +
                          QStringLiteral(" Sekunden"));
    RecalcTimerDauer();
}

// ---- Estimates ----------------------------------------------------------------------

qint32 frmBalanceTimerEdit::CountDateiZeichen()
{
    try {
        QTreeWidgetItem* item = m_lvwDatei->currentItem();
        // Without a selected file the count is 0, and so is every estimate.
        if (!item || !item->isSelected())
            return 0;
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral("SELECT Sum(Len(DateiBegriff & '')) AS AnzZeichen FROM Dateibegriff "
                           "WHERE DateiNr=") +
            QString::number(keyNumber(item)) + QStringLiteral(";"));
        if (!rs)
            return 0;
        const QVariant n = rs->value(QStringLiteral("AnzZeichen"));
        return isEmptyValue(n) ? 0 : qint32(vbCLng(n).value_or(0));
    } catch (const std::exception& e) {
        // A failure is shown here and gives 0, so the caller goes on with an estimate of 0.
        showError(e);
        return 0;
    }
}

void frmBalanceTimerEdit::RecalcTimerDauer()
{
    if (!blnTimerEditLoaded)
        return;
    trapped([this] {
        const qint32 characters = CountDateiZeichen();
        const qint32 speed = m_HScroll1->value();
        // In count mode the estimated seconds go into the time box, whose unit option1Click has
        // set to seconds. At 167 ms, 1000 characters and 2 passes the box shows 364.
        if (m_option1->isChecked())
            m_GS_Zeile->setText(
                QString::number(estimateSeconds(speed, characters, vbVal(m_GS_Anzahl->text()))));
        // In time mode the passes that fit into the total time go into the count box.
        if (m_option2->isChecked())
            m_GS_Anzahl->setText(QString::number(estimatePasses(
                speed, characters, double(totalSeconds(m_GS_Zeile->text(), unitIndex())))));
    });
}

void frmBalanceTimerEdit::GS_Anzahl_LostFocus()
{
    trapped([this] {
        const QString text = m_GS_Anzahl->text();
        // An empty box becomes "0". Otherwise only the leading number is kept, in the user's
        // locale, so "3 mal" becomes "3".
        m_GS_Anzahl->setText(text.isEmpty() ? QStringLiteral("0") : vbNumberTextOf(vbVal(text)));
        RecalcTimerDauer();
    });
}

void frmBalanceTimerEdit::GS_Zeile_LostFocus()
{
    RecalcTimerDauer();
}

// ---- The start ------------------------------------------------------------------------

void frmBalanceTimerEdit::ProposeTimerDatum()
{
    trapped([this] {
        // The job with the latest start, together with its total seconds, sets the earliest
        // proposal.
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT TOP 1 TimerSendeZeit, TimerDatum ") +
                                        QStringLiteral(" From Timer") +
                                        QStringLiteral(" ORDER BY TimerDatum DESC;"));
        std::optional<QDateTime> latest;
        qint64 seconds = 0;
        // Without any job, or when the latest start is empty, only the current time decides the
        // proposal.
        if (rs && !isEmptyValue(rs->value(QStringLiteral("TimerDatum")))) {
            latest = rs->value(QStringLiteral("TimerDatum")).toDateTime();
            seconds = qint64(vbVal(textOf(rs->value(QStringLiteral("TimerSendeZeit")))));
        }
        const QDateTime p = proposeTimerDatum(latest, seconds, clock().now());
        m_dateBox->setTextFormated(formatPatternDate(p.date(), gobjLocalSettings().DateFormat()));
        m_DTPTimerZeit->setTime(p.time());
    });
}

void frmBalanceTimerEdit::pickDate()
{
    frmDatumWaehlen calendar(this);
    calendar.lngOption = frmDatumWaehlen::OptionTimerDatum;
    // The calendar opens beside the button and starts from the date box's current text.
    calendar.setValueFromText(m_txtTimerDatum->text());
    calendar.placeBeside(m_cmdDatePick);
    calendar.exec();
}

// ---- Accepting --------------------------------------------------------------------------

void frmBalanceTimerEdit::cmdAccept_Click()
{
    try {
        QTreeWidgetItem* item = m_lvwDatei->currentItem();
        // Without a selected file, accepting does nothing and the dialog stays open.
        if (!item || !item->isSelected())
            return;
        // A pending edit in the date box is committed first, so the text read below is the final
        // one.
        m_dateBox->commitEdit();
        const int unit = unitIndex();
        const qint64 seconds = totalSeconds(m_GS_Zeile->text(), unit);
        const bool timeMode = m_option2->isChecked();
        const auto date = parseUserDate(m_txtTimerDatum->text(), userLocale());
        const QTime time = m_DTPTimerZeit->time();
        const QDateTime now = clock().now();
        if (const auto message =
                acceptCheckMessage(date, time.isValid() ? std::optional<QTime>(time) : std::nullopt,
                                   now, timeMode, seconds, m_GS_Anzahl->text())) {
            MsgBox(*message, MsgButtons::OK, MsgIcon::Information, kTitle);
            return;
        }
        const QDateTime start(*date, time);
        // In count mode the seconds come from the time box, which the last recalculation filled.
        const QDateTime end = start.addSecs(seconds);

        RecordsetPtr rs;
        const QueryStatus status = OpenRecordset(rs, overlapQuery(start, end, lngTimerID));
        // A query that fails leaves the dialog open without any message from here.
        if (status == QueryStatus::Failed)
            return;
        // Overlapping jobs are listed with their start, end and seconds. A new start is proposed
        // and nothing is saved.
        if (status == QueryStatus::Rows && rs && rs->recordCount() > 0) {
            const QLocale locale = userLocale();
            auto dateText = [&locale](const QVariant& v) {
                return isEmptyValue(v) ? QString() : generalDateText(v.toDateTime(), locale);
            };
            QString text = QStringLiteral("Balancierung wegen Überschneidung mit ") +
                           (rs->recordCount() == 1 ? QStringLiteral(" vorhandenem Eintrag ")
                                                   : QStringLiteral(" vorhandenen Einträgen ")) +
                           QStringLiteral(" nicht möglich:") + QStringLiteral("\r\n");
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                text +=
                    dateText(rs->value(QStringLiteral("TimerDatum"))) + QStringLiteral("   -   ") +
                    dateText(rs->value(QStringLiteral("TimerZeitEnde"))) + QStringLiteral("  (") +
                    textOf(rs->value(QStringLiteral("TimerSendeZeit"))) + QStringLiteral("s)") +
                    QStringLiteral("\r\n");
            }
            text += QStringLiteral("Ein möglicher Termin wird vorgeschlagen.");
            MsgBox(text, MsgButtons::OK, MsgIcon::None, kTitle);
            ProposeTimerDatum();
            return;
        }

        if (lngTimerID >= 1) {
            // The row may have gone or been started while the dialog was open.
            RecordsetPtr row =
                OpenRecordset(QStringLiteral("SELECT TimerErledigt FROM Timer WHERE TimerID = ") +
                              QString::number(lngTimerID) + QStringLiteral(";"));
            if (!row) {
                MsgBox(QStringLiteral("Dieser Eintrag ist nicht mehr vorhanden!"), MsgButtons::OK,
                       MsgIcon::Information, kTitle);
                return;
            }
            // A job that has already been processed can no longer be changed.
            if (IsTimerDone(lngTimerID)) {
                MsgBox(QStringLiteral("Dieser Eintrag ist bereits abgearbeitet und kann nicht "
                                      "mehr bearbeitet werden!"),
                       MsgButtons::OK, MsgIcon::Information, kTitle);
                return;
            }
        }

        TimerJobValues job;
        job.dateiNr = keyNumber(item);
        job.unit = unit;
        job.start = start;
        // The scroll bar's milliseconds are stored as seconds, so 167 becomes 0.167.
        job.speed = m_HScroll1->value() / 1000.0;
        job.gsAnzahl = m_GS_Anzahl->text();
        job.totalSeconds = seconds;
        // "Z" for time mode and "A" for count mode, the same codes init_Timer reads back.
        job.status = timeMode ? QStringLiteral("Z") : QStringLiteral("A");
        // A statement that failed keeps the dialog open with its values.
        if (!ExecuteSQL(saveStatement(job, lngTimerID)))
            return;

        // Only after a successful save: the dialog closes, the list is reloaded and its timer
        // switched on, and the BE 1 window, if it is loaded, renews its caption.
        accept();
        if (m_listWindow) {
            m_listWindow->AktualisierenTimerListe();
            m_listWindow->ActivateTimer();
        }
        gblnTimerBE1Aktiv = true;
        if (IBalance1* be1 = loadedBalance1())
            be1->init_Dateibegriff_Caption();
    } catch (const std::exception& e) {
        // Catches errors such as the non-numeric count thrown by the accept checks.
        showError(e);
    }
}

// ---- Showing a candidate ------------------------------------------------------------

void frmBalanceTimerEdit::mnuDateiAnzeigen_Click()
{
    QTreeWidgetItem* item = m_lvwDatei->currentItem();
    if (item && item->isSelected())
        ShowDatei(keyNumber(item), item->text(0));
}

void frmBalanceTimerEdit::ShowDatei(qint32 dateiNr, const QString& name)
{
    trapped([this, dateiNr, &name] {
        const QString form = QStringLiteral("frmEdit");
        WindowRegistry& registry = WindowRegistry::instance();
        // The first open window of form frmEdit is reused; otherwise a new one is created.
        QWidget* window = registry.windowsOfForm(form).value(0);
        if (!window)
            window = registry.create(form);
        auto* editor = dynamic_cast<IFileObjectEditor*>(window);
        // A window that is not a file editor is passed over without any message.
        if (!editor)
            return;
        editor->setCallingForm(this);
        editor->setNewFlag(false);
        editor->setDateiNr(dateiNr);
        editor->setBE(-1);
        editor->FillDateibegriff();
        window->setWindowTitle(name);
        // The editor is prepared with the file's number and its entries, titled with the file's
        // name, and shown modally over this dialog.
        editor->showModal();
    });
}

void frmBalanceTimerEdit::showModal()
{
    exec();
}

// ---- Events ----------------------------------------------------------------------------

bool frmBalanceTimerEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_GS_Anzahl || watched == m_GS_Zeile) {
            auto* box = static_cast<QLineEdit*>(watched);
            // The select-all is queued so that it runs after the focus change has been handled.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == m_GS_Anzahl)
            GS_Anzahl_LostFocus();
        else if (watched == m_GS_Zeile)
            GS_Zeile_LostFocus();
        else if (watched == m_txtTimerDatum && vbTrim(m_txtTimerDatum->text()).isEmpty())
            m_dateBox->setTextFormated(
                formatPatternDate(clock().now().date(), gobjLocalSettings().DateFormat()));
    } else if (watched == m_lvwDatei && event->type() == QEvent::KeyRelease) {
        // Arrow keys change the selection without a click, so a key release also recalculates.
        RecalcTimerDauer();
    }
    // The event is always passed on, so none of these handlers consumes it.
    return QDialog::eventFilter(watched, event);
}

void frmBalanceTimerEdit::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}

} // namespace zerin
