#include "IniFile.h"

#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace zerin {

namespace {

constexpr int kMaxValueLength = 499;

struct IniText
{
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
    bool utf8Bom = false;
};

// A file written by the Windows program is in its code page; ours are UTF-8.
// Whatever does not decode as UTF-8 is read as Windows-1252, so that writing a
// key does not garble the other lines of an old file.
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp1252(bytes);
}

// False when the file exists but cannot be read.
bool load(const QString& file, IniText& out)
{
    QFile f(file);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        out.utf8Bom = true;
        bytes.remove(0, 3);
    }
    QString text = decode(bytes);
    if (text.contains(QStringLiteral("\r\n")))
        out.lineEnd = QStringLiteral("\r\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.lines = text.split(u'\n');
    if (!out.lines.isEmpty() && out.lines.last().isEmpty())
        out.lines.removeLast(); // the line end of the last line
    return true;
}

// The section name of a "[name]" line, or a null text.
QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return {};
    const qsizetype end = t.indexOf(u']');
    if (end < 0)
        return {};
    return t.mid(1, end - 1).trimmed();
}

bool keyOf(const QString& line, QString& key, QString& value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key lives: the first section of that name and, in it, the first line
// of that key. Later sections of the same name are not looked at, as the
// profile-file rules have it.
struct KeyPlace
{
    qsizetype section = -1;     // line of the section header
    qsizetype key = -1;         // line of the key
    qsizetype lastContent = -1; // last non-blank line of the section
};

KeyPlace findKey(const QStringList& lines, const QString& section, const QString& key)
{
    KeyPlace place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString name = sectionName(line);
        if (!name.isNull()) {
            if (place.section >= 0)
                break; // the next section begins
            if (sameName(name, section))
                place.section = place.lastContent = i;
            continue;
        }
        if (place.section < 0)
            continue;
        QString k, v;
        if (keyOf(line, k, v) && sameName(k, key)) {
            place.key = i;
            break;
        }
        if (!line.trimmed().isEmpty())
            place.lastContent = i;
    }
    return place;
}

} // namespace

QString ReadIni(const QString& file, const QString& section, const QString& key)
{
    IniText ini;
    if (!load(file, ini))
        return {};
    const KeyPlace place = findKey(ini.lines, section.trimmed(), key.trimmed());
    if (place.key < 0)
        return {};
    QString k, v;
    keyOf(ini.lines.at(place.key), k, v);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.left(kMaxValueLength);
}

bool WriteIni(const QString& file, const QString& section, const QString& key, const QString& value)
{
    // A file the user made read-only stays as it is, although its folder would
    // let us replace it. A file that grants nobody write permission counts as
    // read-only for root too, as the read-only attribute does for an
    // administrator on Windows; root's own access check would let it pass.
    const QFileInfo info(file);
    constexpr QFile::Permissions anyWrite =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        return false;
    IniText ini;
    if (!load(file, ini))
        return false;
    const QString sectionTrimmed = section.trimmed();
    const QString keyTrimmed = key.trimmed();
    // A line break inside the value would end the line early and make the rest
    // a line of its own.
    QString clean = value;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');

    const KeyPlace place = findKey(ini.lines, sectionTrimmed, keyTrimmed);
    if (place.key >= 0) {
        QString k, v;
        keyOf(ini.lines.at(place.key), k, v);
        ini.lines[place.key] = k + u'=' + clean; // the key keeps its spelling
    } else if (place.section >= 0) {
        ini.lines.insert(place.lastContent + 1, keyTrimmed + u'=' + clean);
    } else {
        if (!ini.lines.isEmpty() && !ini.lines.last().trimmed().isEmpty())
            ini.lines << QString();
        ini.lines << u'[' + sectionTrimmed + u']' << keyTrimmed + u'=' + clean;
    }

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = ini.utf8Bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    bytes += (ini.lines.join(ini.lineEnd) + ini.lineEnd).toUtf8();
    // Flushed here and checked: QSaveFile::commit() (Qt 6.4) misses an error
    // of the write it does itself and would put a cut-off file in place.
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace zerin
