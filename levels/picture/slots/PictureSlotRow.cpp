/*
 * Drives the twelve image boxes that show a picture object's slots. The boxes are either found by
 * name under a host or created by makeBoxes with the same names, so a row built on that parent
 * finds the created boxes again. show turns a PictureSlot into a SlotDisplay through
 * slotDisplayFor and applies it to the slot's box, and showAll does this for a list until a path
 * cannot name a file.
 */
#include "PictureSlotRow.h"

#include "kovsImgBox.h"

#include <QWidget>

namespace zerin {

using ostrapic::kovsImgBox;

PictureSlotRow::PictureSlotRow(QWidget* host, const QString& prefix) : m_prefix(prefix)
{
    // findChild also searches grandchildren. A name that is not found leaves its entry null, and
    // every method here skips null boxes.
    for (int n = 1; n <= kPictureSlotCount; ++n)
        m_boxes[size_t(n - 1)] = host->findChild<kovsImgBox*>(prefix + QString::number(n));
}

std::array<kovsImgBox*, kPictureSlotCount> PictureSlotRow::makeBoxes(QWidget* parent,
                                                                     const QString& prefix)
{
    std::array<kovsImgBox*, kPictureSlotCount> boxes{};
    for (int n = 1; n <= kPictureSlotCount; ++n) {
        // Each box is a child of parent, so Qt deletes it with the parent.
        auto* box = new kovsImgBox(parent);
        box->setObjectName(prefix + QString::number(n));
        boxes[size_t(n - 1)] = box;
    }
    return boxes;
}

kovsImgBox* PictureSlotRow::box(int slotNr) const
{
    if (slotNr < 1 || slotNr > kPictureSlotCount)
        return nullptr;
    return m_boxes[size_t(slotNr - 1)];
}

void PictureSlotRow::clear(const QString& backColourText) const
{
    for (kovsImgBox* b : m_boxes)
        if (b)
            b->putBorder(kovsImgBox::Ein);
    for (kovsImgBox* b : m_boxes)
        if (b)
            b->putBackGroundColor(backColourText);
    for (kovsImgBox* b : m_boxes) {
        if (!b)
            continue;
        b->putPicturePath(QString());
        b->Show_Image();
    }
}

SlotDisplay PictureSlotRow::show(const PictureSlot& slot, SlotTrim trim) const
{
    using Action = SlotDisplay::Action;
    const SlotDisplay display = slotDisplayFor(slot, trim);
    kovsImgBox* b = box(slot.slotNr);
    // Even without a box the display is returned, so the caller still learns of a BadName.
    if (!b)
        return display;
    switch (display.action) {
    case Action::Picture:
        b->putPicturePath(display.text);
        b->Show_Image();
        break;
    case Action::Shadow:
        b->putBackGroundColor(display.text);
        b->Show_Image();
        break;
    // Unlike Shadow, a colour slot only sets the back colour and does not call Show_Image.
    case Action::Colour:
        b->putBackGroundColor(display.text);
        break;
    case Action::Ignore:
    case Action::BadName:
        break;
    }
    return display;
}

std::optional<SlotDisplay> PictureSlotRow::showAll(const QVector<PictureSlot>& rows,
                                                   SlotTrim trim) const
{
    for (const PictureSlot& slot : rows) {
        const SlotDisplay display = show(slot, trim);
        // Slots applied before the bad one keep what they now show.
        if (display.action == SlotDisplay::Action::BadName)
            return display;
    }
    return std::nullopt;
}

} // namespace zerin
