#pragma once

#include "WindowInterfaces.h"

#include <QHash>
#include <QWidget>

class QAction;
class QComboBox;
class QLineEdit;
class QTextEdit;
class QToolBar;

namespace zerin::admin {

// The address book "Adressen": one MDI child in which the user finds, creates,
// edits, deletes, previews and prints the addresses. After each save and when
// it closes, the open level windows with an address combo reload it.
class frmAdresse final : public QWidget, public IMdiChild
{
    Q_OBJECT

public:
    explicit frmAdresse(QWidget* parent = nullptr);
    ~frmAdresse() override;

    void fetch_Patient(qint32 key);
    void fill_Patient();

    // The toolbar keys: "new", "save", "delete", "preview", "print", "close".
    void runKey(const QString& key);

    void Form_Activate() override;
    void Form_Deactivate() override;
    // Centred on the screen, 500 twips above the middle.
    std::optional<QRect> openingPlace(const QSize& frameSize) const override;

    // For the type-ahead of the search box: what a user typing `text` sees.
    void typeIntoSearch(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void NewAdresse();
    void SaveAdresse();
    void DeleteAdresse();
    void previewOrPrint(int mode);
    bool CheckAdresseLoaded();
    void NotifyBEForms();
    void clearFields();
    void setLoaded(bool loaded);
    void completeSearch(const QString& text);
    void chooseEntry(int index);
    qint32 loadedKey() const;

    QToolBar* m_toolbar = nullptr;
    QHash<QString, QAction*> m_keys;
    QComboBox* m_patient = nullptr;
    QLineEdit* m_idKunde = nullptr;
    QList<QLineEdit*> m_fields; // dtZuname .. dtGeburtstag
    QTextEdit* m_dtKomentar = nullptr;
    bool m_unloaded = false;
};

} // namespace zerin::admin
