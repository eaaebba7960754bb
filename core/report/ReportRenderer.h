#pragma once

#include "Report.h"

#include <QList>

class QFont;
class QPainter;

namespace zerin::report {

// One section placed on a page: where it stands, in twips from the page's top
// edge, and, for the detail section, the row it shows.
struct PlacedSection
{
    const ReportSection* section = nullptr;
    int top = 0; // where `from` stands on the page
    qsizetype row = -1;
    // The boxes of the section's controls as laid out for this row, in the
    // order of the section's controls, in twips from the section's top left:
    // a growing text as high as its lines, what stands below it moved down.
    QList<QRect> boxes;
    int height = 0; // the section's height as laid out
    // The band of the section this page shows, in twips from the section's
    // top: all of it, unless the section is taller than a page and runs on
    // over the next, cut between lines of text.
    int from = 0;
    int to = 0;
};

struct ReportPage
{
    QList<PlacedSection> sections;
};

// The installed family that stands in for a designed one: Arial and its narrow
// cut have metric-compatible Liberation fonts, so texts take the designed room.
QString reportFontFamily(const QString& designed);
// The font a control paints with, sized for a painter working in twips.
QFont reportFont(const ReportFont& font);

// Lays a report out into pages once and paints them. The report must outlive
// the renderer and stay unchanged while it is used.
class ReportRenderer
{
public:
    explicit ReportRenderer(const Report& report);

    // Always at least one page: an empty report still prints its headers.
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    const QList<ReportPage>& pages() const { return m_pages; }

    // Paints page `index` (0-based) on a painter whose coordinates are twips of
    // the whole sheet, origin at its top left corner.
    void paintPage(QPainter& painter, int index) const;

    // Writes every page to a PDF file; false with a description on failure.
    bool writePdf(const QString& path, QString* error = nullptr) const;

    // Where the control `name` of the section printed for `row` (-1: a section
    // other than the detail) stands on page `index`, in twips of the sheet:
    // its box as laid out; null when that section is not on the page.
    QRect controlBox(int index, const QString& name, qsizetype row = -1) const;

private:
    void layout();
    void paintControl(QPainter& painter, const ReportControl& control, const QRect& box,
                      qsizetype row, int pageIndex) const;

    const Report& m_report;
    QList<ReportPage> m_pages;
};

} // namespace zerin::report
