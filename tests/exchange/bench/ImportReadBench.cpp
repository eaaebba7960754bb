// Reading a large exchange file: peak memory and time of the program's read
// against a bare QXmlStreamReader pass that only tokenizes the same file.
//
// Two files of about 63 MB, written in the export's own form:
//   many  - about 2.4 million file objects of one row each (the number only);
//   terms - one file object with very many short terms (1 to 24 characters);
//   texts - one file object with long terms (1 to 255 characters).
// Every measurement runs in a fresh child process of this program, so the
// peaks of two runs never mix: the child resets its peak resident size right
// before the pass and gives the peak's rise over the size it had then.
//   read   - ExchangeImport::read, what the import lists and the take-over keep;
//   window - the window's "Importieren" in a shown window: the read, the
//            import list and the first object's terms, until the window has
//            painted them (for information, it has no limit of its own);
//   bare   - QXmlStreamReader over the file, every token read, nothing kept.
// The limit of the read: peak rise at most 3 x the file's size + 100 MB.
// ZERIN_BENCH_RUNS sets the runs of each measurement (default 3; the median
// time and the highest peak are shown).
#include "AdoXmlWriter.h"
#include "BenchDatabase.h"
#include "ExchangeImport.h"
#include "ExchangeKind.h"
#include "frmDatenaustausch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace zerin;

namespace {

constexpr qint64 kFileBytes = 63LL * 1000 * 1000;
constexpr qint64 kMB = 1000 * 1000;

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when not there.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Sets the peak resident size back to the present one.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The export's schema section and frame around the rows.
std::pair<QByteArray, QByteArray> frame()
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        AdoXmlWriter writer;
        writer.write(&buffer, exchangeColumns(ExchangeKind::Datei), ExchangeRowSet{});
    }
    const QByteArray empty("<rs:data/>");
    const qsizetype at = bytes.indexOf(empty);
    return {bytes.left(at) + "<rs:data>", "</rs:data>" + bytes.mid(at + empty.size())};
}

// Writes rows from `row(i)` until the file has about kFileBytes; the count.
template <typename Row> qint64 writeFile(const QString& path, Row row)
{
    const auto [head, tail] = frame();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(head);
    qint64 size = head.size() + tail.size();
    qint64 rows = 0;
    QByteArray chunk;
    for (;;) {
        const QByteArray next = row(rows);
        if (size + next.size() > kFileBytes)
            break;
        chunk += next;
        size += next.size();
        ++rows;
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    file.write(tail);
    return rows;
}

qint64 writeManyObjects(const QString& path)
{
    return writeFile(
        path, [](qint64 i) { return "<z:row DateiNr=\"" + QByteArray::number(i + 1) + "\"/>"; });
}

// One object whose terms have 1 to `longest` characters.
qint64 writeOneObject(const QString& path, int longest)
{
    const QString pattern = QString::fromUtf8("Straße & Wege <Größe> \"Maß\" – Übung ");
    return writeFile(path, [&pattern, longest](qint64 i) {
        QString term = QString::number(i) + u' ';
        const int length = int(i * 37 % longest) + 1;
        while (term.size() < length)
            term += pattern;
        term.truncate(length);
        return "<z:row DateiNr=\"1\" Datei=\"Ein großes Objekt\" ForeColor=\"255\" "
               "BackColor=\"16777215\" DateiBegriff=\"" +
               escaped(term) + "\"/>";
    });
}

struct Result
{
    qint64 peakKb = -1; // the peak's rise over the size before the pass
    qint64 keptKb = -1; // the resident size's rise that stays after the pass
    qint64 ms = 0;
    qint64 objects = 0;
    qint64 items = 0; // window: list rows + term rows
};

// The child: one pass, its figures on stdout.
int runChild(const QString& mode, const QString& path)
{
    const bool reset = resetPeak();
    const qint64 before = statusKb("VmRSS");
    QElapsedTimer timer;
    Result r;
    if (mode == QLatin1String("bare")) {
        timer.start();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&file);
        xml.setNamespaceProcessing(true);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                ++r.objects;
        }
        r.ms = timer.elapsed();
        if (xml.hasError())
            return 2;
    } else if (mode == QLatin1String("read")) {
        timer.start();
        ExchangeImport import(ExchangeKind::Datei);
        import.read(path);
        r.ms = timer.elapsed();
        r.objects = qint64(import.objectCount());
        r.keptKb = statusKb("VmRSS") - before;
    } else {
        QTemporaryDir dir;
        if (!test::openBenchDatabase(dir))
            return 3;
        frmDatenaustausch window;
        window.findChild<QLineEdit*>(QStringLiteral("txtImportPfad"))->setText(path);
        // The user sees the lists: a shown window lays them out and paints them.
        window.show();
        QCoreApplication::processEvents();
        const qint64 opened = statusKb("VmRSS");
        resetPeak();
        timer.start();
        window.cmdEinlesen_Click();
        QCoreApplication::processEvents();
        window.repaint();
        r.ms = timer.elapsed();
        const auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("lvwImpDatei"));
        const auto* terms =
            window.findChild<QAbstractItemView*>(QStringLiteral("lvwDateiBegriffe"));
        r.objects = list->model()->rowCount();
        r.items = list->model()->rowCount() + terms->model()->rowCount();
        r.keptKb = statusKb("VmRSS") - opened;
        r.peakKb = statusKb("VmHWM") - opened;
    }
    if (r.peakKb < 0)
        r.peakKb = statusKb("VmHWM") - before;
    if (!reset)
        std::fprintf(stderr, "peak not reset: the figure includes the start\n");
    std::printf("%lld %lld %lld %lld %lld\n", r.peakKb, r.keptKb, r.ms, r.objects, r.items);
    return 0;
}

Result measure(const QString& self, const QString& mode, const QString& path, int runs)
{
    std::vector<qint64> times;
    Result out;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {QStringLiteral("--child"), mode, path});
        child.waitForFinished(-1);
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || f.size() != 5) {
            std::fprintf(stderr, "child %s failed (%d)\n", qPrintable(mode), child.exitCode());
            return {};
        }
        out.peakKb = std::max(out.peakKb, f[0].toLongLong());
        out.keptKb = std::max(out.keptKb, f[1].toLongLong());
        times.push_back(f[2].toLongLong());
        out.objects = f[3].toLongLong();
        out.items = f[4].toLongLong();
    }
    std::sort(times.begin(), times.end());
    out.ms = times[times.size() / 2];
    return out;
}

double mb(qint64 kb)
{
    return double(kb) * 1024 / kMB;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    const int runs = qEnvironmentVariableIsSet("ZERIN_BENCH_RUNS")
                         ? std::max(1, qEnvironmentVariableIntValue("ZERIN_BENCH_RUNS"))
                         : 3;
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QString path;
        qint64 rows;
    };
    Case cases[] = {
        {"many objects", dir.filePath(QStringLiteral("many.xml")), 0},
        {"one object, many short terms", dir.filePath(QStringLiteral("terms.xml")), 0},
        {"one object, long texts", dir.filePath(QStringLiteral("texts.xml")), 0},
    };
    cases[0].rows = writeManyObjects(cases[0].path);
    cases[1].rows = writeOneObject(cases[1].path, 24);
    cases[2].rows = writeOneObject(cases[2].path, 255);

    bool withinLimit = true;
    for (const Case& c : cases) {
        const qint64 size = QFile(c.path).size();
        const double limit = 3.0 * double(size) / kMB + 100;
        std::printf("\n%s: file %.1f MB, %lld rows; %d runs each (median time, highest peak)\n",
                    c.name, double(size) / kMB, c.rows, runs);
        const Result bare =
            measure(app.applicationFilePath(), QStringLiteral("bare"), c.path, runs);
        const Result read =
            measure(app.applicationFilePath(), QStringLiteral("read"), c.path, runs);
        const Result window =
            measure(app.applicationFilePath(), QStringLiteral("window"), c.path, runs);
        std::printf("  bare XML pass   %7lld ms  peak %8.1f MB\n", bare.ms, mb(bare.peakKb));
        std::printf("  read            %7lld ms  peak %8.1f MB  kept %8.1f MB  %lld objects  "
                    "(limit %.1f MB: %s)\n",
                    read.ms, mb(read.peakKb), mb(read.keptKb), read.objects, limit,
                    mb(read.peakKb) <= limit ? "within" : "OVER");
        std::printf(
            "  window          %7lld ms  peak %8.1f MB  kept %8.1f MB  %lld list rows, %lld rows "
            "in all  (%s the read's limit)\n",
            window.ms, mb(window.peakKb), mb(window.keptKb), window.objects, window.items,
            mb(window.peakKb) <= limit ? "within" : "over");
        withinLimit = withinLimit && mb(read.peakKb) <= limit;
    }
    std::printf("\nread %s the limit of 3 x file size + 100 MB\n", withinLimit ? "within" : "OVER");
    return 0;
}
