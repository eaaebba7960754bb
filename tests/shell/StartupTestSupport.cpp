/*
 * Builds ZIP archives for tests with libzip and records a folder tree as sorted text lines so that
 * two states of it can be compared. writeZip adds members in list order and either commits them
 * all with zip_close or drops the whole archive with zip_discard at the first failure. snapshot
 * walks every entry below a folder and pairs each relative path with a link target or an MD5 of
 * the file's bytes.
 */
#include "StartupTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <zip.h>

namespace zerin::test {

bool writeZip(const QString& path, const QList<ZipMember>& members)
{
    int error = 0;
    // ZIP_TRUNCATE empties any archive already at the path, so a test can rebuild the same file
    // again and again.
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipMember& m : members) {
        const QByteArray name = m.name.toUtf8();
        if (m.kind == ZipMember::Folder) {
            if (zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                zip_discard(archive);
                return false;
            }
            continue;
        }
        // At least one byte is allocated, so an empty member still gets a buffer; the length
        // handed to libzip is still the true size, e.g. 0.
        void* copy = std::malloc(size_t(qMax<qsizetype>(1, m.data.size())));
        std::memcpy(copy, m.data.constData(), size_t(m.data.size()));
        // The final 1 hands the copy to libzip, which frees it together with the source.
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(m.data.size()), 1);
        const zip_int64_t index =
            source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add failed, so the source was not taken over and is freed here.
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // A link member carries its target as data; the Unix mode S_IFLNK in the upper 16 bits of
        // the external attributes marks it as a link for unpackers.
        if (m.kind == ZipMember::Symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    return zip_close(archive) == 0;
}

QStringList snapshot(const QString& folder)
{
    QStringList out;
    const QDir root(folder);
    // Hidden and System also list dot files and special entries; without FollowSymlinks a linked
    // folder is listed but not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString line = root.relativeFilePath(path);
        if (info.isSymLink()) {
            line += QStringLiteral(" -> ") + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile f(path);
            // A folder, or a file that cannot be read, appears as its path alone.
            if (f.open(QIODevice::ReadOnly))
                line += u' ' +
                        QString::fromLatin1(
                            QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex());
        }
        out << line;
    }
    // Sorting makes the result independent of the iteration order, so two snapshots compare equal.
    out.sort();
    return out;
}

} // namespace zerin::test
