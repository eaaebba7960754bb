#pragma once

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zerin {

class AnimationControl;
class TickerRun;

// The run controls of the BE 1 window under its term list: the ticker label
// Kontrolle, the mode frames "Endlos", "Gesamtzeit (s)" and "Anzahl" with
// Option1 .. Option6 and the boxes GS_Zeile and GS_Anzahl, the frame
// "Einstellungen" with the speed bar HScroll1, its label Label3, the counters
// Counter and Zeichen and "&Reset", "St&art", "Sto&pp" and the animation
// aniZerin. It shows the ticker run's state and hands the user's actions to it.
class TickerPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit TickerPanel(TickerRun* run, QWidget* parent = nullptr);

    QRadioButton* option(int number) const { return m_options[number - 1]; }
    QLineEdit* gsZeile() const { return m_gsZeile; }
    QLineEdit* gsAnzahl() const { return m_gsAnzahl; }
    QScrollBar* speedBar() const { return m_hScroll1; }
    QLabel* kontrolle() const { return m_kontrolle; }
    AnimationControl* animation() const { return m_animation; }

    // An option's click as the user makes it: the box it counts with takes
    // the focus when the run asks for it.
    void clickOption(int number);
    // Mirrors the run on the controls.
    void syncFromRun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* modeFrame(const QString& name, const QString& caption, int firstOption,
                         QLineEdit* box);
    QGroupBox* settingsFrame();
    QLineEdit* counterBox(const QString& name);
    // Runs a handler; an error is shown with its description.
    void trapped(const std::function<void()>& handler);

    TickerRun* m_run = nullptr;
    QLabel* m_kontrolle = nullptr;
    QRadioButton* m_options[6] = {};
    QLineEdit* m_gsZeile = nullptr;
    QLineEdit* m_gsAnzahl = nullptr;
    QScrollBar* m_hScroll1 = nullptr;
    QLabel* m_label3 = nullptr;
    QLineEdit* m_counter = nullptr;
    QLineEdit* m_zeichen = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command3 = nullptr;
    AnimationControl* m_animation = nullptr;
};

} // namespace zerin
