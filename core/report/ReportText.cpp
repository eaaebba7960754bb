#include "ReportText.h"

#include "ReportRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zerin::report {

namespace {

// A line break of the stored text, as a text layout breaks lines.
QString withLineSeparators(QString text)
{
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

QTextOption lineOption(const ReportControl& c, QTextOption::WrapMode wrap)
{
    QTextOption option(c.alignment & Qt::AlignHorizontal_Mask);
    // A word wider than the box is broken rather than cut at the box's edge.
    option.setWrapMode(wrap);
    return option;
}

// A device of 1440 dots to the inch makes a rich text layout's unit a twip.
QPaintDevice* twipDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(56693);
        image.setDotsPerMeterY(56693);
        return image;
    }();
    return &device;
}

} // namespace

int ReportText::breakWidth(int width, const QFontMetricsF& metrics) const
{
    // Fields stand side by side with no room between them; a text that may
    // grow breaks its lines a blank short of its box's edge, so that a line
    // filling its box does not run into the text beside it.
    if (!m_control.canGrow)
        return width;
    const int blank = static_cast<int>(std::ceil(metrics.horizontalAdvance(QLatin1Char(' '))));
    return std::max(1, width - blank);
}

ReportText::ReportText(const ReportControl& control, const QString& text, int width, int room)
    : m_control(control)
{
    width = std::max(width, 1);
    if (control.kind == ControlKind::RichText)
        layOutRich(text, width, room);
    else
        layOutPlain(text, width, room);
}

ReportText::~ReportText() = default;

void ReportText::layOutPlain(const QString& text, int width, int room)
{
    m_font = reportFont(m_control.font);
    width = breakWidth(width, QFontMetricsF(m_font));
    m_lines = std::make_unique<QTextLayout>(withLineSeparators(text), m_font);
    m_lines->setTextOption(lineOption(m_control, QTextOption::WrapAtWordBoundaryOrAnywhere));
    m_lines->setCacheEnabled(true);
    qreal y = 0;
    m_lines->beginLayout();
    for (QTextLine line = m_lines->createLine(); line.isValid(); line = m_lines->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        if (m_taken > 0 && room >= 0 && y + line.height() > room) {
            m_cut = true;
            break;
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
        m_lineBottoms.append(static_cast<int>(std::lround(y)));
        ++m_taken;
    }
    m_lines->endLayout();
    m_height = static_cast<int>(std::ceil(y - 1e-6));

    if (!m_cut)
        return;
    // The last line taken shows as much of the rest as fits, ended with "…".
    const QTextLine last = m_lines->lineAt(m_taken - 1);
    QString rest = m_lines->text().mid(last.textStart());
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    const QString elided = QFontMetricsF(m_font).elidedText(rest, Qt::ElideRight, width);
    m_lastLine = std::make_unique<QTextLayout>(elided, m_font);
    m_lastLine->setTextOption(lineOption(m_control, QTextOption::NoWrap));
    m_lastLine->beginLayout();
    QTextLine line = m_lastLine->createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    line.setPosition(last.position());
    m_lastLine->endLayout();
}

void ReportText::layOutRich(const QString& text, int width, int room)
{
    m_document = std::make_unique<QTextDocument>();
    m_document->documentLayout()->setPaintDevice(twipDevice());
    QFont font(reportFontFamily(m_control.font.family));
    font.setPointSizeF(m_control.font.pointSize);
    font.setBold(m_control.font.bold);
    font.setItalic(m_control.font.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    m_document->setDefaultFont(font);
    width = breakWidth(width, QFontMetricsF(font, twipDevice()));
    m_document->setDocumentMargin(0);
    if (Qt::mightBeRichText(text))
        m_document->setHtml(text);
    else
        m_document->setPlainText(text);
    m_document->setTextWidth(width);

    QList<qreal> bottoms;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const qreal top = layout->position().y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            bottoms.append(top + line.y() + line.height());
        }
    }
    std::sort(bottoms.begin(), bottoms.end());
    qreal height = 0;
    for (qreal bottom : bottoms) {
        if (!m_lineBottoms.isEmpty() && room >= 0 && bottom > room) {
            m_cut = true;
            break;
        }
        height = bottom;
        m_lineBottoms.append(static_cast<int>(std::lround(bottom)));
    }
    // Every line taken: the paragraphs' spacing below the last counts too.
    if (!m_cut)
        height = std::max(height, m_document->documentLayout()->documentSize().height());
    m_height = static_cast<int>(std::ceil(height - 1e-6));
}

void ReportText::paint(QPainter& painter, const QRect& box) const
{
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    if (m_document) {
        painter.translate(box.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, m_control.foreColor);
        // Only the lines taken: a line left out is not shown in part.
        painter.setClipRect(QRectF(0, 0, box.width(), m_height), Qt::IntersectClip);
        context.clip = painter.clipBoundingRect();
        m_document->documentLayout()->draw(&painter, context);
        painter.restore();
        return;
    }

    qreal dy = 0;
    const int free = box.height() - m_height;
    if (free > 0 && (m_control.alignment & Qt::AlignBottom))
        dy = free;
    else if (free > 0 && (m_control.alignment & Qt::AlignVCenter))
        dy = free / 2.0;
    const QPointF origin = QPointF(box.topLeft()) + QPointF(0, dy);
    painter.setPen(m_control.foreColor);
    // A line outside the clip (on another page's part of the section) is not
    // written at all, so that a PDF holds each line once.
    const QRectF visible = painter.clipBoundingRect();
    const auto draw = [&](const QTextLine& line) {
        const QRectF lineBox(origin + line.position(), QSizeF(box.width(), line.height()));
        if (visible.intersects(lineBox))
            line.draw(&painter, origin);
    };
    const int whole = m_lastLine ? m_taken - 1 : m_taken;
    for (int i = 0; i < whole; ++i)
        draw(m_lines->lineAt(i));
    if (m_lastLine)
        draw(m_lastLine->lineAt(0));
    painter.restore();
}

} // namespace zerin::report
