/*
 * Keeps the code creator's inputs and derives every label caption from them. Each setter or choice
 * stores its input and, when it changed, runs compute(). compute() builds Code 1 and Code 2 from
 * the texts, the Beta and Omega chains, and the cause chain with its Alpha-Code, then
 * ShowPotenzLabels() empties labels whose inputs are empty and sets the power captions. Every code
 * comes from TextToCode with the current m_digits, so a digit-count change recomputes too. The
 * clear and reset methods add their own label clearing after the setters, the draw methods fill
 * Code 3, and copyItems turns texts and labels into analysis-list entries.
 */
#include "CodeCreator.h"

#include "TextToCode.h"
#include "TextUtil.h"

namespace zerin {

namespace {

// Longest entry TextMultiLineInAnalyse makes from one line; a longer line is cut into pieces of
// this length.
constexpr int kPiece = 255;

int digitsOfOption(int option)
{
    // Option 1 gives 7 digits and option 3 gives 12; any other value, including an option outside
    // 1 to 3, gives 8.
    return option == 1 ? 7 : option == 3 ? 12 : 8;
}

} // namespace

CodeCreator::CodeCreator() = default;

bool CodeCreator::isEmptyCaption(const QString& caption)
{
    // An empty caption skips the loop and counts as empty; a tab or any other non-blank character
    // counts as content.
    for (const QChar c : caption) {
        if (c != u' ')
            return false;
    }
    return true;
}

QString CodeCreator::alphaCode(const QString& causeCaption)
{
    // The caption is taken to end in the two blanks of codeCaption, so the last two characters are
    // dropped unchecked. Example: "1234567  " gives u = 1234567 and d = 7, so the result is
    // 10000000 - 1234567 = 8765433; u = 9999999 gives "1", fewer digits than d.
    const QString digits = causeCaption.left(causeCaption.size() - 2);
    bool ok = false;
    const qint64 u = digits.toLongLong(&ok);
    const int d = int(digits.size());
    // A non-number, no digits or more than 18 digits give an empty string; 10^18 still fits in
    // qint64.
    if (!ok || d < 1 || d > 18)
        return {};
    qint64 power = 1;
    for (int i = 0; i < d; ++i)
        power *= 10;
    return QString::number(power - u);
}

QString CodeCreator::code(const QString& text) const
{
    return TextToCode(text, m_digits);
}

QString CodeCreator::powerText() const
{
    return QStringLiteral("Potenz %1").arg(m_power);
}

bool CodeCreator::setQuelle1(const QString& text)
{
    // An unchanged text returns false without computing, which lets the panel skip a refresh.
    if (text == m_quelle1)
        return false;
    m_quelle1 = text;
    compute();
    return true;
}

bool CodeCreator::setQuelle2(const QString& text)
{
    if (text == m_quelle2)
        return false;
    m_quelle2 = text;
    compute();
    return true;
}

void CodeCreator::choosePower(int p)
{
    // Out-of-range values and the current power are ignored, so the clear methods' choosePower(0)
    // computes only when the power was not 0.
    if (p == m_power || p < 0 || p > 7)
        return;
    m_power = p;
    compute();
}

void CodeCreator::clickCodeStellen(int option)
{
    // The option is stored as given even outside 1 to 3, and unlike the setters this always
    // computes.
    m_digitOption = option;
    m_digits = digitsOfOption(option);
    compute();
}

void CodeCreator::InitCodeStellen(qint32 setting)
{
    const int option = setting >= 1 && setting <= 3 ? int(setting) : 2;
    // The option's click runs only when the selection changes.
    if (option != m_digitOption)
        clickCodeStellen(option);
    // When the option is already selected no computation runs; m_digits follows the option in both
    // cases.
    m_digits = digitsOfOption(option);
}

void CodeCreator::compute()
{
    CodeCreatorLabels& l = m_labels;
    l.Code1 = codeCaption(code(m_quelle1));
    l.Code2 = codeCaption(code(m_quelle2));
    // The copies take the code captions as they stand, two trailing blanks included; lbl_VQ3
    // copies the drawn Code 3.
    l.lbl_VQ1 = l.Code1;
    l.lbl_VQ2 = l.Code2;
    l.lbl_VQ3 = l.Code3;
    const QString c1 = vbTrim(l.lbl_VQ1);
    const QString c2 = vbTrim(l.lbl_VQ2);
    const QString c3 = vbTrim(l.lbl_VQ3);
    const QString joiner = QString::fromLatin1(kJoiner);

    // Beta chain; the Omega chain re-codes with B0 at every step.
    const QString b0 = code(c1 + c2);
    // With power 0 the Beta-Code is B0 = code(c1 + c2); each further power codes the previous
    // result with c1, the joiner and c2 appended.
    QString beta = b0;
    for (int k = 1; k <= m_power; ++k)
        beta = code(beta + c1 + joiner + c2);
    // The two blanks after Code 3's digits stay between them and B0.
    QString omega = code(vbTrim(l.lbl_VQ3 + b0));
    for (int k = 1; k <= m_power; ++k)
        omega = code(omega + c3 + joiner + b0);
    // An empty code gives the caption "  ", which counts as empty here. When lbl_VQ3 is empty,
    // lbl_VQU2 is left alone and ShowPotenzLabels clears it, since lbl_VQ3 equals Code3.
    if (!isEmptyCaption(l.Code1)) {
        l.lbl_VQU1 = codeCaption(beta);
        if (!isEmptyCaption(l.lbl_VQ3))
            l.lbl_VQU2 = codeCaption(omega);
    } else {
        // Without Code 1 there is neither a Beta-Code nor an Omega-Code, as
        // after clearing source 1: nothing of an earlier text stays shown.
        l.lbl_VQU1.clear();
        l.lbl_VQU2.clear();
    }

    // The cause chain over the untrimmed texts.
    const QString blank = QStringLiteral(" ");
    const QString key = code(m_quelle1 + blank + m_quelle2);
    // The tail stays the same at every step; only the leading previous cause code changes.
    const QString tail = blank + key + blank + m_quelle1 + blank + m_quelle2;
    const QString cause0 =
        code(QStringLiteral("ursache ") + key + blank + m_quelle1 + blank + m_quelle2);
    QString cause = cause0;
    for (int k = 1; k <= m_power; ++k)
        cause = code(QStringLiteral("ursache ") + cause + tail);
    l.lbl_Ursache = codeCaption(cause0);
    // The cause code and the Alpha-Code need Code 2. Without it both are cleared, along with the
    // Beta-Code, so a Beta-Code shows only with both Code 1 and Code 2.
    if (!isEmptyCaption(l.Code2)) {
        l.lbl_Ursache = codeCaption(cause);
        l.lbl_Ausgleich = codeCaption(alphaCode(l.lbl_Ursache));
    } else {
        l.lbl_Ursache.clear();
        l.lbl_Ausgleich.clear();
        l.lbl_VQU1.clear();
    }
    // Runs last because the power captions depend on the labels set above.
    ShowPotenzLabels();
}

// Applies the emptiness rules to the labels, then gives each of the Omega, Beta and cause labels a
// power caption only while it shows a code. The Alpha power caption follows the cause one.
void CodeCreator::ShowPotenzLabels()
{
    CodeCreatorLabels& l = m_labels;
    if (isEmptyCaption(l.lbl_VQ1) || isEmptyCaption(l.lbl_VQ2))
        l.lbl_VQU1.clear();
    if (isEmptyCaption(l.Code3)) {
        l.lbl_VQ3.clear();
        l.lbl_VQU2.clear();
    }
    const QString p = powerText();
    l.lbl_OP = isEmptyCaption(l.lbl_VQ3) ? QString() : p;
    l.lbl_BP = isEmptyCaption(l.lbl_VQU1) ? QString() : p;
    l.lbl_P12 = isEmptyCaption(l.lbl_Ursache) ? QString() : p;
    l.lbl_AP = l.lbl_P12;
}

void CodeCreator::pressDraw()
{
    m_drawing = true;
    m_drawn.clear();
    // No computation runs here, so the derived labels keep their values until the release.
    m_labels.Code3.clear();
}

void CodeCreator::releaseDraw(const DigitSource& digit)
{
    m_drawing = false;
    m_drawn.clear();
    for (int k = 0; k < m_digits; ++k)
        m_drawn += QChar(u'0' + (digit ? digit() : 0) % 10);
    // Example with 7 digits: "0012345" becomes " 12345  ", and all zeros become " 0  ".
    if (m_drawn.startsWith(u'0')) {
        // Shown as a number: the leading zeros go, a blank stands before it.
        m_labels.Code3 = QStringLiteral(" ") + codeCaption(QString::number(m_drawn.toLongLong()));
    } else {
        m_labels.Code3 = codeCaption(m_drawn);
    }
    // Only a shown Beta-Code triggers a computation; otherwise lbl_VQ3 keeps its old copy until
    // the next computation.
    if (!isEmptyCaption(m_labels.lbl_VQU1))
        compute();
}

void CodeCreator::clearQuelle1()
{
    if (!m_quelle1.isEmpty()) {
        // Computes with the empty text; the Beta and Omega captions are then cleared explicitly.
        setQuelle1(QString());
        m_labels.lbl_VQU1.clear();
        m_labels.lbl_VQU2.clear();
    }
    choosePower(0);
    // Needed when choosePower changed nothing, so the power captions match the labels cleared
    // above.
    ShowPotenzLabels();
}

void CodeCreator::clearQuelle2()
{
    if (!m_quelle2.isEmpty()) {
        setQuelle2(QString());
        m_labels.lbl_VQU1.clear();
        m_labels.lbl_VQU2.clear();
        m_labels.lbl_Ausgleich.clear();
        m_labels.lbl_Ursache.clear();
    }
    choosePower(0);
    ShowPotenzLabels();
}

void CodeCreator::clearQuelle3()
{
    // Code 3 is cleared without a computation; one runs only if choosePower(0) changes the power.
    if (!isEmptyCaption(m_labels.Code3)) {
        m_labels.Code3.clear();
        m_labels.lbl_VQU2.clear();
        m_labels.lbl_VQ3.clear();
    }
    choosePower(0);
    ShowPotenzLabels();
}

void CodeCreator::reset(qint32 setting, const DigitSource& digit)
{
    // A draw in progress ends as a release does, before anything else.
    if (m_drawing)
        releaseDraw(digit);
    setQuelle1(QString());
    setQuelle2(QString());
    CodeCreatorLabels& l = m_labels;
    for (QString* label : {&l.Code1, &l.Code2, &l.Code3, &l.lbl_VQ1, &l.lbl_VQ2, &l.lbl_VQ3,
                           &l.lbl_VQU1, &l.lbl_VQU2, &l.lbl_Ausgleich, &l.lbl_Ursache})
        label->clear();
    InitCodeStellen(setting);
    choosePower(0);
    // The power captions are cleared last, after any computation the setters, InitCodeStellen and
    // choosePower ran.
    for (QString* label : {&l.lbl_P12, &l.lbl_AP, &l.lbl_BP, &l.lbl_OP})
        label->clear();
}

QString CodeCreator::trimmedSource(const QString& text)
{
    const auto dropped = [](QChar c) { return c == u'\r' || c == u'\n' || c == u' '; };
    qsizetype first = 0;
    qsizetype last = text.size();
    // Example: "\r\n ab \r\n" gives "ab"; a text of only CR, LF and blanks gives an empty string.
    while (first < last && dropped(text.at(first)))
        ++first;
    while (last > first && dropped(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

void CodeCreator::trim()
{
    // Each setter computes only when trimming changed its text.
    setQuelle1(trimmedSource(m_quelle1));
    setQuelle2(trimmedSource(m_quelle2));
}

QStringList CodeCreator::TextMultiLineInAnalyse(const QString& strText)
{
    QStringList out;
    QString buffer;
    const auto endLine = [&] {
        if (buffer.isEmpty()) {
            out << QString();
            return;
        }
        for (qsizetype at = 0; at < buffer.size(); at += kPiece)
            out << buffer.mid(at, kPiece);
        buffer.clear();
    };
    // Example: "ab\r\n\r\ncd" gives "ab", "", "cd". An empty text gives no entries. A final LF
    // ends its line once, so it adds no extra empty entry. A 600-character line gives pieces of
    // 255, 255 and 90.
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const QChar c = strText.at(i);
        if (c != u'\r' && c != u'\n')
            buffer += c;
        if (c == u'\n' || i == strText.size() - 1)
            endLine();
    }
    return out;
}

QStringList CodeCreator::copyItems(bool listHasItems)
{
    // Trimming first means the listed texts and the codes beside them come from the trimmed
    // sources.
    trim();
    const QString p = powerText();
    const CodeCreatorLabels& l = m_labels;
    const auto powerOf = [&p](const QString& caption) {
        return isEmptyCaption(caption) ? QString() : p;
    };
    QStringList items;
    if (listHasItems)
        items << QString() << QString();
    // Quelle 3 has no text entries, only its heading, and each code is preceded by its power
    // caption, or by an empty entry when the code is empty.
    items << QStringLiteral("Quelle 1") << TextMultiLineInAnalyse(m_quelle1)
          << QStringLiteral("Code 1") << l.Code1 << QStringLiteral("Quelle 2")
          << TextMultiLineInAnalyse(m_quelle2) << QStringLiteral("Code 2") << l.Code2
          << QStringLiteral("Quelle 3") << QStringLiteral("Code 3") << l.Code3
          << QStringLiteral("Ursache(n)") << powerOf(l.lbl_Ursache) << l.lbl_Ursache
          << QStringLiteral("Alpha-Code = Ausgleichs-Code zu Ursache(n)")
          << powerOf(l.lbl_Ausgleich) << l.lbl_Ausgleich << QStringLiteral("Beta-Code")
          << powerOf(l.lbl_VQU1) << l.lbl_VQU1 << QStringLiteral("Omega-Code")
          << powerOf(l.lbl_VQU2) << l.lbl_VQU2;
    return items;
}

} // namespace zerin
