#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zerin {

// The captions of the code creator's labels. A code label set to a code shows
// the code and two blanks; set to nothing it shows the empty caption; it
// counts as empty when it holds blanks only.
struct CodeCreatorLabels
{
    QString Code1, Code2, Code3;
    QString lbl_VQ1, lbl_VQ2, lbl_VQ3; // copies of Code 1, 2, 3
    QString lbl_VQU1;                  // Beta-Code
    QString lbl_VQU2;                  // Omega-Code
    QString lbl_Ursache;               // cause code
    QString lbl_Ausgleich;             // Alpha-Code
    // Power labels: "Potenz p" or empty, without trailing blanks.
    QString lbl_P12, lbl_AP, lbl_BP, lbl_OP;
};

// The code creator without its widgets: the two source texts (CR LF between
// lines), the drawn Code 3, the power p (0 to 7) and the digit count n (7, 8
// or 12), and every label derived from them.
//
// One computation serves every change: Code 1 and Code 2 from the texts, the
// copies, the Beta and Omega chains, the cause chain and the Alpha-Code, then
// the power labels. So the same inputs show the same codes whichever of them
// changed last. The clear buttons and "Reset" keep their own extra steps.
class CodeCreator
{
public:
    // A drawn digit, 0 to 9.
    using DigitSource = std::function<int()>;

    static constexpr const char* kJoiner = "1411294";

    CodeCreator();

    const CodeCreatorLabels& labels() const { return m_labels; }
    const QString& Quelle1() const { return m_quelle1; }
    const QString& Quelle2() const { return m_quelle2; }
    int intCodeStellen() const { return m_digits; }
    int power() const { return m_power; }
    // The selected optCodeStellen: 1 (7 digits), 2 (8) or 3 (12).
    int codeStellenOption() const { return m_digitOption; }
    bool isDrawing() const { return m_drawing; }
    const QString& strZufallsCode() const { return m_drawn; }

    // A source's text changed; false (and nothing computed) when it is the
    // same text.
    bool setQuelle1(const QString& text);
    bool setQuelle2(const QString& text);
    // optPotenz(p) selected: computes when the selection changes.
    void choosePower(int p);
    // A click on optCodeStellen(i): the digit count, then the computation.
    void clickCodeStellen(int option);
    // Selects the option of the program's digit setting (1, 2, 3; anything
    // else counts as 2) and sets n from it.
    void InitCodeStellen(qint32 setting);

    // "Start": a draw begins, Code 3 is emptied.
    void pressDraw();
    // "Stopp": n digits are drawn into Code 3; a shown Beta-Code has the codes
    // computed anew.
    void releaseDraw(const DigitSource& digit);

    // The clear buttons and "Reset" (the widget does the focus and pictures).
    void clearQuelle1();
    void clearQuelle2();
    void clearQuelle3();
    // "Reset": a draw in progress is released first; then everything empty,
    // the digit count from the program's setting, power 0.
    void reset(qint32 setting, const DigitSource& digit);

    // "&Trim": CR, LF and blanks dropped at both ends of both texts.
    void trim();
    // The entries "Kopieren" appends, after `listHasItems` adds two empty ones.
    QStringList copyItems(bool listHasItems);

    // The entries a text gives in the analysis list: one per line (a line ends
    // at each LF and at the text's end; CR and LF are never part of one), an
    // empty line as one empty entry, a long line in pieces of 255 characters.
    static QStringList TextMultiLineInAnalyse(const QString& strText);
    // Only blanks (or nothing) in the caption.
    static bool isEmptyCaption(const QString& caption);
    // The caption of a code label set to `code`.
    static QString codeCaption(const QString& code) { return code + QStringLiteral("  "); }
    // The Alpha-Code of a cause-code caption: 10^d - u for the d digits u.
    static QString alphaCode(const QString& causeCaption);
    // Drops CR, LF and blanks at both ends, in the order of the trim passes.
    static QString trimmedSource(const QString& text);

private:
    QString code(const QString& text) const;
    QString powerText() const;
    void compute();
    void ShowPotenzLabels();

    CodeCreatorLabels m_labels;
    QString m_quelle1;
    QString m_quelle2;
    QString m_drawn;
    int m_digits = 8;
    int m_digitOption = 2;
    int m_power = 0;
    bool m_drawing = false;
};

} // namespace zerin
