/*
 * Runs the pdftotext and pdfinfo command-line tools as child processes, with up to 30 seconds
 * each, so tests can read the text and page count of a PDF they wrote.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace zerin::test {

QString pdfText(const QString& path, int page)
{
    // In layout mode the text comes in the order of the lines on the sheet.
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << path << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // A failed or timed-out run gives a marker text rather than an empty string, so an expected
    // text cannot match it by chance.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

int pdfPageCount(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    // MultilineOption lets ^ match at each line start, so the "Pages:" line is found anywhere in
    // pdfinfo's output.
    const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"),
                                QRegularExpression::MultilineOption);
    const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace zerin::test
