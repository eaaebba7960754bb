/*
 * Builds the picture-object report and fills it from the database. rptZerinBE3 lays out a fixed
 * design, and PictureObjectReport copies it, reads the Bild row for the heading, then reads the
 * Bildbegriff rows ordered by sort and puts each slot's picture or colour into the image control
 * named after its slot number. PrintBild takes the object number from the leading digits of the
 * selected list key, fills the report with the current time and hands it to printing or to the
 * preview. A failed query gives no report, and PrintBild then does nothing.
 */
#include "PictureObjectReport.h"

#include "Clock.h"
#include "ColorCode.h"
#include "Database.h"
#include "PictureSlots.h"
#include "ReportPreview.h"
#include "TextUtil.h"
#include "WindowInterfaces.h"

#include <QImageReader>
#include <QPalette>

namespace zerin {

using report::ControlKind;
using report::Report;
using report::ReportControl;

namespace {

// Slot numbers map to control names without padding: slot 3 gives "Image3" and slot 12 gives
// "Image12", the same names the detail loop in rptZerinBE3 creates.
QString imageName(int slotNr)
{
    return QStringLiteral("Image") + QString::number(slotNr);
}

// The leading number of a list key: "12K" gives 12.
qint32 leadingNumber(const QString& key)
{
    // Counting stops at the first non-digit. A key with no leading digit gives left(0), the empty
    // text, which toInt turns into 0.
    qsizetype end = 0;
    while (end < key.size() && key.at(end).isDigit())
        ++end;
    return key.left(end).toInt();
}

} // namespace

Report rptZerinBE3()
{
    Report r;
    r.title = QStringLiteral("Zerin");
    r.setLandscape(true);

    r.reportHeader.name = QStringLiteral("ReportHeader");
    r.reportHeader.height = 600;
    ReportControl datum;
    datum.name = QStringLiteral("lblDatum");
    datum.rect = {12472, 0, 1701, 425};
    datum.text = QStringLiteral("Datum");
    datum.font = {QStringLiteral("Arial"), 10, false};
    // The print date and time take two lines of the narrow label: the date
    // above the time.
    datum.canGrow = true;
    r.reportHeader.add(datum);
    ReportControl heading;
    heading.name = QStringLiteral("txtUeberschrift");
    heading.kind = ControlKind::Field;
    heading.rect = {0, 0, 6945, 567};
    heading.text = QStringLiteral("Überschrift");
    heading.font = {QStringLiteral("Arial"), 12, true};
    // The object's name is printed whole, however long.
    heading.canGrow = true;
    r.reportHeader.add(heading);

    r.detail.name = QStringLiteral("Detail");
    r.detail.height = 6300;
    // The left edges of the six columns. The first column's frame is 2126 by 2551, and the other
    // columns' frames are 2130 by 2550.
    const int lefts[] = {0, 2409, 4819, 7228, 9638, 12047};
    for (int slotNr = 1; slotNr <= kPictureSlotCount; ++slotNr) {
        // The columns repeat every six slots, and the row is chosen by the slot number. Slot 8
        // gives column (8-1)%6 = 1, so left 2409, and since 8 > 6 its top is 3260.
        const int column = (slotNr - 1) % 6;
        ReportControl image;
        image.name = imageName(slotNr);
        image.kind = ControlKind::Image;
        const int top = slotNr <= 6 ? 567 : 3260;
        image.rect =
            column == 0 ? QRect(0, top, 2126, 2551) : QRect(lefts[column], top, 2130, 2550);
        r.detail.add(image);
    }
    return r;
}

std::optional<Report> PictureObjectReport(qint32 bildNr, const QString& printDate)
{
    Report r = rptZerinBE3();
    RecordsetPtr rs;
    const QueryStatus bild =
        OpenRecordset(rs, QStringLiteral("SELECT  * from Bild") + QStringLiteral(" Where BildNr=") +
                              QString::number(bildNr));
    if (bild == QueryStatus::Failed)
        return std::nullopt;
    // In this case the date label still reads "Datum", because printDate is only set once the
    // object's row has been found.
    if (bild == QueryStatus::NoRows)
        return r; // the object is gone: the design heading and no slots
    // The one row the detail is printed for.
    r.data.columns = {QStringLiteral("BildNr")};
    r.data.rows = {{QString::number(bildNr)}};
    // The heading and the date are set while rs still holds the Bild row, before rs is reused for
    // the slot query.
    r.control(QStringLiteral("txtUeberschrift"))->text = textOf(rs->value(QStringLiteral("Bild")));
    r.control(QStringLiteral("lblDatum"))->text = printDate;

    const QueryStatus slotRows = OpenRecordset(
        rs, QStringLiteral("SELECT * from Bildbegriff") + QStringLiteral(" Where BildNr=") +
                QString::number(bildNr) + QStringLiteral(" ORDER BY sort"));
    if (slotRows == QueryStatus::Failed)
        return std::nullopt;
    // An object without slots keeps its heading and date, and all twelve frames stay empty.
    if (slotRows == QueryStatus::NoRows)
        return r;
    // Built once for the loop and passed to every colour conversion.
    const QPalette palette;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QVariant sort = rs->value(QStringLiteral("sort"));
        // A Null sort reads as slot 0. That slot, like any number outside 1 to 12, is skipped, so
        // r.control below always finds one of the twelve frames.
        const qint64 slotNr = isDbNull(sort) ? 0 : qint64(vbVal(sort.toString()));
        if (slotNr < 1 || slotNr > kPictureSlotCount)
            continue;
        ReportControl* image = r.control(imageName(int(slotNr)));
        const QString value = textOf(rs->value(QStringLiteral("BildBegriff")));
        // A type that is neither picture nor colour leaves the frame as designed.
        const qint64 type = qint64(vbVal(textOf(rs->value(QStringLiteral("Bildtyp")))));
        if (type == kSlotTypePicture) {
            // A missing or unreadable file leaves the frame empty.
            QImageReader reader(value);
            image->picture = reader.read();
        } else if (type == kSlotTypeColour) {
            const std::optional<qint32> code = ostrapic::colorCodeFromText(value);
            // Text that gives no colour code skips the slot. A code that colorFromCode cannot turn
            // into a colour leaves backColor unchanged.
            if (!code)
                continue;
            if (const std::optional<QColor> colour = ostrapic::colorFromCode(*code, palette))
                image->backColor = *colour;
        }
    }
    return r;
}

QString pictureReportDate()
{
    // hh is the hour from 00 to 23, since the format has no AM/PM part.
    return clock().now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

void PrintBild(QWidget* frm, int intMode, bool blnShowDialog)
{
    // Only a window that implements ILevelWindow has an object list. Any other widget, or a null
    // frm, makes dynamic_cast give null and the call returns silently.
    const auto* level = dynamic_cast<const ILevelWindow*>(frm);
    if (!level)
        return;
    const std::optional<ListItemRef> selected = level->selectedDatei();
    if (!selected)
        return;
    const std::optional<Report> r =
        PictureObjectReport(leadingNumber(selected->key), pictureReportDate());
    if (!r)
        return;
    // Without a main window, the report is printed or previewed with no parent widget.
    QWidget* mainWindow = gfrmMain ? gfrmMain->widget() : nullptr;
    if (intMode == 1)
        report::printReport(*r, blnShowDialog, mainWindow);
    else
        report::previewReport(*r, mainWindow);
}

} // namespace zerin
