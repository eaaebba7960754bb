#pragma once

#include "FieldDisplayRun.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zerin {

class IAddressLists;

// The grey panel Picture4 of a level window: the mode frames "Endlos",
// "Gesamtzeit (s)" and "Anzahl" with Option1 .. Option6 and the count boxes
// GS_Zeile and GS_Anzahl, "St&art", "Sto&pp" and the place of the animation
// aniZerin. It shows the state of the window's run and hands the user's
// actions to it.
class RunPanel final : public QWidget
{
    Q_OBJECT

public:
    // `withModes`: the mode frames at all; `countedModes`: "Gesamtzeit (s)"
    // and "Anzahl" beside "Endlos".
    RunPanel(FieldDisplayRun* run, const IAddressLists* window, bool withModes, bool countedModes,
             QWidget* parent = nullptr);

    // The place of the animation; a level puts its animation widget in here.
    QWidget* animationSlot() const { return m_aniSlot; }
    QRadioButton* option(RunMode mode) const;
    QLineEdit* gsZeile() const { return m_gsZeile; }
    QLineEdit* gsAnzahl() const { return m_gsAnzahl; }

    // Mirrors the run's mode and boxes on the controls.
    void syncFromRun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* frame(const QString& name, const QString& caption, RunMode first, QLineEdit* box);
    void optionClicked(RunMode mode);

    FieldDisplayRun* m_run = nullptr;
    const IAddressLists* m_window = nullptr;
    QRadioButton* m_options[6] = {};
    QLineEdit* m_gsZeile = nullptr;
    QLineEdit* m_gsAnzahl = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QWidget* m_aniSlot = nullptr;
};

} // namespace zerin
