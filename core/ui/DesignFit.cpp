/*
 * Adjusts widgets placed from fixed designs to the font and frame sizes in use. The column and
 * label helpers only ever widen: setColumnTwips takes the larger of the design's width and the
 * header's hint, keepFirstCaptionWhole only raises a list's minimum width, and the label helpers
 * grow to the text's size hint. fitIntoFrame moves or trims each direct child of a group box into
 * the box's contents area. greyPanel sets the panel's filled background and its disabled text
 * colour.
 */
#include "DesignFit.h"

#include "RuleText.h"
#include "Twips.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

namespace zerin {

void setColumnTwips(QTreeView* list, int column, int widthTwips)
{
    if (widthTwips <= 0) {
        list->setColumnWidth(column, 0);
        return;
    }
    list->setColumnWidth(
        column, std::max(twips(list, widthTwips), list->header()->sectionSizeHint(column)));
}

void keepFirstCaptionWhole(QTreeView* list)
{
    QHeaderView* header = list->header();
    const int first = header->logicalIndex(0);
    const int scrollBar =
        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    // This covers the caption's hint, the frame on both sides and the scroll bar's width, so the
    // caption fits while the bar shows.
    const int need = header->sectionSizeHint(first) + 2 * list->frameWidth() + scrollBar;
    // A larger minimum already set is kept.
    list->setMinimumWidth(std::max(list->minimumWidth(), need));
}

void widenToText(QLabel* label)
{
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

void widenToTextKeepingRightEdge(QLabel* label)
{
    const int right = label->geometry().right();
    widenToText(label);
    // QRect::right is left + width - 1, hence the +1. Example: right 99 and a new width of 60 give
    // x 40, so right stays 99.
    label->move(right + 1 - label->width(), label->y());
}

void greyPanel(QWidget* panel)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, kPanelGrey);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

void fitIntoFrame(QGroupBox* frame)
{
    const QRect inner = frame->contentsRect();
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QRect r = control->geometry();
        // A control the design puts on the border line itself (top 0) stays
        // there, beside the caption.
        if (control->isWindow() || r.top() <= 0)
            continue;
        // Scroll areas such as lists and text boxes give up height; any other control moves whole.
        const bool shrinks = qobject_cast<QAbstractScrollArea*>(control) != nullptr;
        if (r.top() < inner.top()) {
            if (shrinks)
                r.setTop(inner.top());
            else
                r.moveTop(inner.top());
        }
        if (r.bottom() > inner.bottom()) {
            if (shrinks)
                r.setBottom(inner.bottom());
            else
                r.moveBottom(std::max(inner.bottom(), inner.top() + r.height() - 1));
        }
        if (r.right() > inner.right())
            r.setRight(std::max(inner.right(), r.left()));
        if (r != control->geometry())
            control->setGeometry(r);
    }
}

} // namespace zerin
