#pragma once

#include <QList>
#include <QString>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace zerin {

// Typing into a time or date field section by section, as the system's
// date-time picker takes it: a click selects the section (hour, minute,
// second, day, month, year) under the pointer; digits typed replace that
// section and move on to the next one once it is full or a separator (":",
// ".") is typed; so a whole time typed from the hour lands whole. The fields
// (TimePicker, the date box KovatDateBox) keep their own text and value; a
// SectionTyping remembers what has been typed into the current section and
// says what a key does.

// One section of a field: how many digits it takes, its smallest and largest
// value.
struct FieldSection
{
    int digits = 2;
    int minimum = 0;
    int maximum = 99;
};

inline constexpr FieldSection kHourSection{2, 0, 23};
inline constexpr FieldSection kMinuteSection{2, 0, 59};
inline constexpr FieldSection kSecondSection{2, 0, 59};
inline constexpr FieldSection kDaySection{2, 1, 31};
inline constexpr FieldSection kMonthSection{2, 1, 12};
inline constexpr FieldSection kShortYearSection{2, 0, 99};
inline constexpr FieldSection kYearSection{4, 0, 9999};

// A run of digits in a field's text: a section as the text shows it.
struct DigitRun
{
    int start = 0;
    int length = 0;
};

QList<DigitRun> digitRuns(const QString& text);
// The run a caret position belongs to: the one it stands in or at the end
// of, so a position on a separator's left belongs to the section before it;
// -1 for a text without digits.
int runAt(const QList<DigitRun>& runs, int position);
// The section a click of the left button selects in a line edit: the run
// under the pointer; -1 for another button, for a release that ends a drag
// over the text (which leaves its own selection), or a text without digits.
int clickedSection(QLineEdit* edit, const QMouseEvent& release);

class SectionTyping
{
public:
    // What a key did: the section's digits to write (none for a separator),
    // and the section to select afterwards.
    struct Step
    {
        int section = 0;
        std::optional<QString> digits;
        int select = 0;
    };

    // A key pressed while `section` of a field with these sections and this
    // text is selected (-1: none is). A digit or a separator gives its step;
    // any other key gives none, and unless it is a modifier (Shift for ":")
    // the next digit starts its section afresh.
    std::optional<Step> key(const QKeyEvent& event, const QList<FieldSection>& sections,
                            int section, const QString& text);
    // A click or the focus leaving: the next digit starts its section afresh.
    void reset();

private:
    Step digit(const QList<FieldSection>& sections, int section, QChar typed);
    Step separator(const QList<FieldSection>& sections, int section);

    // The section being typed, its digits so far, and whether it was reached
    // by the section before it filling up (a separator then follows that
    // section's digits and does not move on again).
    int m_section = -1;
    QString m_typed;
    bool m_movedOn = false;
};

} // namespace zerin
