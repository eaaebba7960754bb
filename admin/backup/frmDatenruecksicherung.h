#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace zerin::admin {

class DatabaseBackup;

// The restore dialog "Datenrücksicherung": lists the backups ("*.MDB") of a
// folder, puts a checked one in place of the live database after keeping the
// live file as the safety copy, and deletes backups no longer needed.
class frmDatenruecksicherung final : public QDialog
{
    Q_OBJECT

public:
    explicit frmDatenruecksicherung(QWidget* parent = nullptr);
    ~frmDatenruecksicherung() override;

    DatabaseBackup& service() { return *m_service; }
    // The pause before the question, one second; tests shorten it.
    void setPauseMilliseconds(int ms) { m_pauseMs = ms; }

    void fill_lvwSicherungen(bool force);
    void folderChosen(); // LostFocus and Click of the folder box
    void cmdSicherungspfad_Click();
    void cmdOK_Click();
    void cmdDelete_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void waitWithoutInput();
    // True when the list had to be read again for the folder the box names.
    bool catchUpWithFolderBox();

    QComboBox* m_cboSicherungspfad = nullptr;
    QToolButton* m_cmdSicherungspfad = nullptr;
    QTreeWidget* m_lvwSicherungen = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QString m_listed; // the folder the list shows
    int m_pauseMs = 1000;
    std::unique_ptr<DatabaseBackup> m_service;
};

} // namespace zerin::admin
