/*
 * A time edit that takes typed digits section by section through a SectionTyping. A key press is
 * mapped to the section under the caret, and the resulting step writes that section's value into
 * the time and selects the next section. A mouse press on the inner line edit forgets the digits
 * typed so far, and the release selects the clicked section. Losing the focus also resets. Formats
 * with any section other than hours, minutes or seconds leave keys and clicks to Qt.
 */
#include "TimePicker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace zerin {

TimePicker::TimePicker(QWidget* parent) : QTimeEdit(parent)
{
    // The clicks land on the edit inside the field.
    lineEdit()->installEventFilter(this);
}

QList<FieldSection> TimePicker::typedSections() const
{
    QList<FieldSection> sections;
    for (int i = 0; i < sectionCount(); ++i) {
        switch (sectionAt(i)) {
        case HourSection:
            sections.append(kHourSection);
            break;
        case MinuteSection:
            sections.append(kMinuteSection);
            break;
        case SecondSection:
            sections.append(kSecondSection);
            break;
        default:
            return {};
        }
    }
    // The text's digit runs must match the sections one for one, or a caret position could not
    // name a section; the empty list then leaves keys to Qt.
    if (digitRuns(lineEdit()->text()).size() != sections.size())
        return {};
    return sections;
}

int TimePicker::currentSection() const
{
    const QLineEdit* edit = lineEdit();
    // A selected section is located by where its selection starts.
    const int position = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return runAt(digitRuns(edit->text()), position);
}

void TimePicker::writeSection(int index, int value)
{
    const QTime t = time();
    switch (sectionAt(index)) {
    case HourSection:
        setTime(QTime(value, t.minute(), t.second(), t.msec()));
        break;
    case MinuteSection:
        setTime(QTime(t.hour(), value, t.second(), t.msec()));
        break;
    case SecondSection:
        setTime(QTime(t.hour(), t.minute(), value, t.msec()));
        break;
    default:
        break;
    }
}

void TimePicker::selectSection(int index)
{
    setCurrentSectionIndex(index);
    setSelectedSection(sectionAt(index));
}

void TimePicker::keyPressEvent(QKeyEvent* event)
{
    const QList<FieldSection> sections = typedSections();
    const int section = sections.isEmpty() ? -1 : currentSection();
    if (const auto step = m_typing.key(*event, sections, section, lineEdit()->text())) {
        if (step->digits)
            writeSection(step->section, step->digits->toInt());
        // A separator writes nothing but still selects: the next section, or the one it follows.
        selectSection(step->select);
        event->accept();
        return;
    }
    QTimeEdit::keyPressEvent(event);
}

void TimePicker::focusOutEvent(QFocusEvent* event)
{
    m_typing.reset();
    QTimeEdit::focusOutEvent(event);
}

bool TimePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lineEdit())
        return QTimeEdit::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_typing.reset();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const int section = clickedSection(lineEdit(), *static_cast<QMouseEvent*>(event));
        // A click selects a section only where typed sections apply; otherwise Qt's own click
        // handling stands.
        if (section >= 0 && !typedSections().isEmpty())
            selectSection(section);
    }
    return QTimeEdit::eventFilter(watched, event);
}

} // namespace zerin
