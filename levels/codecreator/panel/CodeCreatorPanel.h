#pragma once

#include "CodeCreator.h"
#include "VbTimer.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zerin {

class AnalysisPanel;

// The code creator's panel Picture100: the sources 1 and 2 with their codes,
// the cause code and its Alpha-Code, the linked Beta- and Omega-Codes, the
// drawn source 3, the power and the digit count, and "Kopieren" into the
// window's analysis list. The codes come from CodeCreator; the panel shows
// them and hands it the user's actions.
class CodeCreatorPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit CodeCreatorPanel(QWidget* parent = nullptr);

    // The list "Kopieren" appends to.
    void setAnalysis(AnalysisPanel* analysis) { m_analysis = analysis; }
    // The window that holds the panel: "Bearbe&iten" hands it to the output
    // chooser, which writes the accepted text back through it. Inside the main
    // window the panel's window() is the main window, never the BE 7 window.
    void setOpener(QWidget* opener) { m_opener = opener; }
    // Where the drawn digits come from (tests set a fixed source).
    void setDigitSource(CodeCreator::DigitSource source) { m_digitSource = std::move(source); }

    const CodeCreator& creator() const { return m_creator; }
    // The text of a source box as the program holds it (CR LF between lines).
    QString quelle1Text() const;
    QString quelle2Text() const;
    // Sets a box's text; its computation runs only when the text changes.
    void setQuelle1Text(const QString& text);
    void setQuelle2Text(const QString& text);

    // The window's load: the animation off, the rest picture, the focus.
    void startState();

    // The panel's operations, also reached by its controls.
    void InitCodeStellen();
    void clickPower(int p);
    void clickCodeStellen(int option);
    void cmdTrim_Click();
    void cmdSpeichernHC_Click();
    void cmdEditQuelle1_Click();
    void cmdLoescheQuelle1_Click();
    void cmdLoescheQuelle2_Click();
    void cmdLoescheQuelle3_Click();
    void Command7_Click();
    void tAnimation_Timer();

    VbTimer& tAnimation() { return m_tAnimation; }
    int intAnimationBild() const { return m_intAnimationBild; }
    // The picture imgA shows: 0 to 7 the frames, 8 the rest picture.
    int shownPicture() const { return m_shownPicture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildSources();
    void buildLinks();
    void buildSource3();
    void buildChoices();
    void fitChoiceFrames();
    QLabel* codeLabel(QWidget* parent, const QString& name, int left, int top, int width,
                      const QColor& back);
    QLabel* powerLabel(QWidget* parent, const QString& name, int left, int top, bool red);
    QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  bool bold = false);
    QToolButton* clearButton(QWidget* parent, const QString& name, const QString& tooltip);
    void sourceEdited(QPlainTextEdit* box);
    void startStoppToggled(bool pressed);
    void showPicture(int index);
    void refresh();

    CodeCreator m_creator;
    CodeCreator::DigitSource m_digitSource;
    AnalysisPanel* m_analysis = nullptr;
    QPointer<QWidget> m_opener;
    bool m_settingText = false;

    QPlainTextEdit* m_quelle1 = nullptr;
    QPlainTextEdit* m_quelle2 = nullptr;
    QLabel* m_code1 = nullptr;
    QLabel* m_code2 = nullptr;
    QLabel* m_code3 = nullptr;
    QLabel* m_vq1 = nullptr;
    QLabel* m_vq2 = nullptr;
    QLabel* m_vq3 = nullptr;
    QLabel* m_vqu1 = nullptr;
    QLabel* m_vqu2 = nullptr;
    QLabel* m_ursache = nullptr;
    QLabel* m_ausgleich = nullptr;
    QLabel* m_p12 = nullptr;
    QLabel* m_ap = nullptr;
    QLabel* m_bp = nullptr;
    QLabel* m_op = nullptr;
    QLabel* m_imgA = nullptr;
    QPushButton* m_startStopp = nullptr;
    QGroupBox* m_frame7 = nullptr;
    QGroupBox* m_frame4 = nullptr;
    QPushButton* m_cmdSpeichernHC = nullptr;
    std::array<QRadioButton*, 8> m_optPotenz{};
    std::array<QRadioButton*, 3> m_optCodeStellen{};

    VbTimer m_tAnimation;
    int m_intAnimationBild = 0;
    int m_intAnimationIntervall = 101;
    int m_shownPicture = 8;
    // img(0) .. img(7) the animation frames, img(8) the rest picture.
    std::array<QPixmap, 9> m_img;
};

} // namespace zerin
