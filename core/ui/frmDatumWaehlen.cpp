#include "frmDatumWaehlen.h"

#include "Clock.h"
#include "DateText.h"
#include "DialogFrame.h"
#include "KovatDateBox.h"
#include "Prompt.h"
#include "TitleWidth.h"
#include "UserLocale.h"
#include "WindowRegistry.h"
#include "clsLocalSettings.h"

#include <QCalendarWidget>
#include <QHash>
#include <QScreen>
#include <exception>

namespace zerin {

namespace {

// The calendar's border inside the window.
constexpr int kMargin = 6;

QHash<qint32, QPointer<KovatDateBox>>& optionTargets()
{
    static QHash<qint32, QPointer<KovatDateBox>> targets;
    return targets;
}

} // namespace

frmDatumWaehlen::frmDatumWaehlen(QWidget* parent)
    : QDialog(parent, dialogFlags(DialogBorder::Fixed))
{
    registerWindow(this, QStringLiteral("frmDatumWaehlen"));
    setWindowTitle(QStringLiteral("Datum wählen ..."));
    setModal(true);

    mvwDatePicker = new QCalendarWidget(this);
    mvwDatePicker->setObjectName(QStringLiteral("mvwDatePicker"));
    mvwDatePicker->setLocale(userLocale());
    mvwDatePicker->setFirstDayOfWeek(userLocale().firstDayOfWeek());
    mvwDatePicker->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    mvwDatePicker->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    mvwDatePicker->setGridVisible(false);
    mvwDatePicker->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
    mvwDatePicker->setSelectedDate(clock().now().date());
    const QSize calendarSize = mvwDatePicker->sizeHint();
    setFixedSize(calendarSize.width() + 2 * kMargin, calendarSize.height() + 2 * kMargin);
    // Its title needs more room than the calendar, and the window is placed by
    // its width before it is shown: it takes that room now, and the calendar
    // fills it.
    widenForTitle(this);
    mvwDatePicker->setGeometry(kMargin, kMargin, width() - 2 * kMargin, calendarSize.height());

    connect(mvwDatePicker, &QCalendarWidget::clicked, this, &frmDatumWaehlen::pick);
}

void frmDatumWaehlen::setOptionTarget(qint32 option, KovatDateBox* box)
{
    if (box)
        optionTargets().insert(option, box);
    else
        optionTargets().remove(option);
}

KovatDateBox* frmDatumWaehlen::optionTarget(qint32 option)
{
    return optionTargets().value(option);
}

KovatDateBox* frmDatumWaehlen::target() const
{
    if (m_target)
        return m_target;
    switch (lngOption) {
    case OptionAnfangDatum:
    case OptionEndeDatum:
    case OptionTimerDatum:
        return optionTarget(lngOption);
    default:
        return nullptr;
    }
}

bool frmDatumWaehlen::setValueFromText(const QString& text)
{
    const auto date = parseUserDate(text, userLocale());
    if (!date || *date < mvwDatePicker->minimumDate() || *date > mvwDatePicker->maximumDate())
        return false;
    mvwDatePicker->setSelectedDate(*date);
    return true;
}

void frmDatumWaehlen::placeBeside(const QWidget* widget)
{
    if (!widget)
        return;
    QPoint at = widget->mapToGlobal(QPoint(widget->width(), 0));
    // Keep the window on the screen the widget is on.
    if (const QScreen* screen = widget->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.x() + width() > area.right())
            at.setX(widget->mapToGlobal(QPoint(0, 0)).x() - width());
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() - height())));
    }
    move(at);
}

void frmDatumWaehlen::pick(const QDate& date)
{
    // The regional short-date form with the full year, so that no date outside
    // the two-digit year window changes its century on the way.
    const QString text = formatPatternDate(date, gobjLocalSettings().DateFormat());
    try {
        if (KovatDateBox* box = target())
            box->setTextFormated(text);
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    accept();
}

} // namespace zerin
