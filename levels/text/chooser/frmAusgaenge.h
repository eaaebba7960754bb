#pragma once

#include "AusgaengeText.h"
#include "WindowInterfaces.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace zerin {

// The output chooser "Ausgänge": the address book headed by the generic entry
// "Ausgänge", and a free text of the chosen entries, one a line. Its OK hands
// the text back to the opener through ITextAddressTarget: as the opener's text
// addresses (one per non-empty line, blanks trimmed), or, for the target
// "Quelle1", whole and unchanged. Cancel, Esc and closing write nothing.
//
// Use: create it (through the window registry), set the entries, the target
// and the opener in this order, then showModal(). The dialog unloads itself
// after showModal() returns (deleted at the next return to the event loop), so
// the opener keeps no pointer to it; the result is already in the opener.
class frmAusgaenge final : public QDialog, public IAddressChooser
{
    Q_OBJECT

public:
    explicit frmAusgaenge(QWidget* parent = nullptr);

    // Set by the opener before each showing.
    QString strAdressenFeld;          // the current entries, CR LF between lines
    QString strControlName;           // "Quelle1", or anything else for the list
    QPointer<QWidget> frmCallingForm; // the opener; receives the result

    void setAdressenFeld(const QString& lines) override { strAdressenFeld = lines; }
    void setControlName(const QString& name) override { strControlName = name; }
    // Also makes the opener the dialog's parent when it has none, so the dialog
    // stays over it and goes with it.
    void setCallingForm(QWidget* opener) override;
    void showModal() override;

    // The handlers, also reached by the buttons, the list and the keys.
    void cmdAdressenAdd_Click();
    void lvwAdressen_ColumnClick(int column);
    void cmdAccept_Click();

    // The working text as the program holds it (CR LF between lines).
    QString adressenFeldText() const;
    const AusgaengeSort& sortState() const { return m_sort; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void fill_lvwAdressen();
    void placeOnOwner();
    void layoutControls();

    QTreeWidget* lvwAdressen = nullptr;
    QPushButton* cmdAdressenAdd = nullptr;
    QPlainTextEdit* txtAdressenFeld = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;

    AusgaengeSort m_sort;
    bool m_loaded = false;
};

} // namespace zerin
