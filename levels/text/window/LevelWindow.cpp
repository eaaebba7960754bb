/*
 * Implements the text level window. It builds the term list, the optional address combo and
 * analysis list, the run panel, the balancing field and the address tabs into the two columns of
 * the base frame's sizer. It loads a file object's terms and colours from FileListStore and opens
 * the editor form for new or existing objects. The FieldDisplayRun reads the term list and colours
 * through callbacks set in the constructor. Its changed signal drives syncRun, which copies the
 * run's colours, text and mode back onto the controls. glngActLine holds the 1-based term position
 * (0 for none) and decides which term becomes current after each reload.
 */
#include "LevelWindow.h"

#include "AddressCombo.h"
#include "AddressTabs.h"
#include "AnalysisPanel.h"
#include "AnimationControl.h"
#include "DesignFit.h"
#include "FileListStore.h"
#include "Globals.h"
#include "LevelRuleText.h"
#include "LevelWindowBroadcast.h"
#include "Prompt.h"
#include "ReportLaunchers.h"
#include "RuleText.h"
#include "RunPanel.h"
#include "TextUtil.h"
#include "Twips.h"
#include "VbColor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

namespace zerin {

namespace {

// Each term item keeps its store key under this role in column 0; currentTerm returns it together
// with the text.
constexpr int kKeyRole = Qt::UserRole;
// Object name of the editor form opened by EditDatei and NewDatei.
const QString kEditorForm = QStringLiteral("frmEdit");

} // namespace

LevelWindow::LevelWindow(LevelWindowConfig config, QWidget* parent)
    : LevelFrame(config, parent), m_config(std::move(config))
{
    // An empty query falls back to the shared list, so only a level with a list of its own needs
    // to set one.
    if (m_config.listQuery.isEmpty())
        m_config.listQuery = FileListStore::sharedListQuery();

    m_run.setCountsCycles(m_config.hasRunModes);
    // The run pulls terms through this callback instead of holding a copy, so it reads the list as
    // it is when called. terms.selected stays empty when nothing is selected, and terms.all keeps
    // list order.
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
    // Hands the run a copy of the colours last loaded by init_Dateibegriff.
    m_run.setColorSource([this] { return m_termColors; });

    buildLayout();
    // syncRun returns at once without a run panel, so a level without the field display ignores
    // these changes.
    connect(&m_run, &FieldDisplayRun::changed, this, &LevelWindow::syncRun);
}

LevelWindow::~LevelWindow()
{
    // Both run timers have their interval set to 0 before the window's members are torn down.
    stopRunTimers();
}

// ---- Building --------------------------------------------------------------

void LevelWindow::buildLayout()
{
    QSplitter* sizer = this->sizer();

    // Left column: file list, address combo, analysis list.
    m_leftColumn = new QSplitter(Qt::Vertical, sizer);
    m_leftColumn->setObjectName(QStringLiteral("ActSizerLeft"));
    // Non-collapsible children mean neither pane can be dragged down to zero height.
    m_leftColumn->setChildrenCollapsible(false);
    m_leftColumn->addWidget(lvwDatei());

    auto* lower = new QWidget(m_leftColumn);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 4, 0, 0);
    lowerLayout->setSpacing(4);
    // Without the address row, m_patient stays null and the analysis panel below is given a null
    // combo.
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
        // The stretch keeps the file list's share the same when there is no analysis panel.
        lowerLayout->addStretch(1);
    }
    m_leftColumn->addWidget(lower);
    // The file list gets 3 parts of the height and the lower part 2.
    m_leftColumn->setStretchFactor(0, 3);
    m_leftColumn->setStretchFactor(1, 2);

    // Right column: term list; run panel and balancing field; address tab.
    m_rightColumn = new QSplitter(Qt::Vertical, sizer);
    m_rightColumn->setObjectName(QStringLiteral("ActSizerRight"));
    m_rightColumn->setChildrenCollapsible(false);
    m_lvwDateiBegriffe =
        makeList(QStringLiteral("lvwDateiBegriffe"), QStringLiteral("Datei-Objekte"), 10000);
    m_lvwDateiBegriffe->setAutoFillBackground(true);
    m_rightColumn->addWidget(m_lvwDateiBegriffe);

    // The field display and the empty run slot both end up at index 1 of the right column, so the
    // stretch factors below apply to either.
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

    m_rightColumn->addWidget(makeAddressTabs(m_config.addressOptions, m_rightColumn));
    m_rightColumn->setStretchFactor(0, 2);
    m_rightColumn->setStretchFactor(1, 3);
    m_rightColumn->setStretchFactor(2, 2);

    sizer->addWidget(m_leftColumn);
    sizer->addWidget(m_rightColumn);
    // The left column takes one part of the width and the right column three.
    sizer->setStretchFactor(0, 1);
    sizer->setStretchFactor(1, 3);
    setLayoutSplitters({sizer, m_leftColumn, m_rightColumn});

    // The term list's events.
    connect(m_lvwDateiBegriffe, &QTreeWidget::itemClicked, this, [this] { termListClicked(); });
    // A double click adds the current term to the analysis list; it does nothing on a level
    // without one.
    connect(m_lvwDateiBegriffe, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_analysis)
            m_analysis->addCurrentTerm();
    });
    // Watched in eventFilter so that keyboard moves act like clicks.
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
    // StackAll shows every widget in the stack with the current one on top, so Label9 stays behind
    // the run panel rather than being hidden.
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
    // The animation lives in the run panel's slot, and setAnimation hands it to the base frame,
    // which followAnimation drives.
    auto* animation = new AnimationControl(m_runPanel->animationSlot());
    animation->setObjectName(QStringLiteral("aniZerinClip"));
    m_runPanel->animationSlot()->layout()->addWidget(animation);
    setAnimation(animation);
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
    // The rule text is built with CR LF joins and converted for the editor. It is shown in grey
    // beneath the field in the same stack.
    m_txtRegel = makeRuleText(
        fieldArea, fromCrLf(levelRuleText(m_config.level, m_config.extraRulePart)), Qt::gray);
    m_field = new QPlainTextEdit(fieldArea);
    m_field->setObjectName(QStringLiteral("BALANCIERUNGS_FELD"));
    // No wrapping, with both scroll bars always shown, so long lines scroll sideways rather than
    // reflowing.
    m_field->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QFont f = m_field->font();
        // For example, a 10 pt base font becomes 15 pt.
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

// ---- Loading, the idle reset, unloading ---------------------------------------

void LevelWindow::prepareLoad()
{
    // Before a load the field is read-only, the shown object and term position return to 0, and
    // the mode returns to "Endlos" "Zeile".
    if (m_field)
        m_field->setReadOnly(true);
    glngActDatei = 0;
    glngActLine = 0;
    m_run.chooseOption(RunMode::EndlosZeile);
}

void LevelWindow::resetWhenIdle()
{
    if (m_analysis)
        m_analysis->clear();
    LevelFrame::resetWhenIdle();
}

void LevelWindow::stopRunTimers()
{
    m_run.displayTimer().setInterval(0);
    m_run.secondsTimer().setInterval(0);
}

// ---- Address combo and the term list's current entry -------------------------

void LevelWindow::init_Patient()
{
    // Errors from the combo are shown to the user rather than propagated.
    try {
        if (m_patient)
            m_patient->init_Patient();
    } catch (const std::exception& e) {
        showError(e);
    }
}

std::optional<ListItemRef> LevelWindow::currentTerm() const
{
    // Uses the current item rather than the selection. It returns nullopt when the list is empty
    // or has no current item.
    QTreeWidgetItem* item = m_lvwDateiBegriffe->currentItem();
    if (!item)
        return std::nullopt;
    return ListItemRef{item->data(0, kKeyRole).toString(), item->text(0)};
}

// ---- File list and term list -------------------------------------------------

void LevelWindow::init_Datei_BE(const QString& strWaehleDatei)
{
    // The base refills the file list from this loader and then selects the entry named by
    // strWaehleDatei.
    refillFileList([this] { return FileListStore::loadList(m_config.listQuery); }, strWaehleDatei);
}

void LevelWindow::init_Dateibegriff(qint32 dateiNr)
{
    try {
        // The list is cleared first, so an exception part-way leaves it empty rather than showing
        // another object's terms.
        m_lvwDateiBegriffe->clear();
        rememberShown(dateiNr);
        // When no colours are stored, the previous m_termColors and the list's palette are kept.
        if (const auto colors = FileListStore::loadColors(dateiNr)) {
            m_termColors.foreColor = colors->foreColor;
            m_termColors.backColor = colors->backColor;
            QPalette p = m_lvwDateiBegriffe->palette();
            // Stored colour numbers are turned into QColors against the window's palette.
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
        // All items are added in one call instead of one insert per row.
        m_lvwDateiBegriffe->addTopLevelItems(items);
        const int count = items.size();
        // glngActLine is 1-based, and this converts it to an index. With 5 terms, a value of 3
        // gives index 2, and 0 gives index 0. Values of 5 or 9 take the second branch and give
        // index 4, the last item. glngActLine itself is not changed.
        if (count > 0) {
            int index = 0;
            if (glngActLine >= 1 && glngActLine < count)
                index = glngActLine - 1;
            else if (glngActLine >= count)
                index = count - 1;
            m_lvwDateiBegriffe->setCurrentItem(m_lvwDateiBegriffe->topLevelItem(index));
        }
        showCaption();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void LevelWindow::BalancelvwDateiClick()
{
    handleSelection(false);
}

void LevelWindow::showListed(qint32 number)
{
    // Resetting the position first makes the newly listed object open on its first term.
    glngActLine = 0;
    init_Dateibegriff(number);
}

void LevelWindow::chooseEndless()
{
    m_run.chooseOption(RunMode::EndlosZeile);
}

void LevelWindow::init_send()
{
    m_run.init_send();
}

void LevelWindow::termListClicked()
{
    // Stores the 1-based position, so the third item gives 3. With no selection the previous value
    // is kept; the run text is rebuilt either way.
    if (QTreeWidgetItem* item = selectedItem(m_lvwDateiBegriffe))
        glngActLine = m_lvwDateiBegriffe->indexOfTopLevelItem(item) + 1;
    init_send();
}

// The selection is handled first so the editor opens on the object the click selected.
void LevelWindow::lvwDateiDoubleClick()
{
    BalancelvwDateiClick();
    init_send();
    EditDatei();
}

bool LevelWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Only key releases of paging and arrow keys on the term list count, once the current item has
    // already moved. The event is not consumed and goes on to the base frame.
    if (watched == m_lvwDateiBegriffe && e->type() == QEvent::KeyRelease) {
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
    return LevelFrame::eventFilter(watched, e);
}

// ---- Editing, deleting, printing ---------------------------------------------

void LevelWindow::EditDatei()
{
    try {
        const auto selected = selectedDatei();
        // With no object selected, editing falls back to creating a new one.
        if (!selected) {
            NewDatei();
            return;
        }
        showModalEditor<IFileObjectEditor>(
            kEditorForm, [&](IFileObjectEditor& editor, QWidget& widget) {
                editor.setCallingForm(this);
                editor.setDateiNr(FileListStore::numberOfKey(selected->key));
                widget.setWindowTitle(selected->text);
                editor.setNewFlag(false);
                editor.setBE(m_config.level);
                // Filled last, once the object number, the new flag and the level are set on the
                // editor.
                editor.FillDateibegriff();
            });
    } catch (const std::exception& e) {
        showError(e);
    }
}

void LevelWindow::NewDatei()
{
    try {
        showModalEditor<IFileObjectEditor>(kEditorForm,
                                           [&](IFileObjectEditor& editor, QWidget& widget) {
                                               editor.setCallingForm(this);
                                               editor.setNewFlag(true);
                                               editor.setBE(m_config.level);
                                               widget.setWindowTitle(QStringLiteral("neue Datei"));
                                               // A new object starts with colour values 0 and
                                               // kVbWhite.
                                               editor.setColors(0, kVbWhite);
                                           });
    } catch (const std::exception& e) {
        showError(e);
    }
}

void LevelWindow::DeleteDatei()
{
    // After the delete, the lists are refreshed and then the terms of whichever object is selected
    // afterwards are loaded.
    deleteSelected([this](QTreeWidgetItem* item) {
        FileListStore::deleteDatei(numberOf(item));
        RefreshDateiLists();
        init_Dateibegriff(selectedNumber());
    });
}

void LevelWindow::printObject(int mode)
{
    report::PrintDatei(this, mode, false);
}

// ---- The run on the controls -------------------------------------------------

void LevelWindow::syncRun()
{
    if (!m_runPanel)
        return;
    const QPalette base = palette();
    // The palette is rewritten only when a colour differs from the one last shown. Before the
    // first change the shown colours are white and window text.
    if (m_run.fieldBackColor() != m_shownBack || m_run.fieldForeColor() != m_shownFore) {
        m_shownBack = m_run.fieldBackColor();
        m_shownFore = m_run.fieldForeColor();
        QPalette p = m_field->palette();
        p.setColor(QPalette::Base, vbColor(m_shownBack, base));
        p.setColor(QPalette::Text, vbColor(m_shownFore, base));
        m_field->setPalette(p);
    }
    // setPlainText replaces the whole document, so it runs only when the run's text has actually
    // changed.
    if (m_run.fieldText() != m_shownText) {
        m_shownText = m_run.fieldText();
        m_field->setPlainText(fromCrLf(m_shownText));
    }
    followAnimation(m_run.animationPlaying());
    m_runPanel->syncFromRun();
}

} // namespace zerin
