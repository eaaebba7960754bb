#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace zerin {

class AddressCombo;
class IPanelHost;

// How a level uses its analysis list.
struct AnalysisPanelOptions
{
    // Put before the Patient text in the name offered for a save (BE 7: "BE7 ").
    QString defaultNamePrefix;
    // The terms are stored in upper case (BE 7).
    bool upperCaseTerms = false;
    // The save asks IsEditBlocked first (BE 7).
    bool checkEditBlocked = false;
    // A double click on the list removes the entry (absent on BE 4 and BE 6).
    bool doubleClickRemoves = true;
    // The button panel Picture2 lies below the list (BE 7), else beside it.
    bool buttonsBelow = false;
};

// The analysis list `lvwAnalyse` ("Datei-Objekte") with the buttons "<", ">",
// "&Löschen" and "&Speichern" on the panel Picture2. Its save stores the list
// as a new shared file object and refreshes the open level windows.
class AnalysisPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisPanel(IPanelHost* host, AnalysisPanelOptions options = {},
                           QWidget* parent = nullptr);

    // The combo whose text is the default name of a save and which a save
    // empties (none: an empty default).
    void setAddressCombo(AddressCombo* combo) { m_combo = combo; }

    QTreeWidget* list() const { return m_list; }
    // Picture2, where a level may add buttons of its own.
    QWidget* buttonPanel() const { return m_buttonPanel; }

    // "<": appends the host's current term (also the term list's double click).
    void addCurrentTerm();
    // Appends an entry; one with a key already listed is refused (false).
    // Entries without a key never collide.
    bool addEntry(const QString& text, const QString& key = {});
    // ">": removes the current entry.
    void removeCurrentEntry();
    // "&Löschen" (and the idle reset of a deactivated window).
    void clear();
    // "&Speichern".
    void save();

    int count() const;
    QStringList texts() const;
    QStringList keys() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IPanelHost* m_host = nullptr;
    AnalysisPanelOptions m_options;
    AddressCombo* m_combo = nullptr;
    QTreeWidget* m_list = nullptr;
    QWidget* m_buttonPanel = nullptr;
    QPushButton* m_command4 = nullptr;
    QPushButton* m_command6 = nullptr;
    QPushButton* m_command5 = nullptr;
    QPushButton* m_command9 = nullptr;
};

} // namespace zerin
