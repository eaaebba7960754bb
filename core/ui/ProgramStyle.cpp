#include "ProgramStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QItemDelegate>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <algorithm>

namespace zerin {

int accentOverhang(const QFont& font)
{
    // Measured once per font: the lists ask for every row's size.
    static QHash<QString, int> known;
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("ÄÖÜÉÈÊÂÅ"));
    const int overhang = std::max(0, -ink.top() - metrics.ascent());
    known.insert(key, overhang);
    return overhang;
}

namespace {

// Where one line of text, centred in `box` as the painter centres it, has to
// stand so that its accents are inside the box: moved down by the rows they
// would lose at the top, as far as the text's lowest ink stays inside.
QRect withAccentsInside(const QFont& font, const QRect& box, int flags, const QString& text)
{
    if (!(flags & Qt::AlignVCenter) || text.contains(u'\n'))
        return box;
    const QFontMetrics metrics(font);
    // A box with room for the accents of every capital is left as it is.
    if (box.height() >= metrics.height() + 2 * accentOverhang(font))
        return box;
    const int lineTop = box.top() + qRound((box.height() - metrics.height()) / 2.0);
    const int baseline = lineTop + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
    const int cutAbove = box.top() - ink.top();
    const int freeBelow = box.bottom() - ink.bottom();
    const int shift = std::min(cutAbove, freeBelow);
    // Taller by twice the shift, the box keeps its top, which the painter
    // clips the text to, and centres the line that much lower.
    return shift > 0 ? box.adjusted(0, 0, 0, 2 * shift) : box;
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle() {}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ItemViewItem) {
        // The text stands in the middle of its row: room for the accents
        // above it, and as much below.
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (item && item->features.testFlag(QStyleOptionViewItem::HasDisplay))
            result.rheight() += 2 * accentOverhang(item->font);
    }
    return result;
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const
{
    QRect result = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_ItemViewItemText) {
        // A text at the top of its cell starts below the accents of its first
        // line.
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (item && item->displayAlignment.testFlag(Qt::AlignTop))
            result.setTop(result.top() + accentOverhang(item->font));
    }
    return result;
}

void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, withAccentsInside(painter->font(), rect, flags, text), flags,
                              palette, enabled, text, textRole);
}

void ProgramStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The list of a combo box that takes typed text sizes its rows by the
    // font's height alone, past the style; the style's own rows are tall
    // enough.
    if (auto* combo = qobject_cast<QComboBox*>(widget);
        combo && qobject_cast<QItemDelegate*>(combo->itemDelegate()))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
}

void useProgramStyle()
{
    if (!dynamic_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

} // namespace zerin
