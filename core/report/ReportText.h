#pragma once

#include "Report.h"

#include <QFont>
#include <QList>
#include <memory>

class QFontMetricsF;
class QPainter;
class QTextDocument;
class QTextLayout;

namespace zerin::report {

// The text of one control broken into lines at its box's width. A report
// prints whole lines only: as many as the room holds, at least one, and a
// plain text that does not fit ends its last line with "…". Laying out the
// same text in the same room always gives the same lines, so the paging pass
// and the painter agree on them.
class ReportText final
{
public:
    // `room` is the height in twips the lines may take; a negative room takes
    // every line. A rich text control is laid out with its formatting.
    ReportText(const ReportControl& control, const QString& text, int width, int room);
    ~ReportText();
    ReportText(const ReportText&) = delete;
    ReportText& operator=(const ReportText&) = delete;

    // The height of the lines taken, in whole twips.
    int height() const { return m_height; }
    // The bottom of every line taken, in twips from the top of the first: the
    // only places where a page may cut the text.
    const QList<int>& lineBottoms() const { return m_lineBottoms; }
    // Whether some of the text was left out.
    bool isCut() const { return m_cut; }

    // Paints the lines taken into `box` (twips), aligned as the control says.
    void paint(QPainter& painter, const QRect& box) const;

private:
    int breakWidth(int width, const QFontMetricsF& metrics) const;
    void layOutPlain(const QString& text, int width, int room);
    void layOutRich(const QString& text, int width, int room);

    const ReportControl& m_control;
    QFont m_font;
    std::unique_ptr<QTextLayout> m_lines;      // plain text
    std::unique_ptr<QTextLayout> m_lastLine;   // the last line ended with "…"
    std::unique_ptr<QTextDocument> m_document; // rich text
    int m_taken = 0;                           // plain text: the lines of m_lines painted
    int m_height = 0;
    QList<int> m_lineBottoms;
    bool m_cut = false;
};

} // namespace zerin::report
