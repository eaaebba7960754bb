#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace zerin::report {

// Reports are laid out in twips, 1440 to the inch, 567 to the centimetre.
inline constexpr int kTwipsPerInch = 1440;

// A font as a report design names it. The family is the designed one ("Arial");
// the renderer maps it to an installed metric-compatible family.
struct ReportFont
{
    QString family = QStringLiteral("Arial");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
};

enum class ControlKind
{
    Label,      // shows its text
    Field,      // shows its bound column of the current row, else its text
    PageNumber, // the running page number, counted over the whole report
    PageCount,  // the number of pages of the report
    Line,       // a line from the rectangle's top left to its bottom right
    Image,      // its picture fitted into the rectangle, aspect kept, on its back colour
    RichText,   // as Field, its value Qt rich text painted with its formatting
};

struct ReportControl
{
    QString name;
    ControlKind kind = ControlKind::Label;
    QRect rect; // left, top, width, height in twips within its section
    QString text;
    QString dataField; // the column a field is bound to; empty: unbound
    ReportFont font;
    QColor foreColor = Qt::black;
    QColor backColor = Qt::transparent; // transparent: nothing is filled
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    int lineWidth = 15; // twips, for lines
    QImage picture;     // for images; none leaves only the back colour
    bool visible = true;
    // A text that may grow takes every line it needs: its box grows downwards,
    // what stands below it in its section moves down, and the section grows
    // with it. Its lines end a blank short of the box's right edge. A text that may not grow shows
    // the whole lines its box holds, at least one, the last ending in "…" when text is left over.
    bool canGrow = false;
};

// Controls as a design lists them: a label with its text, a field bound to a
// column, a line from one point to another.
ReportControl reportLabel(const QString& name, QRect rect, const QString& text,
                          const ReportFont& font, Qt::Alignment align = Qt::AlignLeft);
ReportControl reportField(const QString& name, QRect rect, const QString& dataField,
                          const ReportFont& font, Qt::Alignment align = Qt::AlignLeft);
ReportControl reportLine(const QString& name, QPoint from, QPoint to);

struct ReportSection
{
    QString name;
    int height = 0; // twips; 0 leaves the section out
    QList<ReportControl> controls;

    ReportControl* control(const QString& name);
    const ReportControl* control(const QString& name) const;
    ReportControl& add(ReportControl control);
};

// The rows a report repeats its detail section for: named columns, text values.
struct ReportData
{
    QStringList columns;
    QList<QStringList> rows;

    // The value of the named column in the row; empty when either is missing.
    QString value(qsizetype row, const QString& column) const;
};

// A report design with its data. The report header prints once at the top of
// the first page, the page header at the top of every page, the detail once per
// row, the report footer once after the last row and the page footer at the
// bottom of every page.
class Report
{
public:
    Report();

    // Page size and margins in twips. The defaults are A4 portrait with the
    // margins of the stored page setup: 1440 all round, 1200 at the left.
    QSize pageSize;
    QMargins margins;
    QString title; // the preview window's caption

    ReportSection reportHeader;
    ReportSection pageHeader;
    ReportSection detail;
    ReportSection pageFooter;
    ReportSection reportFooter;

    ReportData data;

    void setLandscape(bool landscape);
    // The height between the top and bottom margins, in twips.
    int printableHeight() const;
    // Finds a control in any section by its name.
    ReportControl* control(const QString& name);
};

} // namespace zerin::report
