#pragma once

// A test of the report engine that reads what it wrote: the report as a PDF
// in a folder of the test's own.

#include "ReportRenderer.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zerin::test {

class ReportPdfTest : public ::testing::Test
{
protected:
    // The path of the PDF the report was written to; the test fails when it
    // could not be written.
    QString write(const report::Report& report)
    {
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        QString error;
        EXPECT_TRUE(report::ReportRenderer(report).writePdf(path, &error)) << error.toStdString();
        return path;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace zerin::test
