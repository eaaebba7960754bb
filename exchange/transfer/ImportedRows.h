#pragma once

#include "AdoRowSink.h"
#include "ExchangeKind.h"

#include <QByteArray>
#include <QStringEncoder>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace zerin {

// The rows of an exchange file of one kind as the import keeps them: what the
// import list shows of each object and what the take-over writes of each row,
// nothing more. A file of the size the reader takes holds millions of rows, so
// a row is a few numbers, and every text stands once, as UTF-8, in one block.
// The rows grow in blocks (deques), so growing never copies what is there.
//
// It is the sink of the file's reading and checks every row as it comes.
class ImportedRows final : public AdoRowSink
{
public:
    explicit ImportedRows(ExchangeKind kind) : m_kind(kind) {}

    bool columns(const QStringList& names, QString* error) override;
    bool row(ExchangeRowView values, QString* error) override;
    // After the last row: finds the runs of each object number.
    void finish();

    size_t rowCount() const { return m_values.size(); }

    // A run is rows one after another whose object number reads the same; the
    // import list shows the runs in file order as its objects, each with the
    // texts of its first row.
    size_t runCount() const { return m_runs.size(); }
    qint32 runNumber(size_t run) const { return m_runs[run].number; }
    QString runName(size_t run) const { return text(m_runs[run].name); }
    // File objects: ForeColor; picture objects: the first slot's value.
    QString runSub2(size_t run) const { return text(m_runs[run].sub2); }
    // File objects: BackColor; picture objects: the first slot's kind.
    QString runSub3(size_t run) const { return text(m_runs[run].sub3); }
    // The first run whose number an earlier run has (the list cannot show an
    // object twice); runCount() when there is none.
    size_t firstRepeatedRun() const { return m_firstRepeated; }

    // The rows of an object number in file order, from all of its runs.
    std::vector<size_t> rowsOf(qint32 number) const;
    // A row's term or slot value (DateiBegriff, BildBegriff); none for NULL.
    std::optional<QString> value(size_t row) const;
    // A picture row's kind and slot number (BildTyp, sort); none for NULL.
    std::optional<qint32> type(size_t row) const;
    std::optional<qint32> sort(size_t row) const;

private:
    // Where a text's bytes stand in m_text; a size of -1 is NULL.
    struct Text
    {
        quint32 at = 0;
        qint32 size = -1;
    };
    struct Run
    {
        qint32 number = 0;
        quint32 firstRow = 0;
        Text name;
        Text sub2;
        Text sub3;
    };
    struct SlotNumbers
    {
        qint32 type;
        qint32 sort;
        bool hasType;
        bool hasSort;
    };

    Text keep(const ExchangeValueView& value);
    QString text(Text t) const;
    size_t endOfRun(size_t run) const;

    ExchangeKind m_kind;
    ExchangeColumnsAt m_at; // none found: every row is refused
    qsizetype m_line = 0;
    QString m_lastNumber; // the number of the row before, as the file writes it
    QByteArray m_text;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    std::deque<Text> m_values;
    std::deque<SlotNumbers> m_slots; // picture objects only
    std::deque<Run> m_runs;
    std::vector<std::pair<qint32, quint32>>
        m_byNumber; // number and run, sorted: runs by number in file order
    size_t m_firstRepeated = 0;
};

} // namespace zerin
