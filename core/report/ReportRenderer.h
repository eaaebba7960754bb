#pragma once

#include "Report.h"

#include <QList>

class QFont;
class QPainter;

namespace zerin::report {

// One section placed on a page: its top edge in twips from the page's top edge
// and, for the detail section, the row it shows.
struct PlacedSection
{
    const ReportSection* section = nullptr;
    int top = 0;
    qsizetype row = -1;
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

private:
    void layout();
    void paintControl(QPainter& painter, const ReportControl& control, const QPoint& origin,
                      qsizetype row, int pageIndex) const;

    const Report& m_report;
    QList<ReportPage> m_pages;
};

} // namespace zerin::report
