#pragma once

#include <QChar>
#include <QString>

namespace zerin {

// The Windows-1252 code page, the character codes the serial device reads.
// A character outside the code page counts as "?" (63).
int cp1252Code(char32_t codePoint);
inline int cp1252Code(QChar c)
{
    return cp1252Code(char32_t(c.unicode()));
}
// The character of a code 0..255.
QChar cp1252Char(int code);
// The codes of a whole text; a character outside the code page gives 63.
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);

} // namespace zerin
