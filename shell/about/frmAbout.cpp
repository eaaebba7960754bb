/*
 * Builds the modal about dialog "Info" from twips-based geometry: a framed block of bold labels, a
 * blue link label, a wrapped notice, and the OK and system-information buttons, then centres it
 * over the main window's work area. The link gets its underline from eventFilter when the pointer
 * enters or moves over it. It loses the underline only when a tick of the timer runs watchPointer
 * and finds the pointer outside, since no Leave event is handled. A left-button release on the
 * link opens it through openLink, and only for a web or mail scheme.
 */
#include "frmAbout.h"

#include "CenterForm.h"
#include "DesignFit.h"
#include "Prompt.h"
#include "Twips.h"
#include "VbTimer.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

namespace zerin {

namespace {

// Every label and the dialog itself use this face and size, so the labels differ only in weight.
QFont boxFont(bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

} // namespace

QString frmAbout::productName()
{
    return QStringLiteral("Zerin");
}

QString frmAbout::versionText()
{
    return versionTextFor(QStringLiteral(ZERIN_VERSION));
}

// Missing parts count as 0 and text that does not read as a number gives 0: "2.03" gives "Version
// 2.3.0" and "2.x.5" gives "Version 2.0.5".
QString frmAbout::versionTextFor(const QString& version)
{
    // Each number is read from its text, so leading zeros ("03", "0010") are
    // dropped rather than taken for an octal literal by the compiler.
    const QStringList parts = version.split(u'.');
    auto number = [&parts](int i) {
        return QString::number(i < parts.size() ? parts.at(i).trimmed().toUInt() : 0u);
    };
    return QStringLiteral("Version ") + number(0) + u'.' + number(1) + u'.' + number(2);
}

QString frmAbout::webAddress()
{
    return QStringLiteral("https://www.example.org");
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    registerWindow(this, QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    setFont(boxFont(false));
    // The designed size in twips becomes pixels for this widget; the dialog cannot be resized.
    setFixedSize(twips(this, 5445), twips(this, 3990));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraAbout"));
    frame->setGeometry(twips(this, 45), twips(this, 120), twips(this, 5355), twips(this, 2970));

    // The maker's contact block: neutral data of the project.
    addLabel(frame, "lblTitle", QStringLiteral("Name der Anwendung"), 210, 300, 5235, 225, true);
    addLabel(frame, "lblVersion", QStringLiteral("Version"), 210, 600, 5235, 225, true);
    addLabel(frame, "lblRechte", QStringLiteral("© Zerin-Projekt"), 210, 990, 2595, 285, true);
    addLabel(frame, "lblTelefon1", QStringLiteral("Telefon: 0000 000000-0"), 210, 1320, 2775, 285,
             true);
    addLabel(frame, "lblTelefon2", QStringLiteral("Telefon: 0000 000000-1"), 210, 1560, 2775, 285,
             true);
    addLabel(frame, "lblTelefax", QStringLiteral("Telefax: 0000 000000-9"), 210, 1800, 2775, 285,
             true);
    addLabel(frame, "lblEMail", QStringLiteral("E-Mail: info@example.org"), 210, 2100, 4215, 285,
             true);
    // The pointer is kept because eventFilter and watchPointer recognise the link by comparing
    // against it.
    m_lblHyperlink = addLabel(frame, "lblHyperlink", webAddress(), 210, 2430, 2835, 285, true);
    QPalette link = m_lblHyperlink->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_lblHyperlink->setPalette(link);
    m_lblHyperlink->setCursor(Qt::PointingHandCursor);
    m_lblHyperlink->setMouseTracking(true);
    // Without the filter, the enter, move and release events of the link would never reach
    // eventFilter.
    m_lblHyperlink->installEventFilter(this);
    // The name and version lines are designed wider than their frame.
    fitIntoFrame(frame);

    // The notice sits on the dialog itself, below the frame, not inside it.
    QLabel* disclaimer =
        addLabel(this, "lblDisclaimer", QStringLiteral("Warnung"), 150, 3180, 3585, 645, false);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips(this, 3810), twips(this, 3135), twips(this, 1590), twips(this, 360));
    // OK is the default button, so Enter accepts the dialog; the second button turns auto-default
    // off so that focusing it does not take that role.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* sysInfo = new QPushButton(QStringLiteral("&Systeminfo..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfo->setGeometry(twips(this, 3810), twips(this, 3525), twips(this, 1590), twips(this, 360));
    sysInfo->setAutoDefault(false);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::ShowSystemInfo);

    m_timer1 = new VbTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Each tick runs watchPointer, the only place where the underline is removed again.
    connect(m_timer1, &VbTimer::tick, this, &frmAbout::watchPointer);
    m_timer1->setInterval(100);

    // Load: version, product name, the legal notice, then the place.
    findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(versionText());
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(productName());
    disclaimer->setText(QStringLiteral("Warnung: Dieses Programm ist urheberrechtlich "
                                       "geschützt. Unerlaubtes Kopieren ist strafbar."));
    // The main window, when it exists, is preferred over the parent; with neither, the dialog is
    // not centred.
    QWidget* host = parent;
    if (gfrmMain && gfrmMain->widget())
        host = gfrmMain->widget();
    if (host) {
        QWidget* client = host;
        if (auto* main = qobject_cast<QMainWindow*>(host); main && main->centralWidget())
            client = main->centralWidget();
        CenterForm(this, client);
    }
}

// Positions are in twips relative to `parent`; the translucent background lets the frame show
// through the label.
QLabel* frmAbout::addLabel(QWidget* parent, const char* name, const QString& text, int left,
                           int top, int width, int height, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(boxFont(bold));
    label->setGeometry(twips(this, left), twips(this, top), twips(this, width),
                       twips(this, height));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The flag and the underline always change together, so linkHovered reports what is drawn.
void frmAbout::setHover(bool hover)
{
    m_hover = hover;
    QFont font = m_lblHyperlink->font();
    font.setUnderline(hover);
    m_lblHyperlink->setFont(font);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects are ignored, and every event still goes on to the base filter, so
    // nothing is consumed here.
    if (watched == m_lblHyperlink) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            if (!m_hover)
                setHover(true);
            break;
        case QEvent::MouseButtonRelease:
            // Only the left button opens the link; other buttons do nothing.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                openLink();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// When no underline is shown, there is nothing to undo.
void frmAbout::watchPointer()
{
    if (!m_hover)
        return;
    // The label's rectangle on the screen; its edges count as inside.
    const QRect area(m_lblHyperlink->mapToGlobal(QPoint(0, 0)), m_lblHyperlink->size());
    const QPoint pointer = QCursor::pos();
    // The test reaches one pixel past the label: with the label at x 100 and 50 wide, x 150 still
    // counts as inside.
    const bool inside = pointer.x() >= area.left() && pointer.x() <= area.left() + area.width() &&
                        pointer.y() >= area.top() && pointer.y() <= area.top() + area.height();
    if (!inside)
        setHover(false);
}

// The label text is parsed as a URL and its scheme compared in lower case; any other scheme opens
// nothing.
void frmAbout::openLink()
{
    // Only the compiled-in address is opened, and only as a web or mail link.
    const QUrl url(m_lblHyperlink->text());
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(url); // a failure is not reported
}

// Only a message box with an OK button is shown.
void frmAbout::ShowSystemInfo()
{
    // This platform has no system-information tool to start.
    MsgBox(QStringLiteral("Systeminformationen sind momentan nicht verfügbar"), MsgButtons::OK,
           MsgIcon::None);
}

} // namespace zerin
