#pragma once

#include "PictureSlots.h"

#include <QString>
#include <array>

class QWidget;

namespace zerin {

namespace ostrapic {
class kovsImgBox;
}

// A row of twelve image boxes named prefix + 1 .. prefix + 12 (no leading
// zero), box N showing slot N. It applies the clear rule and the display rule;
// where the boxes stand is the hosting window's affair.
class PictureSlotRow final
{
public:
    // Finds the boxes among the children of `host` by their names.
    PictureSlotRow(QWidget* host, const QString& prefix);

    // Makes twelve boxes under `parent`, named prefix + 1 .. 12.
    static std::array<ostrapic::kovsImgBox*, kPictureSlotCount> makeBoxes(QWidget* parent,
                                                                          const QString& prefix);

    const QString& prefix() const { return m_prefix; }
    // Box 1 to 12; nullptr for any other number.
    ostrapic::kovsImgBox* box(int slotNr) const;

    // The clear rule: a border on every box, then the back colour (signed
    // decimal text) on every box, then each box's path emptied and shown.
    void clear(const QString& backColourText) const;

    // The display rule for one slot; nothing is changed for an ignored slot
    // or a path that cannot name a file.
    SlotDisplay show(const PictureSlot& slot, SlotTrim trim) const;

    // Applies the slots in order. Stops at the first path that cannot name a
    // file and returns that slot's display (BadName); boxes not reached keep
    // what they show.
    std::optional<SlotDisplay> showAll(const QVector<PictureSlot>& rows, SlotTrim trim) const;

private:
    QString m_prefix;
    std::array<ostrapic::kovsImgBox*, kPictureSlotCount> m_boxes{};
};

} // namespace zerin
