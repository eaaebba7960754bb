#include "SectionTyping.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace zerin {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// ":" and "." end a section in every field, and so does any punctuation the
// field's own text puts between its sections (a "/" in a date written so).
bool isSeparator(QChar c, const QString& text)
{
    return c == u':' || c == u'.' || (c.isPunct() && text.contains(c));
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

} // namespace

QList<DigitRun> digitRuns(const QString& text)
{
    QList<DigitRun> runs;
    for (int i = 0; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            continue;
        if (runs.isEmpty() || runs.last().start + runs.last().length != i)
            runs.append({i, 0});
        ++runs.last().length;
    }
    return runs;
}

int runAt(const QList<DigitRun>& runs, int position)
{
    for (int i = 0; i < runs.size(); ++i) {
        if (position <= runs[i].start + runs[i].length)
            return i;
    }
    return int(runs.size()) - 1;
}

int clickedSection(QLineEdit* edit, const QMouseEvent& release)
{
    if (release.button() != Qt::LeftButton || edit->hasSelectedText())
        return -1;
    return runAt(digitRuns(edit->text()), edit->cursorPositionAt(release.position().toPoint()));
}

std::optional<SectionTyping::Step> SectionTyping::key(const QKeyEvent& event,
                                                      const QList<FieldSection>& sections,
                                                      int section, const QString& text)
{
    const QString typed = event.text();
    const bool commanded =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (section >= 0 && section < sections.size() && typed.size() == 1 && !commanded) {
        if (isAsciiDigit(typed[0]))
            return digit(sections, section, typed[0]);
        if (isSeparator(typed[0], text))
            return separator(sections, section);
    }
    if (!isModifierKey(event.key()))
        reset();
    return std::nullopt;
}

void SectionTyping::reset()
{
    m_section = -1;
    m_typed.clear();
    m_movedOn = false;
}

SectionTyping::Step SectionTyping::digit(const QList<FieldSection>& sections, int section,
                                         QChar typed)
{
    if (section != m_section) {
        reset();
        m_section = section;
    }
    const FieldSection& s = sections[section];
    QString digits = m_typed + typed;
    int value = digits.toInt();
    // A digit that makes no value of the section starts it again: "2" then
    // "5" in the hour gives 05.
    if (digits.size() > s.digits || value > s.maximum ||
        (digits.size() == s.digits && value < s.minimum)) {
        digits = typed;
        value = typed.digitValue();
    }
    Step step{section, digits, section};
    // Full: all its digits typed, or no further digit could follow ("3" in
    // the hour).
    const bool full = digits.size() >= s.digits || value * 10 > s.maximum;
    m_typed = full ? QString() : digits;
    m_movedOn = false;
    if (full && section + 1 < sections.size()) {
        step.select = section + 1;
        m_section = section + 1;
        m_movedOn = true;
    }
    return step;
}

SectionTyping::Step SectionTyping::separator(const QList<FieldSection>& sections, int section)
{
    if (section != m_section) {
        reset();
        m_section = section;
    }
    Step step{section, std::nullopt, section};
    // Right after a full section moved on by itself the separator belongs to
    // that section's digits: "04:58" lands as 04 and 58.
    if (m_movedOn) {
        m_movedOn = false;
        return step;
    }
    m_typed.clear();
    if (section + 1 < sections.size()) {
        step.select = section + 1;
        m_section = section + 1;
    }
    return step;
}

} // namespace zerin
