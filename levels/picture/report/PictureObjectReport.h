#pragma once

#include "Report.h"

#include <QString>
#include <optional>

class QWidget;

namespace zerin {

// The design of the picture-object report: the object's name and the print
// date in the report header, its twelve slots as two rows of six frames in the
// detail (Image1 .. Image12, slot n in Image n), on a landscape sheet.
report::Report rptZerinBE3();

// The report of picture object `bildNr`, filled as the launcher fills it: the
// heading takes the object's name, the date label `printDate` (also for an
// object without slots), a picture slot its picture fitted into its frame, a
// colour slot its colour over the whole frame. A picture that is missing or
// cannot be read leaves its frame empty, silently. A failed query has shown its
// error and gives no report, so nothing is printed half.
std::optional<report::Report> PictureObjectReport(qint32 bildNr, const QString& printDate);

// The print date as the report writes it, "dd.MM.yyyy hh:mm:ss".
QString pictureReportDate();

// Prints (mode 1, at once unless `blnShowDialog`) or previews (any other mode)
// the picture object selected in `frm`'s object list; nothing without a
// selection. The preview, captioned "Zerin", stands over the main window.
void PrintBild(QWidget* frm, int intMode, bool blnShowDialog);

} // namespace zerin
