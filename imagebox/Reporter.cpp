/*
 * Keeps one process-wide reporter, which setReporter swaps and reportFailure calls; it starts as
 * the message-box default.
 */
#include "Reporter.h"

#include "ostrapic.h"

#include <QApplication>
#include <QMessageBox>

namespace zerin::ostrapic {

namespace {

void showMessageBox(const QString& title, const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

Reporter& currentReporter()
{
    // A function-local static, so the default exists on first use, even before any setReporter
    // call.
    static Reporter reporter = showMessageBox;
    return reporter;
}

} // namespace

Reporter setReporter(Reporter reporter)
{
    // The moved-from slot is overwritten on the next line, so it is never called while empty.
    Reporter previous = std::move(currentReporter());
    currentReporter() = reporter ? std::move(reporter) : Reporter(showMessageBox);
    return previous;
}

void reportFailure(const QString& text)
{
    // A copy, so that a reporter may replace itself while it runs.
    const Reporter reporter = currentReporter();
    reporter(QString::fromLatin1(kLibraryName), text);
}

} // namespace zerin::ostrapic
