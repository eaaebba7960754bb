/*
 * Builds the modal options dialog: a serial tab on which only the port options can be chosen, and
 * a tab for the echo, the start level and the BE7 code digits. Each serial option writes its value
 * into a pending global such as gstrBaudNeu or gvarPortNeu whenever it becomes checked, whether by
 * the user or by Form_Load, which runs at the end of the constructor and selects options from the
 * current globals and the INI file. OKButton_Click writes the pending values to the INI file and
 * the current globals, hands them to the serial sender and reopens its port when the port changed.
 */
#include "frmConfigScrn.h"

#include "CheckStartBE.h"
#include "DialogFrame.h"
#include "Globals.h"
#include "IniFile.h"
#include "Prompt.h"
#include "SerialSender.h"
#include "TextUtil.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"
#include "clsTooltip.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zerin {

namespace {

const QString kTipKein =
    QStringLiteral("Diese Option deaktiviert die Ausgabe auf eine serielle Schnittstelle");
// The lines are joined with CR LF, which wrapTipText turns into line breaks.
const QString kTipVirtuell =
    QStringLiteral("Diese Option ermöglicht eine ausschließlich virtuelle Übertragung von "
                   "Informationen über die Benutzeroberflächen der Betriebsebenen.") +
    QStringLiteral("\r\n") +
    QStringLiteral("Es erfolgt keine physikalische Übertragung mehr auf die Schnittstellen.") +
    QStringLiteral("\r\n") +
    QStringLiteral("Es erfolgt kein Hinweis mehr einen COM-Anschluss einzustellen.");

// The port options, top to bottom: their index is the port number.
constexpr int kPortOrder[] = {99, 0, 1, 2, 3, 4, 5, 6, 7};

// A setting's whole number, within 32 bits.
qint32 wholeNumber(const QString& text)
{
    // Clamps the 64-bit number to qint32, so an out-of-range setting such as 5000000000 becomes
    // 2147483647 instead of wrapping.
    return qint32(qBound<qint64>(INT_MIN, vbWholeNumber(text), qint64(INT_MAX)));
}

bool isRealPort(double port)
{
    // 0 is the Kein option and 99 the Virtuell option; every other number names a COM port.
    return port != 0 && port != 99;
}

QString keyText(double v)
{
    // Fifteen significant digits in 'g' form turn 9600.0 into "9600" and 7.0 into "7", the same
    // text as the option map keys.
    return QString::number(v, 'g', 15);
}

} // namespace

frmConfigScrn::frmConfigScrn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfigScrn"));
    registerWindow(this, QStringLiteral("frmConfigScrn"));
    setWindowTitle(QStringLiteral("Optionen"));
    setModal(true);
    setDialogFrame(this, DialogBorder::Fixed);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildSerialTab(), QStringLiteral("S&erielle Schnittstelle"));
    SSTab1->addTab(buildMoreTab(), QStringLiteral("&Weitere Einstellungen"));
    SSTab1->setCurrentIndex(0);

    auto* cancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    // Cancel is the default button: Enter cancels, as Esc does.
    cancelButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, &frmConfigScrn::OKButton_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    // A fixed border: the dialog keeps the size its content needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Form_Load needs every option built, because checking an option fires its record handler and
    // fills the pending global.
    Form_Load();
}

frmConfigScrn::~frmConfigScrn() = default;

QRadioButton* frmConfigScrn::option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

void frmConfigScrn::recordOnSelect(QRadioButton* button, std::function<void()> record)
{
    // Selecting an option, by the user or by the load, records its value.
    connect(button, &QRadioButton::toggled, this, [record = std::move(record)](bool checked) {
        // Only the newly checked button records; the one losing its check in the same group emits
        // toggled(false) and is ignored.
        if (checked)
            record();
    });
}

QWidget* frmConfigScrn::buildSerialTab()
{
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);

    auto* baudFrame = new QGroupBox(QStringLiteral("&Bits/Sekunde"), tab);
    auto* baudGrid = new QGridLayout(baudFrame);
    const QStringList rates = {QStringLiteral("300"),  QStringLiteral("600"),
                               QStringLiteral("1200"), QStringLiteral("2400"),
                               QStringLiteral("4800"), QStringLiteral("9600")};
    for (int i = 0; i < rates.size(); ++i) {
        const QString rate = rates[i];
        // The object name drops the last two digits of the rate: 300 gives Baud3 and 9600 gives
        // Baud96.
        auto* b = option(baudFrame, QStringLiteral("Baud") + rate.left(rate.size() - 2), rate);
        // Two rows of three: index 4 (4800) sits at row 1, column 1.
        baudGrid->addWidget(b, i / 3, i % 3);
        // Keyed by the rate text, the same form keyText produces in loadSerialOptions.
        m_baud.insert(rate, b);
        recordOnSelect(b, [rate] { gstrBaudNeu = rate; });
    }
    grid->addWidget(baudFrame, 0, 0, 1, 2);

    auto* dataFrame = new QGroupBox(QStringLiteral("&Datenbits"), tab);
    auto* dataRow = new QHBoxLayout(dataFrame);
    for (const QString& v : {QStringLiteral("7"), QStringLiteral("8")}) {
        auto* b = option(dataFrame, QStringLiteral("Data") + v, v);
        dataRow->addWidget(b);
        m_data.insert(v, b);
        recordOnSelect(b, [v] { gstrDataNeu = v; });
    }
    grid->addWidget(dataFrame, 1, 0);

    auto* stopFrame = new QGroupBox(QStringLiteral("&Stoppbits"), tab);
    auto* stopRow = new QHBoxLayout(stopFrame);
    for (const QString& v : {QStringLiteral("1"), QStringLiteral("2")}) {
        auto* b = option(stopFrame, QStringLiteral("Stop") + v, v);
        stopRow->addWidget(b);
        m_stop.insert(v, b);
        recordOnSelect(b, [v] { gstrStopNeu = v; });
    }
    grid->addWidget(stopFrame, 1, 1);

    auto* parityFrame = new QGroupBox(QStringLiteral("&Parität"), tab);
    auto* parityCol = new QVBoxLayout(parityFrame);
    const QList<std::tuple<QString, QString, QString>> parities = {
        {QStringLiteral("NoParity"), QStringLiteral("Keine"), QStringLiteral("N")},
        {QStringLiteral("OddParity"), QStringLiteral("Ungerade"), QStringLiteral("O")},
        {QStringLiteral("EvenParity"), QStringLiteral("Gerade"), QStringLiteral("E")}};
    for (const auto& [name, caption, value] : parities) {
        auto* b = option(parityFrame, name, caption);
        parityCol->addWidget(b);
        // Keyed by the parity letter, which loadSerialOptions compares in upper case.
        m_parity.insert(value, b);
        recordOnSelect(b, [v = value] { gstrParityNeu = v; });
    }
    parityCol->addStretch(1);
    grid->addWidget(parityFrame, 2, 0);

    auto* portFrame = new QGroupBox(QStringLiteral("&COM-Anschluss"), tab);
    auto* portCol = new QVBoxLayout(portFrame);
    for (int port : kPortOrder) {
        const QString caption = port == 99  ? QStringLiteral("Virtuell")
                                : port == 0 ? QStringLiteral("Kein")
                                            : QStringLiteral("COM%1").arg(port);
        auto* b = option(portFrame, QStringLiteral("ComPort(%1)").arg(port), caption);
        portCol->addWidget(b);
        // ComPort is keyed by port number, so ComPort[0] and ComPort[99] are the Kein and Virtuell
        // options that the tips and the event filter use.
        ComPort.insert(port, b);
        recordOnSelect(b, [port] { gvarPortNeu = port; });
    }
    portCol->addStretch(1);
    grid->addWidget(portFrame, 2, 1);

    auto* flowFrame = new QGroupBox(QStringLiteral("Pr&otokoll"), tab);
    auto* flowCol = new QVBoxLayout(flowFrame);
    const QList<std::pair<QString, QString>> flows = {
        {QStringLiteral("NoFlow"), QStringLiteral("Keine")},
        {QStringLiteral("XonFlow"), QStringLiteral("Xon/Xoff")},
        {QStringLiteral("RTSFlow"), QStringLiteral("RTS")},
        {QStringLiteral("BothFlow"), QStringLiteral("Xon/RTS")}};
    for (int mode = 0; mode < flows.size(); ++mode) {
        auto* b = option(flowFrame, flows[mode].first, flows[mode].second);
        flowCol->addWidget(b);
        m_flow.insert(mode, b);
        // The handshake mode is the option's index: 0 none, 1 Xon/Xoff, 2 RTS, 3 both.
        recordOnSelect(b, [mode] { gvarShakeNeu = mode; });
    }
    flowCol->addStretch(1);
    grid->addWidget(flowFrame, 2, 2);
    grid->setRowStretch(3, 1);

    // Only the port can be chosen here; the other settings are for reading.
    for (QGroupBox* frame : {baudFrame, dataFrame, stopFrame, parityFrame, flowFrame}) {
        for (QRadioButton* b : frame->findChildren<QRadioButton*>())
            b->setEnabled(false);
    }
    for (int port : {0, 99}) {
        // Mouse tracking makes MouseMove events arrive without a pressed button, so eventFilter
        // sees the pointer moving over these two options.
        ComPort[port]->setMouseTracking(true);
        ComPort[port]->installEventFilter(this);
    }
    return tab;
}

QWidget* frmConfigScrn::buildMoreTab()
{
    auto* tab = new QWidget;
    auto* col = new QVBoxLayout(tab);

    auto* statusFrame = new QGroupBox(QStringLiteral("&Statuszeile"), tab);
    auto* statusRow = new QVBoxLayout(statusFrame);
    chkBalancierungsleiste =
        new QCheckBox(QStringLiteral("&Balancierung in Statuszeile"), statusFrame);
    chkBalancierungsleiste->setObjectName(QStringLiteral("chkBalancierungsleiste"));
    statusRow->addWidget(chkBalancierungsleiste);
    col->addWidget(statusFrame);

    auto* startFrame =
        new QGroupBox(QStringLiteral("Beim St&art von Zerin folgende Betriebsebene öffnen"), tab);
    auto* startCol = new QVBoxLayout(startFrame);
    for (int level = 0; level <= 7; ++level) {
        const QString caption =
            level == 0 ? QStringLiteral("&keine") : QStringLiteral("Zerin &%1").arg(level);
        auto* b = option(startFrame, QStringLiteral("optStartBE(%1)").arg(level), caption);
        startCol->addWidget(b);
        // The start-level options record nothing when selected; OKButton_Click reads which one is
        // checked.
        optStartBE.insert(level, b);
    }
    col->addWidget(startFrame);

    auto* codeFrame = new QGroupBox(QStringLiteral("BE7 &Code-Stellen Voreinstellung"), tab);
    auto* codeRow = new QHBoxLayout(codeFrame);
    auto* label5 = new QLabel(QStringLiteral("Stellen"), codeFrame);
    label5->setObjectName(QStringLiteral("Label5"));
    codeRow->addWidget(label5);
    const QStringList digits = {QStringLiteral("7 "), QStringLiteral("8 "), QStringLiteral("12 ")};
    for (int i = 1; i <= 3; ++i) {
        auto* b = option(codeFrame, QStringLiteral("optCodeStellen(%1)").arg(i), digits[i - 1]);
        codeRow->addWidget(b);
        optCodeStellen.insert(i, b);
    }
    codeRow->addStretch(1);
    // Form_Load always replaces this choice with the stored value, or with the 12-digit option.
    optCodeStellen[2]->setChecked(true);
    col->addWidget(codeFrame);
    col->addStretch(1);
    return tab;
}

void frmConfigScrn::Form_Load()
{
    // 1. The tips of the two options that switch the port off.
    mclsTooltip = new clsTooltip(this);
    // Create must come before every other call on the tip object; before it they do nothing.
    mclsTooltip->Create(this);
    mclsTooltip->setMaxTipWidth(500);
    mclsTooltip->setDelayTime(clsTooltip::TTDT_AUTOPOP, 20000);
    // Added without a text, the tools are named Tool1 and Tool2 until eventFilter sets the real
    // texts.
    mclsTooltip->AddTool(ComPort[0]);
    mclsTooltip->AddTool(ComPort[99]);

    // 2. and 3. The port and the serial settings.
    loadSerialOptions();

    // 4. The echo.
    chkBalancierungsleiste->setChecked(gblnBalancierungsleiste);

    // 5. All start levels can be chosen.
    for (QRadioButton* b : std::as_const(optStartBE))
        b->setEnabled(true);

    // 6. The code digits; a value outside 1 to 3 shows "12 " and stays as read.
    glngCodeStellen =
        wholeNumber(ReadIni(iniFilePath(), gstrComputerName, QStringLiteral("CodeStellen")));
    // The lookup falls back to option 3: a stored 2 checks the 8-digit option, while a stored 0 or
    // 9 checks the 12-digit option and glngCodeStellen keeps 0 or 9.
    optCodeStellen.value(glngCodeStellen, optCodeStellen[3])->setChecked(true);

    // 7. The start level.
    const qint32 level = CheckStartBE(
        wholeNumber(ReadIni(iniFilePath(), gstrComputerName, QStringLiteral("StartBE"))));
    // Any level outside 1 to 7 after CheckStartBE selects the keine option.
    optStartBE.value(level >= 1 && level <= 7 ? level : 0)->setChecked(true);
}

void frmConfigScrn::loadSerialOptions()
{
    // Any port value that vbVal reads as 0 is replaced by the number 0, which then selects the
    // Kein option.
    if (vbVal(textOf(gvarPort)) == 0)
        gvarPort = 0;
    // A value that matches no option selects none and is kept as the pending
    // value, so OK stores back what was loaded rather than an empty or stale one.
    const auto port = vbCLng(gvarPort);
    // When vbCLng gives no value, or the number has no option (12, for example), the else branch
    // runs.
    if (port && *port >= 0 && *port <= 99 && ComPort.contains(int(*port)))
        ComPort[int(*port)]->setChecked(true);
    else
        gvarPortNeu = gvarPort;

    // Normalised through vbVal and keyText, so the lookup compares numbers rather than the raw
    // stored text.
    const QString baud = keyText(vbVal(gstrBaud));
    if (m_baud.contains(baud))
        m_baud[baud]->setChecked(true);
    else
        gstrBaudNeu = gstrBaud;

    // Upper-cased, so a stored lower-case n matches the N key.
    const QString parity = vbUCase(gstrParity);
    if (m_parity.contains(parity))
        m_parity[parity]->setChecked(true);
    else
        gstrParityNeu = gstrParity;

    const QString data = keyText(vbVal(gstrData));
    if (m_data.contains(data))
        m_data[data]->setChecked(true);
    else
        gstrDataNeu = gstrData;

    const QString stop = keyText(vbVal(gstrStop));
    if (m_stop.contains(stop))
        m_stop[stop]->setChecked(true);
    else
        gstrStopNeu = gstrStop;

    // Only the four whole modes select an option; 1.5 or 4 stays pending as loaded.
    const double shake = vbVal(textOf(gvarShake));
    if (shake == 0 || shake == 1 || shake == 2 || shake == 3)
        m_flow[int(shake)]->setChecked(true);
    else
        gvarShakeNeu = gvarShake;
}

bool frmConfigScrn::store(const QString& key, const QString& value)
{
    // Every key goes into the section named by gstrComputerName of the INI file at iniFilePath.
    return WriteIni(iniFilePath(), gstrComputerName, key, value);
}

void frmConfigScrn::showStepError(const QString& key)
{
    MsgBox(QStringLiteral("Die Einstellung „%1“ konnte nicht in die Datei „%2“ geschrieben werden.")
               .arg(key, QDir::toNativeSeparators(iniFilePath())));
}

void frmConfigScrn::OKButton_Click()
{
    // 1. The echo.
    const bool echo = chkBalancierungsleiste->isChecked();
    // The global takes effect even when writing the INI file fails.
    gblnBalancierungsleiste = echo;
    if (!store(QStringLiteral("Balancierungsleiste"),
               echo ? QStringLiteral("-1") : QStringLiteral("0")))
        showStepError(QStringLiteral("Balancierungsleiste"));

    // 2. The pending serial values into the INI file ...
    const QList<std::pair<QString, QString>> pending = {
        {QStringLiteral("Baud"), gstrBaudNeu},
        {QStringLiteral("Parity"), gstrParityNeu},
        {QStringLiteral("Data"), gstrDataNeu},
        {QStringLiteral("Stop"), gstrStopNeu},
        {QStringLiteral("Shake"), textOf(gvarShakeNeu)}};
    QString failed;
    for (const auto& [key, value] : pending) {
        // All five keys are written even after a failure; only the first failing key is reported,
        // so at most one message box appears.
        if (!store(key, value) && failed.isEmpty())
            failed = key;
    }
    if (!failed.isEmpty())
        showStepError(failed);

    // 3. ... and into the current settings,
    gstrBaud = gstrBaudNeu;
    gstrParity = gstrParityNeu;
    gstrData = gstrDataNeu;
    gstrStop = gstrStopNeu;
    gvarShake = gvarShakeNeu;

    // 4. which the port takes at once.
    SerialSender* sender = SerialSender::current();
    if (sender)
        sender->ApplyComSettings();

    // 5. Another port: an open port is closed and the new one opened; a port
    // chosen while nothing is sent is opened at the next start.
    const double newPort = vbVal(textOf(gvarPortNeu));
    // Ports are compared as numbers: choosing the option already loaded changes nothing, while
    // switching from COM1 to Virtuell closes an open port and leaves it closed.
    if (newPort != vbVal(textOf(gvarPort))) {
        const bool wasOpen = sender && sender->PortOpen();
        // The port closes first, while the sender still holds the old port number.
        if (wasOpen)
            sender->SetComPortOpen(false);
        gvarPort = gvarPortNeu;
        if (!store(QStringLiteral("Port"), textOf(gvarPortNeu)))
            showStepError(QStringLiteral("Port"));
        // For Kein or Virtuell the port stays closed; a real port is reopened only when one was
        // open before.
        if (isRealPort(newPort) && sender) {
            sender->setCommPort(int(newPort));
            if (wasOpen)
                sender->SetComPortOpen(true);
        }
    }

    // 6. The start level, for the next start of the program.
    for (int level = 0; level <= 7; ++level) {
        // Radio buttons with the same parent are exclusive and Form_Load always checks one, so one
        // level is stored and the loop stops there.
        if (optStartBE[level]->isChecked()) {
            if (!store(QStringLiteral("StartBE"), QString::number(CheckStartBE(level))))
                showStepError(QStringLiteral("StartBE"));
            break;
        }
    }

    // 7. The code digits a BE 7 window loaded later starts with.
    for (int i = 1; i <= 3; ++i) {
        if (optCodeStellen[i]->isChecked()) {
            // The value stored is the option index 1 to 3, not the digit count 7, 8 or 12.
            glngCodeStellen = i;
            if (!store(QStringLiteral("CodeStellen"), QString::number(i)))
                showStepError(QStringLiteral("CodeStellen"));
            break;
        }
    }

    // 8. and 9.
    accept();
    // accept() closes the dialog first; then the main window updates its menus for the active
    // child.
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->activeChild());
}

bool frmConfigScrn::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and MouseMove set the text before the ToolTip event reaches the clsTooltip filter,
    // replacing the Tool1 and Tool2 names.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == ComPort.value(0))
            mclsTooltip->setToolText(ComPort[0], kTipKein.trimmed());
        else if (watched == ComPort.value(99))
            mclsTooltip->setToolText(ComPort[99], kTipVirtuell.trimmed());
    }
    // The event is passed on, so the radio button still handles it normally.
    return QDialog::eventFilter(watched, event);
}

} // namespace zerin
