#pragma once

#include "Balance3Run.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zerin {

// The frame "Einstellungen" of the BE 3 window: the three mode options, the
// fields GS_Zeile and GS_Anzahl, "St&art" and "Sto&pp". It shows the state of
// the window's run and hands the user's choices to it.
class Balance3Settings final : public QGroupBox
{
    Q_OBJECT

public:
    Balance3Settings(Balance3Run* run, QWidget* parent = nullptr);

    // Mirrors the run's mode, fields and their colours.
    void syncFromRun();
    // Gives the focus to the field the run named (SetOptionFields).
    void focusField(Balance3Run::Field field);
    // A mode option's click, as the user makes it.
    void chooseMode(Balance3Mode mode);

    QRadioButton* option(Balance3Mode mode) const;
    QLineEdit* gsZeile() const { return m_gsZeile; }
    QLineEdit* gsAnzahl() const { return m_gsAnzahl; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* stopButton() const { return m_stop; }

Q_SIGNALS:
    void startClicked();
    void stopClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeField(const QString& name);
    void paintField(QLineEdit* field, bool enabled);

    Balance3Run* m_run;
    QRadioButton* m_optEndlos = nullptr;
    QRadioButton* m_optGesamtzeit = nullptr;
    QRadioButton* m_optAnzahl = nullptr;
    QLineEdit* m_gsZeile = nullptr;
    QLineEdit* m_gsAnzahl = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
};

} // namespace zerin
