/*
 * Watches a bound QLineEdit as its event filter and turns it into a date field. Focus, key and
 * mouse events of the box reach the on* handlers through eventFilter; textChanged sets
 * mvarChanged, which a real focus-out or commitEdit turns into one AfterUpdate. Leaving normalises
 * the text through parseUserDate and formatPatternDate; a failure is handed to rejectInvalidDate
 * on a zero timer, while m_rejecting keeps further checks out. Section typing works only while the
 * text's digit-run skeleton equals the pattern's, so digit runs and pattern sections share their
 * indexes.
 */
#include "KovatDateBox.h"

#include <QPointer>

#include "DateText.h"
#include "Prompt.h"
#include "UserLocale.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace zerin {

namespace {

// Used whenever the stored pattern is blank.
const QString kDefaultPattern = QStringLiteral("dd.mm.yyyy");

// Only spaces count; an empty text is blank, a tab is not.
bool isBlank(const QString& text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

// Focus lost to another window or to a popup is not the user leaving the box.
bool isRealMove(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

// The text with each run of digits as "#".
QString skeletonOf(const QString& text)
{
    // Each digit run becomes one "#", e.g. "01.02.3333" gives "#.#.#" and "1.2." gives "#.#.".
    QString skeleton;
    int from = 0;
    for (const DigitRun& run : digitRuns(text)) {
        skeleton += text.mid(from, run.start - from) + u'#';
        from = run.start + run.length;
    }
    return skeleton + text.mid(from);
}

// A date pattern's sections in their order, how many digits each shows
// (0: as typed, the year, which the box widens when it is left), and the
// pattern with each section as "#".
struct DateLayout
{
    QList<FieldSection> sections;
    QList<int> widths;
    QString skeleton;
};

// Read from the pattern written out for a day 1, month 2, year 3333.
DateLayout dateLayout(const QString& pattern)
{
    // Day, month and year get distinct values in the sample, so each run's value tells its
    // section; if the pattern writes "01.02.3333", the sections are day, month and year with
    // widths 2, 2 and 0.
    const QString sample = formatPatternDate(QDate(3333, 2, 1), pattern);
    DateLayout layout{{}, {}, skeletonOf(sample)};
    for (const DigitRun& run : digitRuns(sample)) {
        const int value = sample.mid(run.start, run.length).toInt();
        if (value == 1 || value == 2) {
            layout.sections.append(value == 1 ? kDaySection : kMonthSection);
            layout.widths.append(run.length);
        } else {
            // Four or more digits make a full year, fewer a short one.
            layout.sections.append(run.length >= 4 ? kYearSection : kShortYearSection);
            layout.widths.append(0);
        }
    }
    return layout;
}

} // namespace

KovatDateBox::KovatDateBox(QObject* parent) : QObject(parent) {}

KovatDateBox::~KovatDateBox()
{
    // The QPointer is null if the box was destroyed first.
    if (mvarTextBox)
        mvarTextBox->removeEventFilter(this);
}

void KovatDateBox::setTextBox(QLineEdit* vdata)
{
    if (mvarTextBox) {
        // Letting go removes the filter and every connection from the old box to this object.
        mvarTextBox->removeEventFilter(this);
        disconnect(mvarTextBox, nullptr, this, nullptr);
    }
    mvarTextBox = vdata;
    m_watched = vdata;
    if (!vdata)
        return;
    vdata->installEventFilter(this);
    connect(vdata, &QLineEdit::textChanged, this, &KovatDateBox::onTextChanged);
}

QString KovatDateBox::TextFormated() const
{
    return mvarTextBox ? mvarTextBox->text() : QString();
}

void KovatDateBox::setTextFormated(const QString& New_TextFormated)
{
    if (!mvarTextBox)
        return;
    mvarTextBox->setText(New_TextFormated);
    // Called so that a blank pattern is replaced by the default and stored.
    pattern();
    if (!isBlank(mvarTextBox->text()))
        normalise();
    // The setText above set mvarChanged; clearing it means a programmatic text raises no
    // AfterUpdate.
    mvarChanged = false;
}

QString KovatDateBox::pattern()
{
    if (isBlank(m_dateFormat))
        m_dateFormat = kDefaultPattern;
    return m_dateFormat;
}

void KovatDateBox::setBoxText(const QString& text)
{
    // Writing the same text again is no change.
    if (mvarTextBox->text() != text)
        mvarTextBox->setText(text);
}

bool KovatDateBox::normalise()
{
    const QLocale locale = userLocale();
    const QString text = mvarTextBox->text();
    if (const auto date = parseUserDate(text, locale)) {
        setBoxText(formatPatternDate(*date, pattern()));
        return true;
    }
    if (text.endsWith(u',') || text.endsWith(u'.') || text.endsWith(u'/')) {
        // The trailing character stays removed from the box even when the rest is no date either.
        const QString rest = text.chopped(1);
        setBoxText(rest);
        if (const auto date = parseUserDate(rest, locale)) {
            setBoxText(formatPatternDate(*date, pattern()));
            return true;
        }
    }
    return false;
}

void KovatDateBox::onTextChanged()
{
    mvarChanged = true;
}

bool KovatDateBox::eventFilter(QObject* watched, QEvent* event)
{
    // A box in its destructor is no line edit any more and is left alone.
    if (watched != m_watched || !qobject_cast<QLineEdit*>(watched))
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        onFocusIn(static_cast<QFocusEvent*>(event));
        break;
    case QEvent::FocusOut:
        onFocusOut(static_cast<QFocusEvent*>(event));
        break;
    case QEvent::KeyPress:
        // Only a key press can be consumed; every other event still reaches the box.
        return onKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        // A click ends any section typing in progress.
        m_typing.reset();
        break;
    case QEvent::MouseButtonRelease:
        onMouseRelease(static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

void KovatDateBox::onFocusIn(const QFocusEvent* event)
{
    if (!isRealMove(event->reason()))
        return;
    mvarTextBox->selectAll();
    // A click places the caret after the focus came; select again behind it,
    // unless the click selects a section of a date laid out as the pattern.
    if (event->reason() == Qt::MouseFocusReason && typedSections().isEmpty()) {
        // Runs after the click has placed the caret; the box may have gone or lost the focus
        // meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (mvarTextBox && mvarTextBox->hasFocus())
                mvarTextBox->selectAll();
        });
    }
}

void KovatDateBox::onFocusOut(const QFocusEvent* event)
{
    // Any loss of focus ends section typing.
    m_typing.reset();
    // While a refusal is pending, the focus moves caused by its message box are ignored.
    if (m_rejecting || !isRealMove(event->reason()))
        return;
    if (!isBlank(mvarTextBox->text())) {
        pattern();
        if (!normalise()) {
            // The message waits until the focus change is complete: a modal
            // box opened in the middle of it would take the focus itself.
            m_rejecting = true;
            QTimer::singleShot(0, this, &KovatDateBox::rejectInvalidDate);
            return;
        }
    }
    // Reported after any change, also an emptied box, since a blank text skips normalising.
    if (mvarChanged)
        emit AfterUpdate();
    mvarChanged = false;
}

void KovatDateBox::rejectInvalidDate()
{
    // Cleared before the checks so an early return leaves no refusal pending, then set again for
    // the modal message.
    m_rejecting = false;
    QLineEdit* box = mvarTextBox;
    // The window closed meanwhile (its Cancel was clicked): nothing to refuse.
    if (!box || !box->isVisible())
        return;
    m_rejecting = true;
    // MsgBox runs its own event loop, in which this object may be deleted.
    QPointer<KovatDateBox> self(this);
    MsgBox(QStringLiteral("Sie haben ein ungültiges Datumsformat eigegeben!"), MsgButtons::OK,
           MsgIcon::Information, QStringLiteral("Datum"));
    if (!self)
        return; // the editor went away while the message was open
    if (mvarTextBox) {
        mvarTextBox->clear();
        mvarTextBox->setFocus(Qt::OtherFocusReason);
    }
    mvarChanged = false;
    m_rejecting = false;
}

bool KovatDateBox::commitEdit()
{
    if (!mvarTextBox || m_rejecting)
        return !m_rejecting;
    if (!isBlank(mvarTextBox->text())) {
        pattern();
        if (!normalise()) {
            // Called directly, as no focus change is in progress here.
            rejectInvalidDate();
            return false;
        }
    }
    if (mvarChanged)
        emit AfterUpdate();
    mvarChanged = false;
    return true;
}

void KovatDateBox::moveFocus(bool forward)
{
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    // The synthetic key passes this filter again and then reaches the box, whose widget handling
    // moves the focus as a real Tab or Backtab would.
    QApplication::sendEvent(mvarTextBox, &tab);
}

bool KovatDateBox::onKeyPress(const QKeyEvent* event)
{
    QLineEdit* box = mvarTextBox;
    switch (event->key()) {
    case Qt::Key_Up:
        moveFocus(false);
        return true;
    case Qt::Key_Down:
        moveFocus(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveFocus(true);
        return true;
    default:
        break;
    }
    // Section typing is asked first; when it takes the key, the digits go into that section and
    // the section it names is selected.
    if (const auto step = m_typing.key(*event, typedSections(), selectedSection(), box->text())) {
        if (step->digits)
            writeSection(step->section, *step->digits);
        selectSection(step->select);
        return true;
    }
    // An empty text counts as fully selected.
    const bool allSelected =
        box->text().isEmpty() ||
        (box->selectionStart() == 0 && box->selectedText().size() == box->text().size());
    if (!allSelected)
        return false;
    // Left, Right and F2 on a fully selected text collapse the selection to the start or end, and
    // the key still goes on to the box.
    if (event->key() == Qt::Key_Left) {
        box->deselect();
        box->setCursorPosition(0);
    } else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_F2) {
        box->deselect();
        box->setCursorPosition(int(box->text().size()));
    }
    return false;
}

void KovatDateBox::onMouseRelease(const QMouseEvent* event)
{
    const int section = clickedSection(mvarTextBox, *event);
    // Ignored unless the text is laid out as the pattern.
    if (section >= 0 && !typedSections().isEmpty())
        selectSection(section);
}

QList<FieldSection> KovatDateBox::typedSections()
{
    const DateLayout layout = dateLayout(pattern());
    // E.g. pattern skeleton "#.#.#" against "12.3.2024" matches, against "12.3." it does not.
    if (layout.skeleton != skeletonOf(mvarTextBox->text()))
        return {};
    return layout.sections;
}

int KovatDateBox::selectedSection()
{
    if (!mvarTextBox->hasSelectedText() || typedSections().isEmpty())
        return -1;
    const QList<DigitRun> runs = digitRuns(mvarTextBox->text());
    const int start = mvarTextBox->selectionStart();
    const int index = runAt(runs, start);
    const DigitRun& run = runs[index];
    // A section counts only when the selection covers exactly one digit run, e.g. start 3 and
    // length 2 in "01.02.2024" gives index 1.
    return run.start == start && run.length == mvarTextBox->selectedText().size() ? index : -1;
}

void KovatDateBox::writeSection(int index, const QString& digits)
{
    const DigitRun run = digitRuns(mvarTextBox->text())[index];
    const int width = dateLayout(pattern()).widths[index];
    QString text = mvarTextBox->text();
    // Digits are zero-padded to the section's width, e.g. "5" in a day of width 2 becomes "05"; a
    // year's width 0 leaves them as typed.
    text.replace(run.start, run.length, digits.rightJustified(width, u'0'));
    mvarTextBox->setText(text);
}

void KovatDateBox::selectSection(int index)
{
    const DigitRun run = digitRuns(mvarTextBox->text())[index];
    mvarTextBox->setSelection(run.start, run.length);
}

} // namespace zerin
