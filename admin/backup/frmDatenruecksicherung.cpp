/*
 * A modal dialog that lists the backups of a folder and either restores one over the live database
 * or deletes several. The folder box's text drives it: fill_lvwSicherungen reads that folder into
 * the list and records it in m_listed. The OK and delete handlers first compare the box with
 * m_listed, so they act only on rows the user has seen. A restore runs through the DatabaseBackup
 * service, built from the program's own files and password, while the connection is closed. After
 * a failure or an exception, the handler opens the connection again whenever it finds it closed.
 */
#include "frmDatenruecksicherung.h"

#include "BackupDialogSupport.h"
#include "ClockText.h"
#include "Database.h"
#include "DatabaseBackup.h"
#include "DialogFrame.h"
#include "Globals.h"
#include "Prompt.h"
#include "Schema.h"
#include "Twips.h"
#include "UserLocale.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace zerin::admin {

namespace {

// The restore and the delete handler both show these two messages: one for an empty list, one for
// a list with no row selected.
const QString kNoBackups = QStringLiteral("Es sind keine Sicherungsdateien vorhanden!");
const QString kChooseOne = QStringLiteral("Bitte wählen Sie eine Sicherungsdatei aus!");

} // namespace

// The service gets the program's own database files (DatabaseFiles::current) and the password held
// in gstrConnect, so its checks open backups with the same password as the live file.
frmDatenruecksicherung::frmDatenruecksicherung(QWidget* parent)
    : QDialog(parent, dialogFlags(DialogBorder::Fixed)),
      m_service(std::make_unique<DatabaseBackup>(DatabaseFiles::current(), gstrConnect.password))
{
    registerWindow(this, QStringLiteral("frmDatenruecksicherung"));
    setObjectName(QStringLiteral("frmDatenruecksicherung"));
    setWindowTitle(QStringLiteral("Datenrücksicherung"));
    setModal(true);

    auto* label = new QLabel(QStringLiteral("Sicherungspfad:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_cboSicherungspfad = new QComboBox(this);
    m_cboSicherungspfad->setObjectName(QStringLiteral("cboSicherungspfad"));
    m_cboSicherungspfad->setEditable(true);
    // Folders typed into the box are not added to its list of entries.
    m_cboSicherungspfad->setInsertPolicy(QComboBox::NoInsert);
    // The focus belongs to the combo box, which hands its focus events to its
    // line edit directly: only the box itself shows when the focus leaves.
    m_cboSicherungspfad->installEventFilter(this);
    m_cmdSicherungspfad = new QToolButton(this);
    m_cmdSicherungspfad->setObjectName(QStringLiteral("cmdSicherungspfad"));
    m_cmdSicherungspfad->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_lvwSicherungen = new QTreeWidget(this);
    m_lvwSicherungen->setObjectName(QStringLiteral("lvwSicherungen"));
    m_lvwSicherungen->setColumnCount(3);
    m_lvwSicherungen->setHeaderLabels(
        {QStringLiteral("Pfad"), QStringLiteral("Sicherungsdatei"), QStringLiteral("Datum")});
    m_lvwSicherungen->setRootIsDecorated(false);
    m_lvwSicherungen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lvwSicherungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The hidden column holds the folder each row was read from; OK and delete join it with the
    // file name in column 1 to get the path.
    m_lvwSicherungen->setColumnHidden(0, true);
    m_lvwSicherungen->setColumnWidth(1, twips(this, 2700));
    m_lvwSicherungen->setColumnWidth(2, twips(this, 2000));
    // Backups named by backupFileName sort by time with the oldest on top, because their stamp
    // runs from year down to second.
    m_lvwSicherungen->setSortingEnabled(true);
    m_lvwSicherungen->sortByColumn(1, Qt::AscendingOrder);
    // The list's events pass through eventFilter so that the Delete key can delete the selected
    // rows.
    m_lvwSicherungen->installEventFilter(this);
    m_lvwSicherungen->setMinimumSize(twips(this, 5100), twips(this, 2600));
    // The selection stays visible when the list loses the focus.
    QPalette p = m_lvwSicherungen->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    m_lvwSicherungen->setPalette(p);

    m_cmdDelete = new QPushButton(QStringLiteral("&Löschen"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setToolTip(QStringLiteral("Löscht markierte, nicht mehr benötigte Sicherungen"));
    // Only OK is the default button, so Enter presses OK wherever the focus is; a focused delete
    // or cancel button does not take the default over.
    m_cmdDelete->setAutoDefault(false);
    m_cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setAutoDefault(false);
    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(m_cboSicherungspfad, 1, 0);
    grid->addWidget(m_cmdSicherungspfad, 1, 1);
    grid->addWidget(m_lvwSicherungen, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdDelete);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdSicherungspfad, &QToolButton::clicked, this,
            [this] { cmdSicherungspfad_Click(); });
    // A pick from the box's own list reads that folder; leaving the box does the same through
    // eventFilter.
    connect(m_cboSicherungspfad, &QComboBox::activated, this, [this] { folderChosen(); });

    try {
        fillBackupFolderBox(m_cboSicherungspfad);
        // At this point m_listed is still empty, so an empty box reads nothing, while a folder
        // filled in by fillBackupFolderBox is read at once.
        fill_lvwSicherungen(false);
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

frmDatenruecksicherung::~frmDatenruecksicherung() = default;

void frmDatenruecksicherung::fill_lvwSicherungen(bool force)
{
    // The trimmed text is compared, so "/backups/ " and "/backups/" count as the same folder and
    // are not read twice.
    const QString folder = m_cboSicherungspfad->currentText().trimmed();
    if (!force && folder == m_listed)
        return;
    m_lvwSicherungen->clear();
    m_listed = folder;
    // Hidden and System add hidden files that match the pattern. QDir matches name filters without
    // regard to case unless CaseSensitive is set, so "x.mdb" is listed too.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.MDB")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        auto* row = new QTreeWidgetItem(m_lvwSicherungen);
        row->setText(0, folder);
        row->setText(1, file.fileName());
        row->setText(2, generalDateText(file.lastModified(), userLocale()));
        row->setData(0, Qt::UserRole, file.fileName()); // the row's key
    }
    // With no rows, nothing is current or selected. Otherwise the top row in sort order becomes
    // current and selected, so OK can restore it at once.
    m_lvwSicherungen->setCurrentItem(nullptr);
    m_lvwSicherungen->clearSelection();
    if (m_lvwSicherungen->topLevelItemCount() > 0) {
        QTreeWidgetItem* first = m_lvwSicherungen->topLevelItem(0);
        m_lvwSicherungen->setCurrentItem(first);
        first->setSelected(true);
    }
}

void frmDatenruecksicherung::folderChosen()
{
    try {
        const QString text = m_cboSicherungspfad->currentText();
        // The untrimmed text gets a trailing "/" when it lacks one. The list is then read only
        // when the trimmed text differs from m_listed.
        if (!text.endsWith(u'/'))
            m_cboSicherungspfad->setEditText(text + u'/');
        fill_lvwSicherungen(false);
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

void frmDatenruecksicherung::cmdSicherungspfad_Click()
{
    try {
        const QString folder =
            chooseFolder(this, QStringLiteral("Bitte legen Sie den Importpfad fest:"));
        // An empty result leaves the box and the list as they are.
        if (folder.isEmpty())
            return;
        m_cboSicherungspfad->setEditText(folder);
        // This adds the trailing "/" and reads the chosen folder, just as a pick from the box's
        // list would.
        folderChosen();
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

// Enter in the folder box, or a button's Alt key, presses OK or "&Löschen"
// while the box keeps the focus, so the box may name another folder than the
// list shows. Then the list is read for that folder and the press ends there:
// nothing is restored or deleted that the user has not seen listed.
bool frmDatenruecksicherung::catchUpWithFolderBox()
{
    // Example: the list shows "/a/" while the box says "/b/"; folderChosen reads "/b/", m_listed
    // changes, true comes back and the handler returns without acting.
    const QString listed = m_listed;
    folderChosen();
    return m_listed != listed;
}

bool frmDatenruecksicherung::eventFilter(QObject* watched, QEvent* event)
{
    // Opening the box's own list is no leaving: a pick from it comes as a Click.
    if (watched == m_cboSicherungspfad && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        folderChosen();
    // Delete in the list works like the delete button and is consumed, so the list does not handle
    // the key as well. The box's focus-out is still passed on below.
    if (watched == m_lvwSicherungen && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        cmdDelete_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// One second in which pending events run but the user can do nothing: a second
// OK would start another restore while the connection is closed.
void frmDatenruecksicherung::waitWithoutInput()
{
    QEventLoop loop;
    // The timer is bound to the loop, so its quit cannot reach a loop that no longer exists.
    QTimer::singleShot(m_pauseMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void frmDatenruecksicherung::cmdOK_Click()
{
    try {
        if (catchUpWithFolderBox())
            return;
        if (m_lvwSicherungen->topLevelItemCount() == 0) {
            MsgBox(kNoBackups, MsgButtons::OK, MsgIcon::Information);
            return;
        }
        // ExtendedSelection lets several rows be selected, so the count is checked before one file
        // is taken.
        const QList<QTreeWidgetItem*> selected = m_lvwSicherungen->selectedItems();
        if (selected.isEmpty()) {
            MsgBox(kChooseOne, MsgButtons::OK, MsgIcon::Information);
            return;
        }
        if (selected.size() > 1) {
            MsgBox(QStringLiteral(
                       "Für dir Rücksicherung dürfen Sie nur eine Sicherungsdatei markieren!"),
                   MsgButtons::OK, MsgIcon::Information);
            return;
        }
        const QString name = selected.first()->text(1);
        // Example: folder "/backups/" and name "x.MDB" give "/backups/x.MDB".
        const QString file = QDir(selected.first()->text(0)).filePath(name);
        DatabaseBackup& s = *m_service;
        // The live file restored onto itself would change nothing.
        if (s.isLiveFile(file))
            return;
        // Checked before anything is closed or copied.
        if (!s.isValidBackup(file)) {
            MsgBox(QStringLiteral("Die Datei '%1' ist keine gültige Sicherung und wurde nicht "
                                  "zurückgesichert!")
                       .arg(name),
                   MsgButtons::OK, MsgIcon::Exclamation);
            return;
        }
        // The pause object lives until the handler returns, so it spans the close, the question
        // and the whole restore.
        ConnectionPause pause;
        gcnnDB().close();
        {
            WaitCursor busy;
            // The wait cursor ends at the brace, so the question that follows shows a normal
            // cursor.
            waitWithoutInput();
        }
        if (MsgBox(QStringLiteral("Soll die Rücksicherung jetzt gestartet werden?"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) {
            // On No, the unchanged live file is opened again.
            ConnectDatabase();
            return;
        }
        WaitCursor busy;
        // What a backup or restore that was killed left behind.
        s.removeLeftovers(m_listed);
        QString error;
        // The connect lambda opens through ConnectDatabase and the disconnect lambda closes the
        // connection, so restoreClosed can open the backup and, if that fails, go back to the
        // safety copy.
        const RestoreOutcome outcome = restoreClosed(
            s, file, [] { return ConnectDatabase(); }, [] { gcnnDB().close(); }, &error);
        // The busy cursor ends before any message box.
        busy.release();
        if (outcome != RestoreOutcome::Restored) {
            MsgBox(error);
            // After Failed or PutBack the connection is opened only when it is found closed, so an
            // open connection is not opened a second time.
            if (!gcnnDB().isOpen())
                ConnectDatabase();
            return;
        }
        MsgBox(QStringLiteral("Datenrücksicherung erfolgreich abgeschlossen."), MsgButtons::OK,
               MsgIcon::Information);
        accept();
    } catch (const std::exception& e) {
        showError(e);
        // An exception may come after the close, so a closed connection is reopened here as well.
        if (!gcnnDB().isOpen())
            ConnectDatabase();
    }
}

void frmDatenruecksicherung::cmdDelete_Click()
{
    try {
        if (catchUpWithFolderBox())
            return;
        if (m_lvwSicherungen->topLevelItemCount() == 0) {
            MsgBox(kNoBackups, MsgButtons::OK, MsgIcon::Information);
            return;
        }
        QList<QTreeWidgetItem*> selected;
        // The rows are collected by walking the list in display order rather than taken from
        // selectedItems, so files are deleted top to bottom.
        for (int i = 0; i < m_lvwSicherungen->topLevelItemCount(); ++i) {
            if (m_lvwSicherungen->topLevelItem(i)->isSelected())
                selected << m_lvwSicherungen->topLevelItem(i);
        }
        if (selected.isEmpty()) {
            MsgBox(kChooseOne, MsgButtons::OK, MsgIcon::Information);
            return;
        }
        const qsizetype n = selected.size();
        // One row gives the singular wording; three rows put "3" in front of the plural.
        const QString what = n == 1 ? QStringLiteral("makierte Sicherung")
                                    : QString::number(n) + QStringLiteral(" makierten Sicherungen");
        if (MsgBox(QStringLiteral("Möchten Sie die ") + what +
                       QStringLiteral(" unwiderruflich löschen?"),
                   MsgButtons::YesNo, MsgIcon::None) != MsgResult::Yes)
            return;
        for (QTreeWidgetItem* row : std::as_const(selected)) {
            const QString path = QDir(row->text(0)).filePath(row->text(1));
            // unlink needs the path in the local file-name encoding; the bytes are kept for the
            // second attempt.
            const QByteArray encoded = QFile::encodeName(path);
            if (::unlink(encoded.constData()) == 0)
                continue;
            // errno is read directly after the failed unlink. These three codes mean missing
            // permission or a read-only file system; any other error goes to the general message
            // below.
            if (errno == EACCES || errno == EPERM || errno == EROFS) {
                // On No the loop stops, and the rows after this one are not deleted.
                if (MsgBox(
                        QStringLiteral("Die Datei '") + QDir::toNativeSeparators(path) +
                            QStringLiteral(
                                "' ist schreibgeschützt! Möchten Sie die Datei dennoch löschen?"),
                        MsgButtons::YesNo, MsgIcon::None) != MsgResult::Yes)
                    return;
                // Owner write permission is added to the existing ones, and the unlink is tried
                // once more.
                QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
                if (::unlink(encoded.constData()) == 0)
                    continue;
            }
            // The text for errno of the last failed unlink is shown with the path, and deletion
            // stops at this file.
            MsgBox(QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(" (") +
                   QDir::toNativeSeparators(path) + u')');
            return;
        }
        // The folder has not changed, so force is needed to read the list again and drop the
        // deleted rows.
        fill_lvwSicherungen(true);
    } catch (const std::exception& e) {
        showError(e);
    }
}

} // namespace zerin::admin
