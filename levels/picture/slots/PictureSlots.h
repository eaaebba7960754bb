#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace zerin {

// One stored slot of a picture object (a row of BildBegriff). A Null sort or
// type reads as 0, a Null value as the empty text.
struct PictureSlot
{
    qint32 slotNr = 0;   // `sort`: the box it belongs in, 1 to 12
    qint32 slotType = 0; // `Bildtyp`: 1 picture file, 2 colour
    QString value;       // the path, or the colour as decimal text
};

inline constexpr int kPictureSlotCount = 12;
inline constexpr qint32 kSlotTypePicture = 1;
inline constexpr qint32 kSlotTypeColour = 2;

// The colour a picture slot shows when its file is not there: the system
// colour 3-D dark shadow (0x80000015) as signed decimal text.
inline constexpr const char* kMissingPictureColour = "-2147483627";
// The light grey back colour of the BE 3 window, as the clear rule paints it.
inline constexpr const char* kBalance3BackColour = "12632256";

// The message of the slot view and the editor when a stored path cannot name a
// file at all; the trimmed value follows.
inline constexpr const char* kBadPathMessage = "Pfad oder Datei nicht gefunden: ";
// The description of the same failure where a routine shows descriptions.
inline constexpr const char* kBadFileNameDescription = "Dateiname oder -nummer falsch";

// What the existence test says about a stored path.
enum class PictureFileCheck
{
    Found,    // a regular file that is not hidden
    NotFound, // nothing, a folder, or a hidden file (also the empty text)
    BadName,  // the text cannot name a file: a NUL, or a part over 255 bytes
};

// The existence test of a picture slot. The path is taken literally: '*' and
// '?' are no wildcards here, so a path matches only the file of that name.
PictureFileCheck checkPictureFile(const QString& path);

// How one slot is shown in its box (the display rule), without the box.
struct SlotDisplay
{
    enum class Action
    {
        Ignore,  // a slot number outside 1 to 12, or an unknown type
        Picture, // PicturePath = text, then Show_Image
        Shadow,  // BackGroundColor = the dark shadow, then Show_Image
        Colour,  // BackGroundColor = text; no Show_Image
        BadName, // the path cannot name a file: the load stops here
    };
    Action action = Action::Ignore;
    QString text; // the path, the colour text, or the offending value
};

// Whether picture values lose their blanks at both ends before the test: the
// slot view and the editor trim, the balancing field takes them as stored.
enum class SlotTrim
{
    Trimmed,
    AsStored
};

SlotDisplay slotDisplayFor(const PictureSlot& slot, SlotTrim trim);

// The outcome of reading a picture object's slots.
struct PictureSlotRead
{
    QVector<PictureSlot> rows; // in key order (the order they were stored)
    // A failed query has shown its own message already; the text is what the
    // reading routine then reports as its own failure.
    std::optional<QString> failure;
};

// Reads the slots of one picture object. No widgets: windows apply the rows
// through PictureSlotRow.
class PictureSlotReader final
{
public:
    // The query of one object's slots.
    static QString query(qint32 bildNr);
    static PictureSlotRead read(qint32 bildNr);
};

} // namespace zerin
