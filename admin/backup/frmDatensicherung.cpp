/*
 * A modal dialog that backs up the program's database into the folder named in its box. On OK it
 * asks first, then closes the connection and removes leftovers. It compacts and checks the live
 * file, puts the compacted copy in its place and copies the result into the folder under a
 * time-stamped name. Finally it opens the connection again. runStep offers Retry or Cancel for
 * each failing step; Cancel keeps the dialog open for another attempt.
 */
#include "frmDatensicherung.h"

#include "BackupDialogSupport.h"
#include "Clock.h"
#include "Database.h"
#include "DatabaseBackup.h"
#include "DialogFrame.h"
#include "Globals.h"
#include "Prompt.h"
#include "Schema.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace zerin::admin {

// As in the restore dialog, the service works on the program's own files with the connection's
// password.
frmDatensicherung::frmDatensicherung(QWidget* parent)
    : QDialog(parent, dialogFlags(DialogBorder::Fixed)),
      m_service(std::make_unique<DatabaseBackup>(DatabaseFiles::current(), gstrConnect.password))
{
    registerWindow(this, QStringLiteral("frmDatensicherung"));
    setObjectName(QStringLiteral("frmDatensicherung"));
    setWindowTitle(QStringLiteral("Datensicherung"));
    setModal(true);

    auto* label = new QLabel(QStringLiteral("Sicherungspfad:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_cboSicherungspfad = new QComboBox(this);
    m_cboSicherungspfad->setObjectName(QStringLiteral("cboSicherungspfad"));
    m_cboSicherungspfad->setEditable(true);
    m_cboSicherungspfad->setInsertPolicy(QComboBox::NoInsert);
    m_cboSicherungspfad->setMinimumWidth(twips(this, 4800));
    m_cmdSicherungspfad = new QToolButton(this);
    m_cmdSicherungspfad->setObjectName(QStringLiteral("cmdSicherungspfad"));
    m_cmdSicherungspfad->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(m_cboSicherungspfad, 1, 0);
    grid->addWidget(m_cmdSicherungspfad, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdSicherungspfad, &QToolButton::clicked, this,
            [this] { cmdSicherungspfad_Click(); });

    try {
        fillBackupFolderBox(m_cboSicherungspfad);
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

frmDatensicherung::~frmDatensicherung() = default;

void frmDatensicherung::cmdSicherungspfad_Click()
{
    try {
        const QString folder =
            chooseFolder(this, QStringLiteral("Bitte legen Sie den Exportpfad fest:"));
        // An empty result leaves the box's text as it is.
        if (!folder.isEmpty())
            m_cboSicherungspfad->setEditText(folder);
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

// Runs a step until it succeeds or the user declines a retry; any answer but Retry returns false.
// Example: a compaction that fails once and succeeds after Retry returns true after two calls.
bool frmDatensicherung::runStep(const std::function<bool(QString*)>& step)
{
    for (;;) {
        QString error;
        if (step(&error))
            return true;
        if (MsgBox(error, MsgButtons::RetryCancel, MsgIcon::None) != MsgResult::Retry)
            return false;
    }
}

void frmDatensicherung::cmdOK_Click()
{
    // The name is stamped before the question is asked, so it carries the time OK was pressed, in
    // the form "yyyyMMddHHmmss.MDB".
    const QString folder = backupFolderOf(m_cboSicherungspfad->currentText());
    const QString name = backupFileName(clock().now());
    if (MsgBox(QStringLiteral("Soll die Datensicherung gestartet werden?"), MsgButtons::YesNo,
               MsgIcon::Question) == MsgResult::Yes) {
        bool done = false;
        {
            // Other windows' timers find the connection closed and stay quiet.
            ConnectionPause pause;
            gcnnDB().close();
            WaitCursor busy;
            DatabaseBackup& s = *m_service;
            // Also what a backup or restore that was killed left behind.
            s.removeLeftovers(folder);
            // The && chain stops at the first step the user cancels, so the live file is never
            // replaced by an unchecked copy and no backup is taken from a failed replacement.
            done = runStep([&](QString* e) { return s.compact(e); }) &&
                   runStep([&](QString* e) { return s.replaceLiveWithCompacted(e); }) &&
                   runStep([&](QString* e) { return s.copyLiveTo(folder, name, e); });
            // A full-size copy of the database has no use once the backup ended.
            s.removeCompacted();
            // The busy cursor ends before the success message.
            busy.release();
            if (done)
                MsgBox(QStringLiteral("Datensicherung erfolgreich abgeschlossen."), MsgButtons::OK,
                       MsgIcon::Information, QStringLiteral("Zerin"));
            // The connection is reopened whether or not the backup succeeded, and before the pause
            // object ends at the closing brace.
            ConnectDatabase();
        }
        if (!done)
            return; // Cancel: the dialog stays open for another attempt
        // After accept, control falls through to the count check, so a successful backup can still
        // bring the warning.
        accept();
    }
    // The check also runs when the user answered No. With 21 matching files the warning shows;
    // with 20 it does not.
    if (countBackupFiles(folder) > kMaxBackupFiles)
        MsgBox(QStringLiteral(
                   "Im Sicherungsordner sind mehr als 20 Sicherungsdateien vorhanden! Sie können "
                   "unter 'Datenrücksicherung' alte Sicherungsdateien löschen."),
               MsgButtons::OK, MsgIcon::Information);
}

} // namespace zerin::admin
