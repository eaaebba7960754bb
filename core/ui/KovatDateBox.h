#pragma once

#include "SectionTyping.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace zerin {

// Turns a plain line edit into a date field: the text is selected on entry,
// Up / Down / Enter move the focus to the previous / next control, the text is
// checked and rewritten in the date pattern when the user leaves the box, an
// invalid date is refused with a message, and a change is reported through
// AfterUpdate when the box is left.
//
// The pattern uses the letters of the regional settings' short-date patterns
// (m = month; see formatPatternDate), e.g. clsLocalSettings::DateFormat(); a
// blank pattern becomes "dd.mm.yyyy" when it is first used.
//
// Leaving means a real move of the focus (Tab, Backtab, a click, a shortcut,
// code). The focus leaving because another window became active or a popup
// opened is no leaving: the box is checked when the user moves on from it.
//
// While the text is laid out as the pattern (digits where its day, month and
// year stand, its separators between them) a click selects the day, month or
// year under the pointer, and digits typed into a selected one replace it and
// move on, as in the time fields (SectionTyping). Entered with Tab or typed
// over as a whole, the box takes any text as before.
class KovatDateBox final : public QObject
{
    Q_OBJECT

public:
    explicit KovatDateBox(QObject* parent = nullptr);
    ~KovatDateBox() override;

    // The box's text as it stands.
    QString TextFormated() const;
    // Puts a text into the box and rewrites it in the pattern when it is a date
    // (a date followed by ",", "." or "/" loses that character). Anything else
    // stays in the box; no message, no AfterUpdate.
    void setTextFormated(const QString& New_TextFormated);

    QString DateFormatSpecifier() const { return m_dateFormat; }
    void setDateFormatSpecifier(const QString& vdata) { m_dateFormat = vdata; }

    QLineEdit* TextBox() const { return mvarTextBox; }
    // Binds the class to a line edit, letting go of the one bound before.
    void setTextBox(QLineEdit* vdata);

    // Does what leaving the box does, for a command that acts without moving
    // the focus (a button's shortcut such as Alt+O): a date is normalised and
    // AfterUpdate raised after a change; an invalid date is refused with the
    // message, the box emptied and focused again, and the result is false. An
    // editor calls it before it reads TextFormated in its OK or save.
    bool commitEdit();

signals:
    // The box was left after its text changed (also when it was emptied).
    void AfterUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextChanged();
    void onFocusIn(const QFocusEvent* event);
    void onFocusOut(const QFocusEvent* event);
    bool onKeyPress(const QKeyEvent* event);
    void onMouseRelease(const QMouseEvent* event);
    // The day, month and year of the pattern as typing knows them; empty
    // while the text is not laid out as the pattern.
    QList<FieldSection> typedSections();
    // The section that is selected alone, -1 for none.
    int selectedSection();
    void writeSection(int index, const QString& digits);
    void selectSection(int index);
    void rejectInvalidDate();
    void moveFocus(bool forward);
    // The pattern in use; a blank one is replaced by "dd.mm.yyyy" and kept.
    QString pattern();
    // Rewrites the box's text in the pattern when it is a date, or when it is
    // one without a trailing ",", "." or "/" (which is then dropped from the
    // box). False when neither is a date.
    bool normalise();
    void setBoxText(const QString& text);

    QPointer<QLineEdit> mvarTextBox;
    // The bound box as the event filter sees it; compared by address only, as
    // a box being destroyed still sends events.
    QObject* m_watched = nullptr;
    QString m_dateFormat;
    bool mvarChanged = false;
    // An invalid date is being refused; its message comes once the focus has
    // settled.
    bool m_rejecting = false;
    SectionTyping m_typing;
};

} // namespace zerin
