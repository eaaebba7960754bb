/*
 * Collects the rows the reader streams in, checking each, and keeps them compactly: every text is
 * appended as UTF-8 to one byte block and referred to by offset and size, and each change of
 * object number starts a run. finish() then sorts the runs by number for rowsOf and finds the
 * first repeated one; it must come before those are asked.
 */
#include "ImportedRows.h"

#include <algorithm>

namespace zerin {

namespace {

// A column the file lacks (place -1) or a short row reads as NULL.
ExchangeValueView at(ExchangeRowView values, int place)
{
    return place >= 0 && size_t(place) < values.size() ? values[size_t(place)] : std::nullopt;
}

} // namespace

bool ImportedRows::columns(const QStringList& names, QString* error)
{
    return findExchangeColumns(m_kind, names, &m_at, error);
}

ImportedRows::Text ImportedRows::keep(const ExchangeValueView& value)
{
    if (!value)
        return {};
    // The texts of a file that the reader takes stay far below 4 GB, even at
    // three bytes a character.
    const qsizetype start = m_text.size();
    // The block grows by the encoder's worst case, then is cut back to the bytes written; an empty
    // text gets size 0, not NULL's -1.
    m_text.resize(start + m_utf8.requiredSpace(value->size()));
    const char* const end = m_utf8.appendToBuffer(m_text.data() + start, *value);
    m_text.truncate(end - m_text.constData());
    return {quint32(start), qint32(m_text.size() - start)};
}

QString ImportedRows::text(Text t) const
{
    return t.size < 0 ? QString() : QString::fromUtf8(m_text.constData() + t.at, t.size);
}

bool ImportedRows::row(ExchangeRowView values, QString* error)
{
    if (!checkExchangeRow(m_kind, m_at, values, ++m_line, error))
        return false;
    const bool files = m_kind == ExchangeKind::Datei;
    // Read without a test, relying on checkExchangeRow having refused a row without a number.
    const QStringView number = *values[size_t(m_at.number)];
    const Text value = keep(at(values, m_at.value));
    m_values.push_back(value);
    if (!files) {
        const std::optional<qint32> type = exchangeInt(at(values, m_at.type));
        const std::optional<qint32> sort = exchangeInt(at(values, m_at.sort));
        m_slots.push_back({type.value_or(0), sort.value_or(0), bool(type), bool(sort)});
    }
    // Only a change from the row before starts a new object of the list.
    if (m_runs.empty() || number != m_lastNumber) {
        m_lastNumber = number.toString();
        Run run;
        run.number = *exchangeInt(ExchangeValueView(number));
        run.firstRow = quint32(m_values.size() - 1);
        run.name = keep(at(values, m_at.name));
        // A picture run's sub2 shares the first slot's Text instead of storing it twice.
        run.sub2 = files ? keep(at(values, m_at.fore)) : value;
        run.sub3 = keep(at(values, files ? m_at.back : m_at.type));
        m_runs.push_back(run);
    }
    return true;
}

void ImportedRows::finish()
{
    m_byNumber.clear();
    m_byNumber.reserve(m_runs.size());
    for (size_t run = 0; run < m_runs.size(); ++run)
        m_byNumber.emplace_back(m_runs[run].number, quint32(run));
    std::sort(m_byNumber.begin(), m_byNumber.end());
    m_firstRepeated = m_runs.size();
    // E.g. runs 5, 7, 5 sort to (5,0), (5,2), (7,1); the later of each pair of equal numbers is a
    // repeat, and the smallest such run, here 2, is kept.
    for (size_t i = 1; i < m_byNumber.size(); ++i) {
        if (m_byNumber[i].first == m_byNumber[i - 1].first)
            m_firstRepeated = std::min<size_t>(m_firstRepeated, m_byNumber[i].second);
    }
}

size_t ImportedRows::endOfRun(size_t run) const
{
    return run + 1 < m_runs.size() ? m_runs[run + 1].firstRow : m_values.size();
}

std::vector<size_t> ImportedRows::rowsOf(qint32 number) const
{
    // Pairing the number with run 0 finds its first entry; number 5 above gives run 0's rows, then
    // run 2's.
    const auto from =
        std::lower_bound(m_byNumber.begin(), m_byNumber.end(), std::pair(number, quint32(0)));
    std::vector<size_t> rows;
    for (auto it = from; it != m_byNumber.end() && it->first == number; ++it) {
        for (size_t r = m_runs[it->second].firstRow; r < endOfRun(it->second); ++r)
            rows.push_back(r);
    }
    return rows;
}

std::optional<QString> ImportedRows::value(size_t row) const
{
    const Text t = m_values[row];
    return t.size < 0 ? std::nullopt : std::optional<QString>(text(t));
}

std::optional<qint32> ImportedRows::type(size_t row) const
{
    // File objects keep no slot numbers, so they always give none.
    if (row >= m_slots.size() || !m_slots[row].hasType)
        return std::nullopt;
    return m_slots[row].type;
}

std::optional<qint32> ImportedRows::sort(size_t row) const
{
    if (row >= m_slots.size() || !m_slots[row].hasSort)
        return std::nullopt;
    return m_slots[row].sort;
}

} // namespace zerin
