#include "LevelWindow.h"

#include "AddressCombo.h"
#include "AddressTabs.h"
#include "AnalysisPanel.h"
#include "AnimationControl.h"
#include "CenterForm.h"
#include "DesignFit.h"
#include "FileListStore.h"
#include "Globals.h"
#include "LevelRuleText.h"
#include "LevelWindowBroadcast.h"
#include "ListRefill.h"
#include "Prompt.h"
#include "Registry.h"
#include "ReportLaunchers.h"
#include "RuleText.h"
#include "RunService.h"
#include "RunPanel.h"
#include "SplitterLayout.h"
#include "TextUtil.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "VbColor.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QStackedLayout>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>
#include <functional>

namespace zerin {

namespace {

const QString kRegApp = QStringLiteral("ZERIN");
const QString kRegSection = QStringLiteral("Settings");
constexpr int kKeyRole = Qt::UserRole;

// File-list entries sort by their text in German order, letter case aside, as
// the database orders them.
class FileItem final : public QTreeWidgetItem
{
public:
    FileItem() : QTreeWidgetItem(UserType) {}
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return compareGermanText(text(column), other.text(column)) < 0;
    }
};

} // namespace

LevelWindow::LevelWindow(LevelWindowConfig config, QWidget* parent)
    : QWidget(parent), m_config(std::move(config))
{
    if (m_config.listQuery.isEmpty())
        m_config.listQuery = FileListStore::sharedListQuery();
    setObjectName(QStringLiteral("frmBalance%1").arg(m_config.level));
    registerWindow(this, objectName());
    setWindowTitle(levelText());
    greyPanel(this);

    m_run.setCountsCycles(m_config.hasRunModes);
    m_run.setTermSource([this] {
        FieldDisplayRun::Terms terms;
        if (QTreeWidgetItem* item = selectedItem(m_lvwDateiBegriffe))
            terms.selected = item->text(0);
        const int n = m_lvwDateiBegriffe->topLevelItemCount();
        terms.all.reserve(n);
        for (int i = 0; i < n; ++i)
            terms.all << m_lvwDateiBegriffe->topLevelItem(i)->text(0);
        return terms;
    });
    m_run.setColorSource([this] { return m_termColors; });

    buildToolbar();
    buildLayout();
    connect(&m_run, &FieldDisplayRun::changed, this, &LevelWindow::syncRun);
}

LevelWindow::~LevelWindow()
{
    m_run.displayTimer().setInterval(0);
    m_run.secondsTimer().setInterval(0);
}

QString LevelWindow::levelText() const
{
    return QStringLiteral("BE %1").arg(m_config.level);
}

QString LevelWindow::layoutValueName() const
{
    return QStringLiteral("BE%1: ActSizer").arg(m_config.level);
}

// ---- Building --------------------------------------------------------------

void LevelWindow::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(20, 20));
    QStyle* s = style();
    struct Button
    {
        const char* key;
        QString tooltip;
        QStyle::StandardPixmap icon;
        bool separatorBefore;
    };
    const Button buttons[] = {
        {"new", QStringLiteral("Neue Datei"), QStyle::SP_FileIcon, false},
        {"edit", QStringLiteral("Datei bearbeiten"), QStyle::SP_FileDialogDetailedView, false},
        {"rename", QStringLiteral("Datei umbenennen"), QStyle::SP_FileLinkIcon, false},
        {"delete", QStringLiteral("Datei löschen"), QStyle::SP_TrashIcon, false},
        {"timer", QStringLiteral("Timer BE %1").arg(m_config.level), QStyle::SP_BrowserReload,
         true},
        {"preview", QStringLiteral("Seitenansicht Datei-Objekte"),
         QStyle::SP_FileDialogContentsView, true},
        {"print", QStringLiteral("Druck Datei-Objekte"), QStyle::SP_DialogSaveButton, false},
        {"previewdateiliste", QStringLiteral("Seitenansicht Dateien"),
         QStyle::SP_FileDialogListView, false},
        {"printdateiliste", QStringLiteral("Druck Dateien"), QStyle::SP_DriveFDIcon, false},
        {"close", QStringLiteral("Schließen"), QStyle::SP_DialogCloseButton, true},
    };
    for (const Button& b : buttons) {
        if (b.separatorBefore)
            m_toolbar->addSeparator();
        addToolbarKey(m_toolbar, QString::fromLatin1(b.key), s->standardIcon(b.icon), b.tooltip,
                      b.tooltip, [this](const QString& key) { toolbarButtonClick(key); });
    }
}

QTreeWidget* LevelWindow::makeList(const QString& name, const QString& header, int widthTwips)
{
    auto* list = new QTreeWidget(this);
    list->setObjectName(name);
    list->setColumnCount(1);
    list->setHeaderLabels({header});
    setColumnTwips(list, 0, widthTwips);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true); // the whole row shows the selection
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
    return list;
}

void LevelWindow::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(m_toolbar);

    m_sizer = new QSplitter(Qt::Horizontal, this);
    m_sizer->setObjectName(QStringLiteral("ActSizer"));
    m_sizer->setChildrenCollapsible(false);
    root->addWidget(m_sizer, 1);

    // Left column: file list, address combo, analysis list.
    m_leftColumn = new QSplitter(Qt::Vertical, m_sizer);
    m_leftColumn->setObjectName(QStringLiteral("ActSizerLeft"));
    m_leftColumn->setChildrenCollapsible(false);
    m_lvwDatei = makeList(QStringLiteral("lvwDatei"), QStringLiteral("Dateien"), 2590);
    m_leftColumn->addWidget(m_lvwDatei);

    auto* lower = new QWidget(m_leftColumn);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 4, 0, 0);
    lowerLayout->setSpacing(4);
    if (m_config.hasPatient) {
        auto* picture3 = new QWidget(lower);
        picture3->setObjectName(QStringLiteral("Picture3"));
        auto* row = new QHBoxLayout(picture3);
        row->setContentsMargins(2, 0, 2, 0);
        auto* label1 = new QLabel(QStringLiteral("Adresse"), picture3);
        label1->setObjectName(QStringLiteral("Label1"));
        m_patient = new AddressCombo(picture3);
        row->addWidget(label1);
        row->addWidget(m_patient, 1);
        lowerLayout->addWidget(picture3);
    }
    if (m_config.hasAnalysis) {
        m_analysis = new AnalysisPanel(this, m_config.analysisOptions, lower);
        m_analysis->setAddressCombo(m_patient);
        lowerLayout->addWidget(m_analysis, 1);
    } else {
        lowerLayout->addStretch(1);
    }
    m_leftColumn->addWidget(lower);
    m_leftColumn->setStretchFactor(0, 3);
    m_leftColumn->setStretchFactor(1, 2);

    // Right column: term list; run panel and balancing field; address tab.
    m_rightColumn = new QSplitter(Qt::Vertical, m_sizer);
    m_rightColumn->setObjectName(QStringLiteral("ActSizerRight"));
    m_rightColumn->setChildrenCollapsible(false);
    m_lvwDateiBegriffe =
        makeList(QStringLiteral("lvwDateiBegriffe"), QStringLiteral("Datei-Objekte"), 10000);
    m_lvwDateiBegriffe->setAutoFillBackground(true);
    m_rightColumn->addWidget(m_lvwDateiBegriffe);

    if (m_config.fieldDisplay) {
        buildFieldDisplay();
    } else {
        // A level with a run display of its own (BE 1's ticker) puts it here.
        m_runSlot = new QWidget(m_rightColumn);
        m_runSlot->setObjectName(QStringLiteral("RunSlot"));
        auto* slotLayout = new QVBoxLayout(m_runSlot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        m_rightColumn->addWidget(m_runSlot);
    }

    m_tabs = new AddressTabs(this, m_config.addressOptions, m_rightColumn);
    m_rightColumn->addWidget(m_tabs);
    m_rightColumn->setStretchFactor(0, 2);
    m_rightColumn->setStretchFactor(1, 3);
    m_rightColumn->setStretchFactor(2, 2);

    m_sizer->addWidget(m_leftColumn);
    m_sizer->addWidget(m_rightColumn);
    m_sizer->setStretchFactor(0, 1);
    m_sizer->setStretchFactor(1, 3);

    // The list events.
    connect(m_lvwDatei, &QTreeWidget::itemClicked, this, [this] { BalancelvwDateiClick(); });
    connect(m_lvwDatei->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { sortFileList(section + 1); });
    m_lvwDatei->installEventFilter(this);
    m_lvwDatei->viewport()->installEventFilter(this);
    connect(m_lvwDateiBegriffe, &QTreeWidget::itemClicked, this, [this] { termListClicked(); });
    connect(m_lvwDateiBegriffe, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_analysis)
            m_analysis->addCurrentTerm();
    });
    m_lvwDateiBegriffe->installEventFilter(this);
}

void LevelWindow::buildFieldDisplay()
{
    auto* middle = new QWidget(m_rightColumn);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(0);

    // Label9 lies beneath the run panel, covered by it.
    auto* runArea = new QWidget(middle);
    auto* runStack = new QStackedLayout(runArea);
    runStack->setStackingMode(QStackedLayout::StackAll);
    m_label9 = new QLabel(
        QStringLiteral("Der Balancierungspunkt ist identisch mit dem Balancierungsvorgang im "
                       "Balancierungs-Feld und balanciert an alle Adressen im Adressen-Feld"),
        runArea);
    m_label9->setObjectName(QStringLiteral("Label9"));
    m_label9->setWordWrap(true);
    {
        QPalette p = m_label9->palette();
        p.setColor(QPalette::WindowText, Qt::gray);
        m_label9->setPalette(p);
    }
    m_runPanel = new RunPanel(&m_run, this, m_config.hasRunModes, m_config.countedModes, runArea);
    greyPanel(m_runPanel);
    runStack->addWidget(m_label9);
    runStack->addWidget(m_runPanel);
    runStack->setCurrentWidget(m_runPanel);
    if (auto* animation = new AnimationControl(m_runPanel->animationSlot())) {
        animation->setObjectName(QStringLiteral("aniZerinClip"));
        m_runPanel->animationSlot()->layout()->addWidget(animation);
        m_animation = animation;
    }
    middleLayout->addWidget(runArea);

    auto* picture6 = new QWidget(middle);
    picture6->setObjectName(QStringLiteral("Picture6"));
    auto* picture6Layout = new QHBoxLayout(picture6);
    picture6Layout->setContentsMargins(2, 4, 2, 2);
    auto* caption = new QLabel(QStringLiteral("Balancierungs-Feld"), picture6);
    caption->setObjectName(QStringLiteral("labBalancierungsFeld"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    picture6Layout->addWidget(caption);
    middleLayout->addWidget(picture6);

    // txtRegel lies beneath the balancing field at its place and size.
    auto* fieldArea = new QWidget(middle);
    auto* fieldStack = new QStackedLayout(fieldArea);
    fieldStack->setStackingMode(QStackedLayout::StackAll);
    m_txtRegel = makeRuleText(
        fieldArea, fromCrLf(levelRuleText(m_config.level, m_config.extraRulePart)), Qt::gray);
    m_field = new QPlainTextEdit(fieldArea);
    m_field->setObjectName(QStringLiteral("BALANCIERUNGS_FELD"));
    m_field->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QFont f = m_field->font();
        f.setPointSizeF(f.pointSizeF() * 1.5);
        f.setBold(true);
        m_field->setFont(f);
    }
    fieldStack->addWidget(m_txtRegel);
    fieldStack->addWidget(m_field);
    fieldStack->setCurrentWidget(m_field);
    middleLayout->addWidget(fieldArea, 1);
    m_rightColumn->addWidget(middle);
}

// ---- Loading, activation, unloading -----------------------------------------

void LevelWindow::Form_Load()
{
    try {
        const QString layout = GetRegSetting(kRegApp, kRegSection, layoutValueName(), QString());
        if (!layout.isEmpty())
            restoreLayoutString(layout);
        if (m_field)
            m_field->setReadOnly(true);
        glngActDatei = 0;
        glngActLine = 0;
        setGeometry(defaultPlace());
        m_run.chooseOption(RunMode::EndlosZeile);
        init_Datei_BE(QString());
        m_tabs->resetTextAddresses();
        if (m_animation)
            m_animation->open(gstrAppPath + m_config.clipName);
        BalancelvwDateiClick();
        init_Patient();
    } catch (const std::exception& e) {
        showError(e);
    }
}

QRect LevelWindow::defaultPlace() const
{
    return centredOnScreen(
        this,
        QSize(twips(this, m_config.restoredWidthTwips), twips(this, m_config.restoredHeightTwips)),
        m_config.restoredTopOffsetTwips);
}

std::optional<QRect> LevelWindow::openingPlace(const QSize& /*frameSize*/) const
{
    return defaultPlace();
}

void LevelWindow::Form_Activate()
{
    if (gfrmMain)
        gfrmMain->UpdateMenuState(this);
}

void LevelWindow::Form_Deactivate()
{
    try {
        if (Startflag() == 0)
            resetWhenIdle();
    } catch (const std::exception& e) {
        showError(e);
    }
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
}

void LevelWindow::resetWhenIdle()
{
    if (m_analysis)
        m_analysis->clear();
    if (m_lvwDatei->topLevelItemCount() > 0) {
        m_lvwDatei->setCurrentItem(m_lvwDatei->topLevelItem(0));
        BalancelvwDateiClick();
    }
}

void LevelWindow::Form_Unload()
{
    SaveRegSetting(kRegApp, kRegSection, layoutValueName(), layoutString());
    if (gfrmMain)
        gfrmMain->UpdateMenuState(nullptr);
    setStartflag(0);
    RunService::instance().end(startflagRun());
    // A closed window ticks no more.
    m_run.displayTimer().setInterval(0);
    m_run.secondsTimer().setInterval(0);
    if (m_animation)
        m_animation->stop();
}

void LevelWindow::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        try {
            Form_Unload();
        } catch (const std::exception& e) {
            showError(e);
        }
    }
    event->accept();
}

QString LevelWindow::layoutString() const
{
    return splitterLayout({m_sizer, m_leftColumn, m_rightColumn});
}

bool LevelWindow::restoreLayoutString(const QString& text)
{
    return restoreSplitterLayout(text, {m_sizer, m_leftColumn, m_rightColumn});
}

// ---- Toolbar ---------------------------------------------------------------

void LevelWindow::toolbarButtonClick(const QString& key)
{
    try {
        if (key == QLatin1String("new")) {
            NewDatei();
        } else if (key == QLatin1String("edit")) {
            EditDatei();
        } else if (key == QLatin1String("rename")) {
            RenameDatei(this, m_config.level);
        } else if (key == QLatin1String("delete")) {
            DeleteDatei();
        } else if (key == QLatin1String("timer")) {
            OpenTimerWindow(m_config.level);
        } else if (key == QLatin1String("preview")) {
            report::PrintDatei(this, 0, false);
        } else if (key == QLatin1String("print")) {
            report::PrintDatei(this, 1, false);
        } else if (key == QLatin1String("previewdateiliste")) {
            report::PrintDateiListe(m_config.level, 0, false);
        } else if (key == QLatin1String("printdateiliste")) {
            report::PrintDateiListe(m_config.level, 1, false);
        } else if (key == QLatin1String("close")) {
            frameOf(this)->close();
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

// ---- Address panels and the term list's current entry ----------------------

int LevelWindow::textAddressCount() const
{
    return m_tabs->textAddressCount();
}

int LevelWindow::pictureAddressCount() const
{
    return m_tabs->pictureAddressCount();
}

void LevelWindow::clearTextAddresses()
{
    m_tabs->clearTextAddresses();
}

void LevelWindow::addTextAddress(const QString& text)
{
    m_tabs->addTextAddress(text);
}

void LevelWindow::init_Patient()
{
    try {
        if (m_patient)
            m_patient->init_Patient();
    } catch (const std::exception& e) {
        showError(e);
    }
}

std::optional<ListItemRef> LevelWindow::currentTerm() const
{
    QTreeWidgetItem* item = m_lvwDateiBegriffe->currentItem();
    if (!item)
        return std::nullopt;
    return ListItemRef{item->data(0, kKeyRole).toString(), item->text(0)};
}

// ---- File list and term list -------------------------------------------------

QTreeWidgetItem* LevelWindow::selectedItem(const QTreeWidget* list) const
{
    QTreeWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

std::optional<ListItemRef> LevelWindow::selectedDatei() const
{
    QTreeWidgetItem* item = selectedItem(m_lvwDatei);
    if (!item)
        return std::nullopt;
    return ListItemRef{FileListStore::keyOf(item->data(0, kKeyRole).toInt()), item->text(0)};
}

qint32 LevelWindow::selectedDateiNr() const
{
    const auto selected = selectedDatei();
    return selected ? FileListStore::numberOfKey(selected->key) : 0;
}

void LevelWindow::init_Datei_BE(const QString& strWaehleDatei)
{
    ListRefill refill(m_lvwDatei);
    try {
        const QVector<DateiRow> rows = FileListStore::loadList(m_config.listQuery);
        fillFileList(rows, strWaehleDatei);
    } catch (const std::exception& e) {
        showError(e);
    }
}

void LevelWindow::fillFileList(const QVector<DateiRow>& rows, const QString& strWaehleDatei)
{
    int rememberedPosition = 0;
    qint32 rememberedNumber = 0; // 0: no key remembered (counter keys start at 1)
    if (QTreeWidgetItem* item = selectedItem(m_lvwDatei)) {
        rememberedPosition = m_lvwDatei->indexOfTopLevelItem(item) + 1;
        rememberedNumber = item->data(0, kKeyRole).toInt();
    }
    // A refill mostly finds the entries of the last fill: they take the new
    // rows' texts and keys instead of being deleted and made anew, and only the
    // surplus goes or the missing ones come, all in one go.
    m_lvwDatei->clearSelection();
    m_lvwDatei->setCurrentItem(nullptr);
    const int reused = std::min(m_lvwDatei->topLevelItemCount(), int(rows.size()));
    while (m_lvwDatei->topLevelItemCount() > reused)
        delete m_lvwDatei->takeTopLevelItem(m_lvwDatei->topLevelItemCount() - 1);
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    QList<QTreeWidgetItem*> added;
    QTreeWidgetItem* byName = nullptr;
    QTreeWidgetItem* byKey = nullptr;
    for (int i = 0; i < rows.size(); ++i) {
        const DateiRow& row = rows.at(i);
        QTreeWidgetItem* item = i < reused ? m_lvwDatei->topLevelItem(i) : nullptr;
        if (!item) {
            item = new FileItem;
            added.append(item);
            item->setText(0, row.name);
            // The number stands for the key "12K"; the key text is made when read.
            item->setData(0, kKeyRole, row.dateiNr);
        } else {
            // An entry that already shows the row is left alone: setting the
            // same values again changes nothing but costs the list its
            // bookkeeping for every entry.
            if (item->text(0) != row.name)
                item->setText(0, row.name);
            if (item->data(0, kKeyRole) != QVariant(row.dateiNr))
                item->setData(0, kKeyRole, row.dateiNr);
        }
        items.append(item);
        if (!byName && !strWaehleDatei.isEmpty() && row.name == strWaehleDatei)
            byName = item;
        if (!byKey && rememberedNumber != 0 && row.dateiNr == rememberedNumber)
            byKey = item;
    }
    m_lvwDatei->addTopLevelItems(added);
    if (m_sortedByUser) {
        m_lvwDatei->sortItems(m_sortKey, m_sortOrder);
        // The first by name is the first in the list's order.
        byName = nullptr;
        for (int i = 0; i < items.size() && !byName && !strWaehleDatei.isEmpty(); ++i) {
            if (m_lvwDatei->topLevelItem(i)->text(0) == strWaehleDatei)
                byName = m_lvwDatei->topLevelItem(i);
        }
    }

    // The shown object may stand elsewhere now, or be gone.
    followShownObject();
    const int count = int(items.size());
    if (count == 0)
        return;
    QTreeWidgetItem* chosen = nullptr;
    if (!strWaehleDatei.isEmpty())
        chosen = byName;
    else if (byKey)
        chosen = byKey;
    else
        chosen = m_lvwDatei->topLevelItem(
            rememberedPosition >= 1 && rememberedPosition <= count ? rememberedPosition - 1 : 0);
    if (chosen) {
        m_lvwDatei->setCurrentItem(chosen);
        m_lvwDatei->scrollToItem(chosen);
    }
}

void LevelWindow::followShownObject()
{
    // A position alone would go on naming the place after the list's entries
    // have moved: a click on the object now standing there, or the reset to the
    // first entry, would then keep the terms of another object on show.
    glngActDatei = 0;
    if (m_shownDateiNr == 0)
        return;
    for (int i = 0; i < m_lvwDatei->topLevelItemCount(); ++i) {
        if (m_lvwDatei->topLevelItem(i)->data(0, kKeyRole).toInt() == m_shownDateiNr) {
            glngActDatei = i + 1;
            return;
        }
    }
}

void LevelWindow::init_Dateibegriff(qint32 dateiNr)
{
    try {
        m_lvwDateiBegriffe->clear();
        m_shownDateiNr = dateiNr;
        followShownObject();
        if (const auto colors = FileListStore::loadColors(dateiNr)) {
            m_termColors.foreColor = colors->foreColor;
            m_termColors.backColor = colors->backColor;
            QPalette p = m_lvwDateiBegriffe->palette();
            p.setColor(QPalette::Text, vbColor(m_termColors.foreColor, palette()));
            p.setColor(QPalette::Base, vbColor(m_termColors.backColor, palette()));
            m_lvwDateiBegriffe->setPalette(p);
        }
        const QVector<TermRow> rows = FileListStore::loadTerms(dateiNr);
        QList<QTreeWidgetItem*> items;
        items.reserve(rows.size());
        for (const TermRow& row : rows) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, row.term);
            item->setData(0, kKeyRole, FileListStore::keyOf(row.dateibegriffNr));
            items.append(item);
        }
        m_lvwDateiBegriffe->addTopLevelItems(items);
        const int count = items.size();
        if (count > 0) {
            int index = 0;
            if (glngActLine >= 1 && glngActLine < count)
                index = glngActLine - 1;
            else if (glngActLine >= count)
                index = count - 1;
            m_lvwDateiBegriffe->setCurrentItem(m_lvwDateiBegriffe->topLevelItem(index));
        }
        QTreeWidgetItem* selected = selectedItem(m_lvwDatei);
        setWindowTitle(captionFor(selected ? std::optional<QString>(selected->text(0))
                                           : std::nullopt));
    } catch (const std::exception& e) {
        showError(e);
    }
}

QString LevelWindow::captionFor(const std::optional<QString>& selectedText) const
{
    return selectedText ? levelText() + QStringLiteral("   ") + *selectedText : levelText();
}

void LevelWindow::BalancelvwDateiClick()
{
    try {
        if (QTreeWidgetItem* item = selectedItem(m_lvwDatei)) {
            const int position = m_lvwDatei->indexOfTopLevelItem(item) + 1;
            if (position != glngActDatei) {
                glngActDatei = position;
                glngActLine = 0;
                setStartflag(0);
                init_Dateibegriff(item->data(0, kKeyRole).toInt());
            }
            m_run.chooseOption(RunMode::EndlosZeile);
        }
        init_send();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void LevelWindow::init_send()
{
    m_run.init_send();
}

void LevelWindow::termListClicked()
{
    if (QTreeWidgetItem* item = selectedItem(m_lvwDateiBegriffe))
        glngActLine = m_lvwDateiBegriffe->indexOfTopLevelItem(item) + 1;
    init_send();
}

void LevelWindow::lvwDateiDoubleClick()
{
    BalancelvwDateiClick();
    init_send();
    EditDatei();
}

bool LevelWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_lvwDatei && e->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
            DeleteDatei();
    } else if (watched == m_lvwDatei && e->type() == QEvent::KeyRelease) {
        // Choosing an entry with the keyboard is an item click too.
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            BalancelvwDateiClick();
            break;
        default:
            break;
        }
    } else if (watched == m_lvwDatei->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // Also on the empty part of the list: no selection opens a new object.
        QMetaObject::invokeMethod(this, &LevelWindow::lvwDateiDoubleClick, Qt::QueuedConnection);
    } else if (watched == m_lvwDateiBegriffe && e->type() == QEvent::KeyRelease) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_Down:
            termListClicked();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void LevelWindow::sortFileList(int column)
{
    try {
        const int key = column - 1;
        if (m_sortKey == key && m_sortOrder == Qt::AscendingOrder)
            m_sortOrder = Qt::DescendingOrder;
        else
            m_sortOrder = Qt::AscendingOrder;
        m_sortKey = key;
        m_sortedByUser = true;
        m_lvwDatei->sortItems(m_sortKey, m_sortOrder);
        followShownObject();
        m_lvwDatei->header()->setSortIndicatorShown(true);
        m_lvwDatei->header()->setSortIndicator(m_sortKey, m_sortOrder);
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

// ---- Editing and deleting ----------------------------------------------------

namespace {

// Creates the file-object editor through the registry, lets `setUp` give it
// its members and shows it modally; nothing when no editor is registered.
void showEditor(const std::function<void(IFileObjectEditor&, QWidget&)>& setUp)
{
    WindowRegistry& registry = WindowRegistry::instance();
    QPointer<QWidget> widget = registry.create(QStringLiteral("frmEdit"));
    if (widget && !registry.contains(widget))
        registerWindow(widget, QStringLiteral("frmEdit"));
    auto* editor = dynamic_cast<IFileObjectEditor*>(widget.data());
    if (editor) {
        setUp(*editor, *widget);
        editor->showModal();
    }
    delete widget.data();
}

} // namespace

void LevelWindow::EditDatei()
{
    try {
        const auto selected = selectedDatei();
        if (!selected) {
            NewDatei();
            return;
        }
        showEditor([&](IFileObjectEditor& editor, QWidget& widget) {
            editor.setCallingForm(this);
            editor.setDateiNr(FileListStore::numberOfKey(selected->key));
            widget.setWindowTitle(selected->text);
            editor.setNewFlag(false);
            editor.setBE(m_config.level);
            editor.FillDateibegriff();
        });
    } catch (const std::exception& e) {
        showError(e);
    }
}

void LevelWindow::NewDatei()
{
    try {
        showEditor([&](IFileObjectEditor& editor, QWidget& widget) {
            editor.setCallingForm(this);
            editor.setNewFlag(true);
            editor.setBE(m_config.level);
            widget.setWindowTitle(QStringLiteral("neue Datei"));
            editor.setColors(0, kVbWhite);
        });
    } catch (const std::exception& e) {
        showError(e);
    }
}

void LevelWindow::DeleteDatei()
{
    try {
        const auto selected = selectedDatei();
        if (!selected) {
            MsgBox(QStringLiteral("Wählen Sie erst eine Datei!"), MsgButtons::OK,
                   MsgIcon::Information);
        } else if (MsgBox(QStringLiteral("Wollen Sie die Datei '") + selected->text +
                              QStringLiteral("' löschen?"),
                          MsgButtons::YesNo, MsgIcon::Question,
                          QStringLiteral("Datei löschen")) == MsgResult::Yes) {
            FileListStore::deleteDatei(FileListStore::numberOfKey(selected->key));
            RefreshDateiLists();
            init_Dateibegriff(selectedDateiNr());
        }
    } catch (const std::exception& e) {
        showError(e);
    }
    m_lvwDatei->setFocus(Qt::OtherFocusReason);
}

// ---- The run on the controls -------------------------------------------------

void LevelWindow::syncRun()
{
    if (!m_runPanel)
        return;
    const QPalette base = palette();
    if (m_run.fieldBackColor() != m_shownBack || m_run.fieldForeColor() != m_shownFore) {
        m_shownBack = m_run.fieldBackColor();
        m_shownFore = m_run.fieldForeColor();
        QPalette p = m_field->palette();
        p.setColor(QPalette::Base, vbColor(m_shownBack, base));
        p.setColor(QPalette::Text, vbColor(m_shownFore, base));
        m_field->setPalette(p);
    }
    if (m_run.fieldText() != m_shownText) {
        m_shownText = m_run.fieldText();
        m_field->setPlainText(fromCrLf(m_shownText));
    }
    if (m_animation && m_animation->isPlaying() != m_run.animationPlaying()) {
        if (m_run.animationPlaying())
            m_animation->play();
        else
            m_animation->stop();
    }
    m_runPanel->syncFromRun();
}

} // namespace zerin
