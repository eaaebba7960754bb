#pragma once

#include <QDialog>
#include <QPointer>

class QCalendarWidget;

namespace zerin {

class KovatDateBox;

// The small modal window "Datum wählen ..." with a month calendar: a click on a
// day writes that date into a date box and closes the window; Escape closes it
// without writing.
//
// The date box it writes into: the one given with setTarget, else the one
// registered for `lngOption` (1 the start date and 2 the end date of the
// recurring-entry editor, 3 the start date of the BE 1 timer editor; those
// editors register their boxes with setOptionTarget when they load). Any other
// option writes nothing.
//
// Use: create it, set lngOption (or the target), preset the calendar with
// setValueFromText, placeBeside the button, exec().
class frmDatumWaehlen final : public QDialog
{
    Q_OBJECT

public:
    enum Option : qint32
    {
        OptionAnfangDatum = 1,
        OptionEndeDatum = 2,
        OptionTimerDatum = 3
    };

    explicit frmDatumWaehlen(QWidget* parent = nullptr);

    qint32 lngOption = 0;

    // The date box an option number writes into (nullptr: none).
    static void setOptionTarget(qint32 option, KovatDateBox* box);
    static KovatDateBox* optionTarget(qint32 option);

    // A date box given directly; it wins over lngOption.
    void setTarget(KovatDateBox* box) { m_target = box; }
    // The box a pick writes into, nullptr for none.
    KovatDateBox* target() const;

    QCalendarWidget* calendar() const { return mvwDatePicker; }
    // Shows the date of a text (as the date boxes read it) when it is one within
    // the calendar's range; false otherwise, and the calendar stays.
    bool setValueFromText(const QString& text);
    // Moves the window beside a widget: to its right, top edges level.
    void placeBeside(const QWidget* widget);

private:
    void pick(const QDate& date);

    QCalendarWidget* mvwDatePicker = nullptr;
    QPointer<KovatDateBox> m_target;
};

} // namespace zerin
