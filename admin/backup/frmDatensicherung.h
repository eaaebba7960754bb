#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QToolButton;

namespace zerin::admin {

class DatabaseBackup;

// The backup dialog "Datensicherung": compacts the live database, puts the
// checked copy in its place and copies it into the chosen folder under the
// date and time, then opens the connection again. Each step that fails asks
// Retry or Cancel.
class frmDatensicherung final : public QDialog
{
    Q_OBJECT

public:
    explicit frmDatensicherung(QWidget* parent = nullptr);
    ~frmDatensicherung() override;

    // For tests: the service the backup runs through (its failure points).
    DatabaseBackup& service() { return *m_service; }

    void cmdOK_Click();
    void cmdSicherungspfad_Click();

private:
    // Runs one step until it works or the user cancels; false after Cancel.
    bool runStep(const std::function<bool(QString*)>& step);

    QComboBox* m_cboSicherungspfad = nullptr;
    QToolButton* m_cmdSicherungspfad = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    std::unique_ptr<DatabaseBackup> m_service;
};

} // namespace zerin::admin
