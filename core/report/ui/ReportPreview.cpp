/*
 * Shows a Report page by page in a modal dialog and prints it. ReportPreview builds the toolbar
 * and keeps m_tools in the toolbar's order; updateTools switches tools on and off by those
 * positions. Every page or zoom change goes through goTo or setZoom, which hand the page and zoom
 * to ReportPageView and then call updateTools. ReportPageView paints the page through the shared
 * ReportRenderer in twips. m_history and m_historyPos record the pages visited, for back and
 * forward. printReport sets up a QPrinter to the report's sheet, and printPages paints every page
 * onto it in the same twips.
 */
#include "ReportPreview.h"

#include "PreviewIcons.h"
#include "Prompt.h"
#include "Twips.h"

#include <QAction>
#include <QComboBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace zerin::report {

namespace {

// The zoom steps of the zoom box; smaller and larger move between them.
constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0};

QString zoomText(double zoom)
{
    // For example, 0.75 gives "75%"; updateTools looks for this same text in the zoom box.
    return QString::number(qRound(zoom * 100)) + QLatin1Char('%');
}

QPageLayout sheetLayout(const Report& report)
{
    const QSize sheet = report.pageSize;
    // The sheet counts as landscape only when its width is strictly larger than its height.
    const bool landscape = sheet.width() > sheet.height();
    // The page size is always given short side first, and the orientation carries the turn. So
    // 16838 x 11906 twips becomes a portrait size of 11906 x 16838 twips in inches, laid out as
    // landscape.
    const QSizeF portraitInches(std::min(sheet.width(), sheet.height()) / double(kTwipsPerInch),
                                std::max(sheet.width(), sheet.height()) / double(kTwipsPerInch));
    return QPageLayout(QPageSize(portraitInches, QPageSize::Inch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

// Paints one page of the report as a white sheet at the preview's zoom.
class ReportPageView final : public QWidget
{
public:
    ReportPageView(const ReportRenderer& renderer, const Report& report, QWidget* parent)
        : QWidget(parent), m_renderer(renderer), m_report(report)
    {
    }

    void setPage(int page, double zoom)
    {
        m_page = page;
        m_zoom = zoom;
        // pageSize is in twips, so the widget grows and shrinks with the zoom, and the scroll area
        // scrolls over it.
        setFixedSize(QSizeF(m_report.pageSize * pixelsPerTwip()).toSize());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The sheet is filled white first; the renderer then draws only the page's content on it.
        painter.fillRect(rect(), Qt::white);
        // After this scaling one painter unit is one twip, the same unit printPages uses.
        painter.scale(pixelsPerTwip(), pixelsPerTwip());
        m_renderer.paintPage(painter, m_page);
    }

private:
    // Pixels per twip are the zoom times the widget's horizontal logical dpi, divided by
    // kTwipsPerInch.
    double pixelsPerTwip() const { return m_zoom * logicalDpiX() / double(kTwipsPerInch); }

    // Both references point into the owning ReportPreview, which creates this view as its child.
    const ReportRenderer& m_renderer;
    const Report& m_report;
    int m_page = 0;
    double m_zoom = 1.0;
};

ReportPreview::ReportPreview(const Report& report, QWidget* parent)
    : QDialog(parent), m_report(report), m_renderer(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.title);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setModal(true);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // The fourteen tools in their places; 1, 3, 7 and 11 are separators. A
    // tool that is switched off shows its picture greyed.
    const auto tool = [&](const char* name, const QString& text, const QString& tip,
                          const QIcon& icon) {
        // The action's position in m_tools must match the indices that updateTools uses.
        auto* action = toolBar->addAction(PreviewIcons::withGreyedDisabled(icon), text);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(tip);
        m_tools.append(action);
        return action;
    };
    const auto standard = [this](QStyle::StandardPixmap icon) {
        return style()->standardIcon(icon);
    };
    const auto separator = [&] {
        toolBar->addSeparator();
        // Separators take a null slot, so the tool indices count them too.
        m_tools.append(nullptr);
    };

    // The table of contents is switched off: these reports have none.
    QAction* contents = tool("toolInhaltsverzeichnis", {}, QStringLiteral("Inhaltsverzeichnis"),
                             standard(QStyle::SP_FileDialogListView));
    contents->setEnabled(false);
    separator();
    QAction* printTool = tool("toolDrucken", QStringLiteral("Drucken"), QStringLiteral("Drucken"),
                              PreviewIcons::print());
    separator();
    QAction* smaller = tool("toolKleiner", {}, QStringLiteral("Kleiner"), PreviewIcons::zoomOut());
    QAction* larger = tool("toolGroesser", {}, QStringLiteral("Größer"), PreviewIcons::zoomIn());

    m_zoomBox = new QComboBox(toolBar);
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    for (double step : kZoomSteps)
        m_zoomBox->addItem(zoomText(step), step);
    m_zoomBox->setToolTip(QStringLiteral("Zoom"));
    QAction* zoomTool = toolBar->addWidget(m_zoomBox);
    zoomTool->setObjectName(QStringLiteral("toolZoom"));
    zoomTool->setToolTip(QStringLiteral("Zoom"));
    m_tools.append(zoomTool);
    separator();
    QAction* previous = tool("toolVorherigeSeite", {}, QStringLiteral("Vorherige Seite"),
                             standard(QStyle::SP_ArrowLeft));
    QAction* next = tool("toolNaechsteSeite", {}, QStringLiteral("Nächste Seite"),
                         standard(QStyle::SP_ArrowRight));

    m_pageBox = new QSpinBox(toolBar);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    // The range is set before valueChanged is connected, so setting it up does not reach goTo.
    m_pageBox->setRange(1, pageCount());
    m_pageBox->setSuffix(QStringLiteral(" / %1").arg(pageCount()));
    m_pageBox->setToolTip(QStringLiteral("Seitenzahl"));
    QAction* pageTool = toolBar->addWidget(m_pageBox);
    pageTool->setObjectName(QStringLiteral("toolSeitenzahl"));
    pageTool->setToolTip(QStringLiteral("Seitenzahl"));
    m_tools.append(pageTool);
    separator();
    QAction* backTool = tool("toolZurueck", QStringLiteral("Zurück"), QStringLiteral("Zurück"),
                             standard(QStyle::SP_ArrowBack));
    QAction* forwardTool = tool("toolVorwaerts", QStringLiteral("Vorwärts"),
                                QStringLiteral("Vorwärts"), standard(QStyle::SP_ArrowForward));

    m_view = new ReportPageView(m_renderer, m_report, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pageArea"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_view);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_scroll, 1);

    connect(printTool, &QAction::triggered, this, &ReportPreview::print);
    // Searching from the end finds the largest step below the current zoom. From 1.0 this gives
    // 0.75, and from a zoom of 1.2 set directly it gives 1.0. The 1e-9 keeps a zoom equal to a
    // step from counting as below it.
    connect(smaller, &QAction::triggered, this, [this] {
        const auto it = std::find_if(std::rbegin(kZoomSteps), std::rend(kZoomSteps),
                                     [this](double z) { return z < m_zoom - 1e-9; });
        if (it != std::rend(kZoomSteps))
            setZoom(*it);
    });
    // The same search from the front gives the smallest step above the zoom: 1.2 gives 1.5.
    connect(larger, &QAction::triggered, this, [this] {
        const auto* it = std::find_if(std::begin(kZoomSteps), std::end(kZoomSteps),
                                      [this](double z) { return z > m_zoom + 1e-9; });
        if (it != std::end(kZoomSteps))
            setZoom(*it);
    });
    // activated fires only on a user's choice, so updateTools setting the index does not come back
    // here.
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });
    connect(previous, &QAction::triggered, this, [this] { goTo(m_page - 1, true); });
    connect(next, &QAction::triggered, this, [this] { goTo(m_page + 1, true); });
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int value) {
        // The page box is 1-based while m_page is 0-based.
        if (value - 1 != m_page)
            goTo(value - 1, true);
    });
    connect(backTool, &QAction::triggered, this, &ReportPreview::back);
    connect(forwardTool, &QAction::triggered, this, &ReportPreview::forward);

    // The history starts with the first page, so back has a place to return to.
    m_history = {0};
    m_historyPos = 0;
    m_view->setPage(m_page, m_zoom);
    updateTools();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::placeOver(const QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    const QRect outer = mainWindow->frameGeometry();
    // twips converts with mainWindow's resolution, not the preview's.
    move(outer.left() + twips(mainWindow, 100), outer.top() + twips(mainWindow, 300));
    // The size is kept at least 1 pixel even when the main window is smaller than the margins.
    resize(std::max(1, outer.width() - twips(mainWindow, 200)),
           std::max(1, outer.height() - twips(mainWindow, 500)));
}

void ReportPreview::showPage(int index)
{
    goTo(index, true);
}

void ReportPreview::setZoom(double zoom)
{
    // Zero or a negative zoom is ignored, since it would give the view no size.
    if (zoom <= 0)
        return;
    m_zoom = zoom;
    m_view->setPage(m_page, m_zoom);
    updateTools();
}

void ReportPreview::goTo(int index, bool remember)
{
    // An index out of range goes to the first or last page. Staying on the same page changes
    // neither the history nor the tools.
    index = std::clamp(index, 0, pageCount() - 1);
    if (index == m_page)
        return;
    m_page = index;
    if (remember) {
        // A new visit drops the pages one could have gone forward to.
        m_history.resize(m_historyPos + 1);
        m_history.append(m_page);
        m_historyPos = m_history.size() - 1;
    }
    m_view->setPage(m_page, m_zoom);
    updateTools();
}

void ReportPreview::back()
{
    if (m_historyPos == 0)
        return;
    --m_historyPos;
    // remember is false, so the step through the history does not add to it.
    goTo(m_history.at(m_historyPos), false);
    // This refreshes back and forward for the new m_historyPos even where goTo returned early.
    updateTools();
}

void ReportPreview::forward()
{
    if (m_historyPos + 1 >= m_history.size())
        return;
    ++m_historyPos;
    goTo(m_history.at(m_historyPos), false);
    updateTools();
}

void ReportPreview::print()
{
    printReport(m_report, true, this);
}

void ReportPreview::updateTools()
{
    // The tool indices follow the constructor's order: 8 and 9 are previous and next page, and 12
    // and 13 are back and forward.
    m_tools.at(8)->setEnabled(m_page > 0);
    m_tools.at(9)->setEnabled(m_page < pageCount() - 1);
    m_tools.at(12)->setEnabled(m_historyPos > 0);
    m_tools.at(13)->setEnabled(m_historyPos + 1 < m_history.size());
    const auto* first = std::begin(kZoomSteps);
    const auto* last = std::end(kZoomSteps) - 1;
    // 4 and 5 are smaller and larger; each goes off at the end of kZoomSteps it would move past.
    m_tools.at(4)->setEnabled(m_zoom > *first + 1e-9);
    m_tools.at(5)->setEnabled(m_zoom < *last - 1e-9);
    {
        // The blocker keeps setValue from running the valueChanged handler.
        const QSignalBlocker block(m_pageBox);
        m_pageBox->setValue(m_page + 1);
    }
    // A zoom that is not a step, such as "120%", finds no item, and the box keeps its last choice.
    const int zoomIndex = m_zoomBox->findText(zoomText(m_zoom));
    if (zoomIndex >= 0)
        m_zoomBox->setCurrentIndex(zoomIndex);
}

void previewReport(const Report& report, QWidget* mainWindow)
{
    // The preview lives on the stack, and exec blocks until it closes, so report only needs to
    // outlive this call.
    ReportPreview preview(report, mainWindow);
    preview.placeOver(mainWindow);
    preview.exec();
}

bool printReport(const Report& report, bool showDialog, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.title);
    // With full page on, the origin is the sheet's corner and not that of the printable area,
    // matching the renderer's whole-sheet twips.
    printer.setFullPage(true);
    printer.setPageLayout(sheetLayout(report));
    // Without an installed printer "at once" would fail unseen; the dialog
    // offers printing to a file instead.
    if (showDialog || QPrinterInfo::availablePrinters().isEmpty()) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    return printPages(report, printer);
}

bool printPages(const Report& report, QPrinter& printer)
{
    const ReportRenderer renderer(report);
    QPainter painter;
    // A printer that cannot be opened is reported to the user, and nothing is printed.
    if (!painter.begin(&printer)) {
        MsgBox(QStringLiteral("Der Drucker kann nicht benutzt werden."));
        return false;
    }
    // The painter works in twips of the whole sheet, as the renderer expects.
    const double scale = printer.resolution() / double(kTwipsPerInch);
    painter.scale(scale, scale);
    for (int i = 0; i < renderer.pageCount(); ++i) {
        // The printer starts on its first page, so only the later pages need newPage.
        if (i > 0)
            printer.newPage();
        renderer.paintPage(painter, i);
    }
    // The result is whether ending the painter succeeded.
    return painter.end();
}

} // namespace zerin::report
