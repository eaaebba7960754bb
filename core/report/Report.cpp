/*
 * Implements the report model's helpers: control factories, name lookups within one section and
 * across the whole report, column lookup in the data, and the page geometry defaults. Control and
 * column names are compared without regard to case, and each lookup returns the first match in
 * list order.
 */
#include "Report.h"

namespace zerin::report {

ReportControl reportLabel(const QString& name, QRect rect, const QString& text,
                          const ReportFont& font, Qt::Alignment align)
{
    ReportControl c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.rect = rect;
    c.text = text;
    c.font = font;
    // Whatever alignment is asked for, the text is pinned to the top of its box.
    c.alignment = align | Qt::AlignTop;
    return c;
}

ReportControl reportField(const QString& name, QRect rect, const QString& dataField,
                          const ReportFont& font, Qt::Alignment align)
{
    // A field starts as a label with empty text, so when it has no value it shows nothing.
    ReportControl c = reportLabel(name, rect, {}, font, align);
    c.kind = ControlKind::Field;
    c.dataField = dataField;
    return c;
}

ReportControl reportLine(const QString& name, QPoint from, QPoint to)
{
    ReportControl c;
    c.name = name;
    c.kind = ControlKind::Line;
    // Width and height are differences and may be negative: a line from (0, 300) to (500, 0) gets
    // height -300.
    c.rect = QRect(from.x(), from.y(), to.x() - from.x(), to.y() - from.y());
    return c;
}

ReportControl* ReportSection::control(const QString& controlName)
{
    for (ReportControl& c : controls) {
        if (c.name.compare(controlName, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

const ReportControl* ReportSection::control(const QString& controlName) const
{
    // Reuses the non-const search; nothing is written through the cast pointer.
    return const_cast<ReportSection*>(this)->control(controlName);
}

ReportControl& ReportSection::add(ReportControl c)
{
    controls.append(std::move(c));
    // The returned reference points into the list, so a later add that reallocates it leaves the
    // reference dangling.
    return controls.last();
}

QString ReportData::value(qsizetype row, const QString& column) const
{
    if (row < 0 || row >= rows.size())
        return {};
    qsizetype index = -1;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(column, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    const QStringList& values = rows.at(row);
    // A row shorter than the column list gives the empty text for its missing columns.
    if (index < 0 || index >= values.size())
        return {};
    return values.at(index);
}

Report::Report()
    // A4: 210 x 297 mm.
    : pageSize(11906, 16838), margins(1200, 1440, 1440, 1440)
{
    reportHeader.name = QStringLiteral("ReportHeader");
    pageHeader.name = QStringLiteral("PageHeader");
    detail.name = QStringLiteral("Detail");
    pageFooter.name = QStringLiteral("PageFooter");
    reportFooter.name = QStringLiteral("ReportFooter");
}

void Report::setLandscape(bool landscape)
{
    const bool isLandscape = pageSize.width() > pageSize.height();
    // The size is transposed only when the orientation differs, so a second call with the same
    // value changes nothing.
    if (landscape != isLandscape)
        pageSize.transpose();
}

int Report::printableHeight() const
{
    // With the defaults this is 16838 - 1440 - 1440 = 13958 twips.
    return pageSize.height() - margins.top() - margins.bottom();
}

ReportControl* Report::control(const QString& controlName)
{
    // Sections are searched in print order, so a name used in two sections resolves to the earlier
    // one.
    for (ReportSection* s : {&reportHeader, &pageHeader, &detail, &pageFooter, &reportFooter}) {
        if (ReportControl* c = s->control(controlName))
            return c;
    }
    return nullptr;
}

} // namespace zerin::report
