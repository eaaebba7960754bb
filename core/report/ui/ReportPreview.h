#pragma once

#include "ReportRenderer.h"

#include <QDialog>
#include <QList>

class QAction;
class QComboBox;
class QScrollArea;
class QSpinBox;

class QPrinter;

namespace zerin::report {

class ReportPageView;

// The modal preview of a report: one page at a time under a toolbar of
// fourteen tools, paging, zoom, a page history and printing. The report must
// outlive the window.
class ReportPreview final : public QDialog
{
    Q_OBJECT

public:
    explicit ReportPreview(const Report& report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // Places the window over `mainWindow`: its left + 100, top + 300,
    // width - 200, height - 500 twips.
    void placeOver(const QWidget* mainWindow);

    const Report& report() const { return m_report; }
    int currentPage() const { return m_page; } // 0-based
    int pageCount() const { return m_renderer.pageCount(); }
    double zoom() const { return m_zoom; } // 1.0: the sheet at its real size

    void showPage(int index);
    void setZoom(double zoom);

    // The tools by their place 0 to 13; separators are null.
    const QList<QAction*>& tools() const { return m_tools; }

private:
    void goTo(int index, bool remember);
    void back();
    void forward();
    void print();
    void updateTools();

    const Report& m_report;
    ReportRenderer m_renderer;
    int m_page = 0;
    double m_zoom = 1.0;
    QList<int> m_history; // pages visited, for back and forward
    qsizetype m_historyPos = 0;
    QList<QAction*> m_tools;
    QComboBox* m_zoomBox = nullptr;
    QSpinBox* m_pageBox = nullptr;
    QScrollArea* m_scroll = nullptr;
    ReportPageView* m_view = nullptr;
};

// Shows the report's preview modally over `mainWindow` and waits until the
// user closes it.
void previewReport(const Report& report, QWidget* mainWindow);

// Prints every page of the report. With `showDialog` the print dialog comes
// first; without it the report goes at once to the default printer, or, where
// no printer is installed, the dialog is shown after all (it can print to a
// PDF file). False when the user cancelled or printing failed.
bool printReport(const Report& report, bool showDialog, QWidget* parent);
// Prints every page on a printer that is set up already (the sheet as the
// report's, full page).
bool printPages(const Report& report, QPrinter& printer);

} // namespace zerin::report
