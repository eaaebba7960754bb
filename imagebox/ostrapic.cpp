/*
 * Backs the C entry points by checking a requested name against the library's identity constants
 * before constructing the box.
 */
#include "ostrapic.h"

#include "kovsImgBox.h"

#include <QString>

namespace {

QString withoutBraces(QString text)
{
    text = text.trimmed();
    // A brace is dropped only as a matching pair, so "{ABC" keeps its brace and fails to match.
    if (text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}')))
        text = text.mid(1, text.size() - 2);
    return text;
}

bool namesTheBox(const char* name)
{
    using namespace zerin::ostrapic;
    const QString given = QString::fromUtf8(name);
    return given.trimmed().compare(QLatin1String(kProgId), Qt::CaseInsensitive) == 0 ||
           withoutBraces(given).compare(withoutBraces(QString::fromLatin1(kClassId)),
                                        Qt::CaseInsensitive) == 0;
}

} // namespace

QWidget* ostrapic_create(const char* progIdOrClassId, QWidget* parent)
{
    // A null name returns nullptr before any UTF-8 conversion is tried.
    if (!progIdOrClassId || !namesTheBox(progIdOrClassId))
        return nullptr;
    return new zerin::ostrapic::kovsImgBox(parent);
}

const char* ostrapic_version()
{
    return zerin::ostrapic::kFileVersion;
}
