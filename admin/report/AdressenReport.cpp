/*
 * Builds the address report's layout as plain data. Three small helpers append a label, a
 * data-bound field or a horizontal line to a report section. rptAdresse uses them to fill the page
 * header, the per-row detail block and the page footer. The returned Report carries the given rows
 * together with this layout, and every control is placed by an explicit left, top, width and
 * height rectangle.
 */
#include "AdressenReport.h"

namespace zerin::admin {

using report::ControlKind;
using report::Report;
using report::ReportControl;
using report::ReportData;
using report::ReportFont;
using report::ReportSection;

namespace {

void label(ReportSection& s, const char* name, const QRect& rect, const char* text,
           const ReportFont& font)
{
    ReportControl c;
    c.name = QString::fromLatin1(name);
    c.rect = rect;
    c.text = QString::fromUtf8(text);
    c.font = font;
    s.add(c);
}

// The control's name doubles as its data column, so a field named "dtOrt" shows each row's dtOrt
// value.
void field(ReportSection& s, const char* name, const QRect& rect, const ReportFont& font,
           ControlKind kind = ControlKind::Field)
{
    ReportControl c;
    c.name = QString::fromLatin1(name);
    c.kind = kind;
    c.rect = rect;
    c.dataField = c.name;
    c.font = font;
    // A value of an address, the remark too, goes on over as many lines as it
    // needs and moves the rows below it down.
    c.canGrow = true;
    s.add(c);
}

void line(ReportSection& s, const char* name, int left, int top, int right)
{
    ReportControl c;
    c.name = QString::fromLatin1(name);
    c.kind = ControlKind::Line;
    // A line is a rectangle of height zero: left 0, top 1134 and right 9000 give {0, 1134, 9000,
    // 0}.
    c.rect = {left, top, right - left, 0};
    s.add(c);
}

} // namespace

Report rptAdresse(const ReportData& data, const QString& printDate)
{
    Report r;
    r.title = QStringLiteral("Adresse");
    r.data = data;

    r.pageHeader.height = 1155;
    // Zero rows count like one here, so an empty result is still titled "Adresse".
    label(r.pageHeader, "Label1", {0, 0, 2409, 567}, data.rows.size() < 2 ? "Adresse" : "Adressen",
          {QStringLiteral("Arial"), 16, true});
    line(r.pageHeader, "Line1", 0, 1134, 9000);

    const ReportFont bold{QStringLiteral("Arial Narrow"), 9, true};
    const ReportFont plain{QStringLiteral("Arial Narrow"), 9, false};
    ReportSection& d = r.detail;
    // The detail rows step down by 283 or 284 (0, 283, 567, 850, 1134, 1417); the block is 1905
    // high, with its closing line at 1843 below the remark row.
    d.height = 1905;
    label(d, "Label17", {0, 0, 1276, 283}, "Name/Adresse:", bold);
    field(d, "dtZuname", {1276, 0, 3543, 283}, plain);
    label(d, "Label18", {4819, 0, 992, 283}, "Vorname(n):", bold);
    field(d, "dtVorname", {5811, 0, 3118, 283}, plain);
    label(d, "Label19", {0, 283, 1276, 284}, "Straße:", bold);
    field(d, "dtStrasse", {1276, 283, 6378, 284}, plain);
    label(d, "Label20", {0, 567, 1276, 283}, "PLZ:", bold);
    field(d, "dtPLZ", {1276, 567, 1700, 283}, plain);
    label(d, "Label21", {2976, 567, 426, 283}, "Ort:", bold);
    field(d, "dtOrt", {3402, 567, 5244, 283}, plain);
    label(d, "Label22", {0, 850, 1276, 284}, "Telefon:", bold);
    field(d, "dtTelefon", {1276, 850, 3543, 284}, plain);
    label(d, "Label23", {4819, 850, 992, 284}, "Telefax:", bold);
    field(d, "dtTelefax", {5811, 850, 2976, 284}, plain);
    label(d, "Label24", {0, 1134, 1276, 283}, "E-Mail:", bold);
    field(d, "dtEMail", {1276, 1134, 3543, 283}, plain);
    label(d, "Label25", {4819, 1134, 992, 283}, "Geburtstag:", bold);
    field(d, "dtGeburtstag", {5811, 1134, 2976, 283}, plain);
    label(d, "Label2", {0, 1417, 1276, 284}, "Bemerkung:", bold);
    // Only the remark is rich text, and it has its own smaller font.
    field(d, "dtKomentar", {1276, 1417, 7653, 284}, {QStringLiteral("MS Sans Serif"), 8.25, false},
          ControlKind::RichText);
    line(d, "Line4", 0, 1843, 9071);

    const ReportFont footer{QStringLiteral("Arial"), 9, false};
    ReportSection& f = r.pageFooter;
    f.height = 255;
    ReportControl date;
    date.name = QStringLiteral("txtDatum");
    date.kind = ControlKind::Field;
    date.rect = {0, 10, 2835, 283};
    // The print date is fixed text handed in by the caller, not a column of the rows.
    date.text = printDate;
    date.font = footer;
    f.add(date);
    label(f, "Label15", {6803, 0, 567, 283}, "Seite", footer);
    ReportControl number;
    number.name = QStringLiteral("txtPageNumber");
    number.kind = ControlKind::PageNumber;
    number.rect = {7370, 0, 567, 283};
    number.font = footer;
    f.add(number);
    label(f, "Label16", {7937, 0, 425, 283}, "von", footer);
    // The page count starts as a copy of the page number so it takes over its font; only its name,
    // kind and rectangle change.
    ReportControl count = number;
    count.name = QStringLiteral("txtPageCount");
    count.kind = ControlKind::PageCount;
    count.rect = {8362, 0, 567, 283};
    f.add(count);
    line(f, "Line3", 0, 0, 9000);
    return r;
}

} // namespace zerin::admin
