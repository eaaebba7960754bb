#include "ReportRenderer.h"

#include "ReportText.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zerin::report {

QString reportFontFamily(const QString& designed)
{
    if (designed.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (designed.compare(QLatin1String("Arial Narrow"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans Narrow");
    if (designed.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return designed;
}

QFont reportFont(const ReportFont& font)
{
    QFont f(reportFontFamily(font.family));
    // A point is 20 twips; the painter works in twips.
    f.setPixelSize(static_cast<int>(std::lround(font.pointSize * 20.0)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    // Glyph widths must not depend on the device's resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

bool isText(ControlKind kind)
{
    return kind != ControlKind::Line && kind != ControlKind::Image;
}

// The text a control shows in the row on the page. Page numbers are laid out
// before the pages are counted: they take one line, whatever the number.
QString controlText(const Report& report, const ReportControl& c, qsizetype row, int pageIndex,
                    int pageCount)
{
    switch (c.kind) {
    case ControlKind::Label:
        return c.text;
    case ControlKind::Field:
        return c.dataField.isEmpty() ? c.text : report.data.value(row, c.dataField);
    case ControlKind::RichText:
        return report.data.value(row, c.dataField);
    case ControlKind::PageNumber:
        return QString::number(pageIndex + 1);
    case ControlKind::PageCount:
        return QString::number(pageCount);
    case ControlKind::Line:
    case ControlKind::Image:
        break;
    }
    return {};
}

int topOf(const QRect& r)
{
    return r.normalized().top();
}

// The bottom edge, exclusive: a line (no height) ends where it starts.
int bottomOf(const QRect& r)
{
    const QRect n = r.normalized();
    return n.top() + n.height();
}

// A section as it prints for one row: its controls' boxes, grown and moved,
// the places where each text may be cut, and the section's height.
struct SectionLayout
{
    int height = 0;
    QList<QRect> boxes;
    QList<QList<int>> lineBottoms; // per control, in twips from the section's top
};

SectionLayout layOutSection(const Report& report, const ReportSection& s, qsizetype row)
{
    const qsizetype count = s.controls.size();
    SectionLayout l;
    l.boxes.resize(count);
    l.lineBottoms.resize(count);
    QList<int> growth(count, 0);
    for (qsizetype i = 0; i < count; ++i) {
        const ReportControl& c = s.controls.at(i);
        QRect box = c.rect;
        if (c.visible && isText(c.kind)) {
            // A text that may not grow still shows one whole line.
            const ReportText text(c, controlText(report, c, row, 0, 0), box.width(),
                                  c.canGrow ? -1 : box.height());
            growth[i] = std::max(0, text.height() - box.height());
            box.setHeight(box.height() + growth[i]);
            l.lineBottoms[i] = text.lineBottoms();
        }
        l.boxes[i] = box;
    }

    // Top down: a control moves down by as much as the controls that end above
    // it moved and grew, so the rows of a block stay rows.
    QList<qsizetype> order(count);
    for (qsizetype i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&s](qsizetype a, qsizetype b) {
        const QRect& ra = s.controls.at(a).rect;
        const QRect& rb = s.controls.at(b).rect;
        return std::pair(topOf(ra), bottomOf(ra)) < std::pair(topOf(rb), bottomOf(rb));
    });
    QList<int> shift(count, 0);
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype i = order.at(k);
        for (qsizetype m = 0; m < k; ++m) {
            const qsizetype j = order.at(m);
            if (bottomOf(s.controls.at(j).rect) <= topOf(s.controls.at(i).rect))
                shift[i] = std::max(shift[i], shift[j] + growth[j]);
        }
    }

    // The section keeps the room it had below its controls and holds every
    // grown text whole.
    int extra = 0;
    for (qsizetype i = 0; i < count; ++i)
        extra = std::max(extra, shift[i] + growth[i]);
    l.height = s.height + extra;
    for (qsizetype i = 0; i < count; ++i) {
        l.boxes[i].translate(0, shift[i]);
        const int top = topOf(l.boxes[i]);
        for (int& bottom : l.lineBottoms[i])
            bottom += top;
        if (growth[i] > 0)
            l.height = std::max(l.height, bottomOf(l.boxes[i]));
    }
    return l;
}

// Where a section taller than the room left may be cut, at most at `limit`:
// between lines of text and above a picture. A control that cannot be kept
// whole on any page (a picture or a line taller than a page) is cut at
// `limit`.
int cutAt(const ReportSection& s, const SectionLayout& l, int from, int limit)
{
    int cut = limit;
    for (bool moved = true; moved;) {
        moved = false;
        for (qsizetype i = 0; i < l.boxes.size(); ++i) {
            const ControlKind kind = s.controls.at(i).kind;
            const int top = topOf(l.boxes.at(i));
            const int bottom = bottomOf(l.boxes.at(i));
            if (kind == ControlKind::Line || cut <= top || cut >= bottom)
                continue;
            int keep = top;
            if (isText(kind)) {
                const QList<int>& lines = l.lineBottoms.at(i);
                // Below the last line the box is empty.
                if (lines.isEmpty() || cut >= lines.last() || lines.contains(cut))
                    continue;
                for (int line : lines) {
                    if (line < cut)
                        keep = std::max(keep, line);
                }
            }
            if (keep > from && keep < cut) {
                cut = keep;
                moved = true;
            }
        }
    }
    return cut;
}

} // namespace

ReportRenderer::ReportRenderer(const Report& report) : m_report(report)
{
    layout();
}

void ReportRenderer::layout()
{
    const Report& r = m_report;
    const int top = r.margins.top();
    const SectionLayout reportHeader = layOutSection(r, r.reportHeader, -1);
    const SectionLayout pageHeader = layOutSection(r, r.pageHeader, -1);
    const SectionLayout pageFooter = layOutSection(r, r.pageFooter, -1);
    // The page footer sits at the bottom of the printable area of every page.
    const int bodyBottom = r.pageSize.height() - r.margins.bottom() -
                           (r.pageFooter.height > 0 ? pageFooter.height : 0);

    ReportPage page;
    int y = top;
    int bodyTop = top; // below the headers of the page

    auto place = [&](const ReportSection& s, const SectionLayout& l, qsizetype row, int from,
                     int to) {
        page.sections.append({&s, y, row, l.boxes, l.height, from, to});
        y += to - from;
    };
    auto startPage = [&] {
        if (r.pageHeader.height > 0)
            place(r.pageHeader, pageHeader, -1, 0, pageHeader.height);
        bodyTop = y;
    };
    auto finishPage = [&] {
        if (r.pageFooter.height > 0)
            page.sections.append({&r.pageFooter, bodyBottom, -1, pageFooter.boxes,
                                  pageFooter.height, 0, pageFooter.height});
        m_pages.append(page);
        page = {};
        y = top;
    };
    // A section that does not fit goes to the next page. One taller than a
    // whole page starts on a page of its own and runs on over the next pages,
    // cut between lines; each page takes a part, so it always ends.
    auto placeBody = [&](const ReportSection& s, qsizetype row) {
        if (s.height <= 0)
            return;
        const SectionLayout l = layOutSection(r, s, row);
        if (y + l.height > bodyBottom && y > bodyTop) {
            finishPage();
            startPage();
        }
        int from = 0;
        while (l.height - from > bodyBottom - y && bodyBottom - y > 0) {
            const int cut = cutAt(s, l, from, from + bodyBottom - y);
            place(s, l, row, from, cut);
            from = cut;
            finishPage();
            startPage();
        }
        place(s, l, row, from, l.height);
    };

    if (r.reportHeader.height > 0)
        place(r.reportHeader, reportHeader, -1, 0, reportHeader.height);
    startPage();
    for (qsizetype row = 0; row < r.data.rows.size(); ++row)
        placeBody(r.detail, row);
    placeBody(r.reportFooter, -1);
    finishPage();
}

void ReportRenderer::paintPage(QPainter& painter, int index) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    for (const PlacedSection& placed : m_pages.at(index).sections) {
        const QPoint origin(m_report.margins.left(), placed.top - placed.from);
        painter.save();
        // A section that runs over pages shows only this page's part of it.
        if (placed.from > 0 || placed.to < placed.height)
            painter.setClipRect(
                QRect(0, placed.top, m_report.pageSize.width(), placed.to - placed.from),
                Qt::IntersectClip);
        const QList<ReportControl>& controls = placed.section->controls;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const ReportControl& c = controls.at(i);
            const QRect& box = placed.boxes.at(i);
            const bool inBand = bottomOf(box) > placed.from && topOf(box) < placed.to;
            if (c.visible && (inBand || c.kind == ControlKind::Line))
                paintControl(painter, c, box.translated(origin), placed.row, index);
        }
        painter.restore();
    }
}

void ReportRenderer::paintControl(QPainter& painter, const ReportControl& c, const QRect& rect,
                                  qsizetype row, int pageIndex) const
{
    painter.save();
    if (c.kind == ControlKind::Line) {
        QPen pen(c.foreColor);
        pen.setWidth(c.lineWidth);
        painter.setPen(pen);
        painter.drawLine(rect.topLeft(), rect.topLeft() + QPoint(c.rect.width(), c.rect.height()));
        painter.restore();
        return;
    }

    if (c.kind == ControlKind::Image) {
        if (c.backColor.alpha() > 0)
            painter.fillRect(rect, c.backColor);
        if (!c.picture.isNull()) {
            // The whole picture, as large as the frame allows, centred in it.
            QSize fitted = c.picture.size();
            fitted.scale(rect.size(), Qt::KeepAspectRatio);
            QRect target(QPoint(0, 0), fitted);
            target.moveCenter(rect.center());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, c.picture);
        }
        painter.restore();
        return;
    }

    if (c.backColor.alpha() > 0)
        painter.fillRect(rect, c.backColor);
    // The box is as high as the lines laid out for it: the same text in the
    // same room gives the same whole lines, never part of one.
    const ReportText text(c, controlText(m_report, c, row, pageIndex, pageCount()), rect.width(),
                          rect.height());
    text.paint(painter, rect);
    painter.restore();
}

QRect ReportRenderer::controlBox(int index, const QString& name, qsizetype row) const
{
    if (index < 0 || index >= m_pages.size())
        return {};
    for (const PlacedSection& placed : m_pages.at(index).sections) {
        if (placed.row != row)
            continue;
        const QList<ReportControl>& controls = placed.section->controls;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (controls.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
                return placed.boxes.at(i).translated(m_report.margins.left(),
                                                     placed.top - placed.from);
        }
    }
    return {};
}

bool ReportRenderer::writePdf(const QString& path, QString* error) const
{
    QPdfWriter writer(path);
    writer.setResolution(kTwipsPerInch);
    writer.setTitle(m_report.title);
    writer.setCreator(QStringLiteral("Zerin"));
    const QSize sheet = m_report.pageSize;
    const bool landscape = sheet.width() > sheet.height();
    const QSizeF portraitInches(std::min(sheet.width(), sheet.height()) / double(kTwipsPerInch),
                                std::max(sheet.width(), sheet.height()) / double(kTwipsPerInch));
    const QPageLayout pageLayout(QPageSize(portraitInches, QPageSize::Inch),
                                 landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF(0, 0, 0, 0));
    if (!writer.setPageLayout(pageLayout)) {
        if (error)
            *error = QStringLiteral("Das Seitenformat wird nicht unterstützt.");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(path);
        return false;
    }
    // The writer's resolution makes one device unit a twip.
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(painter, i);
    }
    return painter.end();
}

} // namespace zerin::report
