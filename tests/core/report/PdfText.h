#pragma once

#include <QString>

namespace zerin::test {

// The text of a PDF file as pdftotext reads it, line by line down the sheet,
// one page only when `page` is given (1-based), with runs of white space made
// single blanks.
QString pdfText(const QString& path, int page = 0);
// The number of pages pdfinfo reports; -1 when it cannot be read.
int pdfPageCount(const QString& path);

} // namespace zerin::test
