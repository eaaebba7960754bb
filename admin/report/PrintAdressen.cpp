/*
 * Asks whether all addresses or only the current one should go out, then builds the matching query
 * on tblKundeZerin sorted by surname and first name. It turns the rows into the address report and
 * prints or previews it over the main window. Query failures show their own box, and exceptions go
 * to showError.
 */
#include "PrintAdressen.h"

#include "AdressenReport.h"
#include "Clock.h"
#include "ClockText.h"
#include "Database.h"
#include "DateiListeReport.h"
#include "Prompt.h"
#include "ReportPreview.h"
#include "UserLocale.h"
#include "WindowInterfaces.h"

namespace zerin::admin {

void PrintAdressen(qint32 idKunde, int mode, bool showPrintDialog)
{
    // Any mode other than 1 takes the preview wording here and the preview path below.
    const QString question =
        mode == 1 ? QStringLiteral(
                        "Möchten Sie alle Adressen drucken? Wenn Sie 'Nein' wählen, wird nur die "
                        "aktuelle Adresse gedruckt.")
                  : QStringLiteral(
                        "Möchten Sie alle Adressen anzeigen? Wenn Sie 'Nein' wählen, wird nur die "
                        "aktuelle Adresse angezeigt.");
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer == MsgResult::Cancel)
        return;
    QString sql = QStringLiteral("SELECT  * from tblKundeZerin ");
    if (answer == MsgResult::No) {
        // Zero means no address is loaded, so "only the current one" has nothing to select.
        if (idKunde == 0) {
            MsgBox(QStringLiteral("Sie haben keine Adresse ausgewählt!"));
            return;
        }
        sql += QStringLiteral(" WHERE idKunde = ") + QString::number(idKunde);
    }
    sql += QStringLiteral(" ORDER BY dtZuname, dtVorname");
    try {
        RecordsetPtr rs = OpenRecordset(sql);
        // Null means either no rows or a failed query whose box OpenRecordset has already shown;
        // in both cases nothing is printed.
        if (!rs)
            return;
        const report::Report r =
            rptAdresse(report::reportData(*rs), generalDateText(clock().now(), userLocale()));
        QWidget* main = gfrmMain ? gfrmMain->widget() : nullptr;
        if (mode == 1)
            report::printReport(r, showPrintDialog, main);
        else
            report::previewReport(r, main);
    } catch (const std::exception& e) {
        showError(e);
    }
}

} // namespace zerin::admin
