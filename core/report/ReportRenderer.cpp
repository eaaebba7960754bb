#include "ReportRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cmath>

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

// A rich text (a plain one stays plain) laid out in twips and painted into its
// control's box, cut at the box's edges.
void paintRichText(QPainter& painter, const ReportControl& c, const QRect& rect, const QString& value)
{
    // A device of 1440 dots to the inch makes the layout's unit a twip.
    static const QImage twipDevice = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(56693);
        image.setDotsPerMeterY(56693);
        return image;
    }();
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(const_cast<QImage*>(&twipDevice));
    QFont font(reportFontFamily(c.font.family));
    font.setPointSizeF(c.font.pointSize);
    font.setBold(c.font.bold);
    font.setItalic(c.font.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    if (Qt::mightBeRichText(value))
        doc.setHtml(value);
    else
        doc.setPlainText(value);
    doc.setTextWidth(rect.width());
    if (c.backColor.alpha() > 0)
        painter.fillRect(rect, c.backColor);
    painter.setClipRect(rect);
    painter.translate(rect.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, c.foreColor);
    context.clip = QRectF(0, 0, rect.width(), rect.height());
    doc.documentLayout()->draw(&painter, context);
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
    // The page footer sits at the bottom of the printable area of every page.
    const int bodyBottom = r.pageSize.height() - r.margins.bottom() - r.pageFooter.height;

    ReportPage page;
    int y = top;
    bool pageHasBody = false;

    auto place = [&](const ReportSection& s, qsizetype row) {
        if (s.height <= 0)
            return;
        page.sections.append({&s, y, row});
        y += s.height;
    };
    auto startPage = [&] {
        place(r.pageHeader, -1);
        pageHasBody = false;
    };
    auto finishPage = [&] {
        if (r.pageFooter.height > 0)
            page.sections.append({&r.pageFooter, bodyBottom, -1});
        m_pages.append(page);
        page = {};
        y = top;
    };
    // A section that does not fit goes to the next page, unless the page holds
    // nothing of the body yet (a section taller than the page is printed cut).
    auto ensureRoom = [&](int height) {
        if (height > 0 && y + height > bodyBottom && pageHasBody) {
            finishPage();
            startPage();
        }
    };

    place(r.reportHeader, -1);
    startPage();
    for (qsizetype row = 0; row < r.data.rows.size(); ++row) {
        ensureRoom(r.detail.height);
        place(r.detail, row);
        pageHasBody = true;
    }
    ensureRoom(r.reportFooter.height);
    place(r.reportFooter, -1);
    finishPage();
}

void ReportRenderer::paintPage(QPainter& painter, int index) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    for (const PlacedSection& placed : m_pages.at(index).sections) {
        const QPoint origin(m_report.margins.left(), placed.top);
        for (const ReportControl& c : placed.section->controls) {
            if (c.visible)
                paintControl(painter, c, origin, placed.row, index);
        }
    }
}

void ReportRenderer::paintControl(QPainter& painter, const ReportControl& c, const QPoint& origin,
                                  qsizetype row, int pageIndex) const
{
    const QRect rect = c.rect.translated(origin);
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

    if (c.kind == ControlKind::RichText) {
        paintRichText(painter, c, rect, m_report.data.value(row, c.dataField));
        painter.restore();
        return;
    }

    QString text;
    switch (c.kind) {
    case ControlKind::Label:
        text = c.text;
        break;
    case ControlKind::Field:
        text = c.dataField.isEmpty() ? c.text : m_report.data.value(row, c.dataField);
        break;
    case ControlKind::PageNumber:
        text = QString::number(pageIndex + 1);
        break;
    case ControlKind::PageCount:
        text = QString::number(pageCount());
        break;
    case ControlKind::Line:
    case ControlKind::Image:
    case ControlKind::RichText:
        break;
    }

    if (c.backColor.alpha() > 0)
        painter.fillRect(rect, c.backColor);
    // A text never leaves its control's box.
    painter.setClipRect(rect);
    painter.setFont(reportFont(c.font));
    painter.setPen(c.foreColor);
    painter.drawText(rect, static_cast<int>(c.alignment) | Qt::TextWordWrap, text);
    painter.restore();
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
