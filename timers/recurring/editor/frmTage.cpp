/*
 * A dialog for picking single days of the month, shown both as 31 checkable toolbar buttons and as
 * the text in txtTage. The constructor runs Form_Load, which copies the text from the single-days
 * box of the first open frmBalanceTimer2Edit window and sets the buttons from it. A button click
 * flips its day and rewrites the text from all 31 buttons, and leaving the text box sets the
 * buttons from the text again. Each button's "tag" property is the state that clicks read, so
 * every step that changes a button sets both the tag and the checked state.
 */
#include "frmTage.h"

#include "DialogFrame.h"
#include "EditorRules.h"
#include "MultiLineBox.h"
#include "Prompt.h"
#include "SingleDays.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace zerin {

frmTage::frmTage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTage"));
    registerWindow(this, objectName());
    setWindowTitle(QStringLiteral("Einzelne Tage"));
    setDialogFrame(this, DialogBorder::Fixed);
    setFixedSize(twips(this, 4185), twips(this, 2865 - 400));

    // Four rows of eight buttons; the first row is Toolbar1 itself.
    const int barHeight = twips(this, 330);
    // A new toolbar starts at days 1, 9, 17 and 25, so the fourth row holds only days 25 to 31.
    // The pointer carries over to the next seven days.
    QToolBar* row = nullptr;
    for (int day = 1; day <= 31; ++day) {
        if ((day - 1) % 8 == 0) {
            row = new QToolBar(this);
            row->setToolButtonStyle(Qt::ToolButtonTextOnly);
            // The row index is (day - 1) / 8, so day 17 starts row 2 at y = 2 * barHeight.
            row->setGeometry(0, (day - 1) / 8 * barHeight, width(), barHeight);
            if (day == 1) {
                m_toolbar = row;
                m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
            }
        }
        auto* a = new QAction(QString::number(day), this);
        a->setObjectName(QString::number(day) + u'k');
        a->setData(QString::number(day) + u'k');
        a->setCheckable(true);
        // "0" means off, "1" means on; buttonClick and ParseTage read and write only these two
        // values.
        a->setProperty("tag", QStringLiteral("0"));
        // The lambda captures day by value, so each action reports its own day number.
        connect(a, &QAction::triggered, this, [this, day] { buttonClick(day); });
        row->addAction(a);
        // The width is set only when the toolbar gives a widget for the action.
        if (QWidget* button = row->widgetForAction(a))
            button->setMinimumWidth(twips(this, 450));
        m_days << a;
    }

    m_txtTage = new QPlainTextEdit(this);
    m_txtTage->setObjectName(QStringLiteral("txtTage"));
    passTabOn(m_txtTage);
    // Placed below the four button rows.
    m_txtTage->setGeometry(twips(this, 60), 4 * barHeight + twips(this, 60),
                           width() - twips(this, 120), twips(this, 600));
    // The filter reparses the text on focus-out and turns Esc inside the box into a click on the
    // accept button.
    m_txtTage->installEventFilter(this);

    m_cmdAccept = new QPushButton(QStringLiteral("&Übernehmen"), this);
    m_cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    m_cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Cancel sits at the right edge, and Accept sits to its left with the same width and top.
    const int top = m_txtTage->geometry().bottom() + twips(this, 90);
    const int w = twips(this, 1250);
    m_cmdCancel->setGeometry(width() - twips(this, 60) - w, top, w, twips(this, 360));
    m_cmdAccept->setGeometry(m_cmdCancel->x() - twips(this, 90) - w, top, w, twips(this, 360));
    // Neither button is the default, so Return pressed elsewhere in the dialog does not press
    // either of them.
    for (QPushButton* b : {m_cmdAccept, m_cmdCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_cmdAccept, &QPushButton::clicked, this, [this] { cmdAcceptClick(); });
    connect(m_cmdCancel, &QPushButton::clicked, this,
            [this] { trapped(MsgIcon::Critical, [this] { reject(); }); });
    // Runs while the dialog is being built. If no editor window is open, the text stays empty and
    // every day is off.
    Form_Load();
}

QAction* frmTage::dayButton(int day) const
{
    // Returns nullptr for any day outside 1 to 31.
    return day >= 1 && day <= 31 ? m_days.at(day - 1) : nullptr;
}

QLineEdit* frmTage::editorBox() const
{
    // Takes the first registered editor window. The result is null if none is open or if it has no
    // box of that name.
    const QList<QWidget*> editors =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalanceTimer2Edit"));
    return editors.isEmpty()
               ? nullptr
               : editors.first()->findChild<QLineEdit*>(QStringLiteral("txtTaeglichTageEinzel"));
}

void frmTage::Form_Load()
{
    trapped(MsgIcon::Critical, [this] {
        // An empty editor box leaves txtTage unchanged.
        if (const QLineEdit* box = editorBox(); box && !box->text().isEmpty())
            m_txtTage->setPlainText(box->text());
        ParseTage();
    });
}

void frmTage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the editor that opened it.
    if (parentWidget() && !m_loaded)
        centreOnWindow(this, parentWidget());
    m_loaded = true;
}

void frmTage::ParseTage()
{
    trapped(MsgIcon::Critical, [this] {
        const SingleDays days = parseSingleDays(m_txtTage->toPlainText().trimmed());
        for (int day = 1; day <= 31; ++day) {
            // Each day is queried by its own number, 1 to 31. Days not in the parsed set are
            // turned off.
            const bool on = days.test(size_t(day));
            m_days.at(day - 1)->setChecked(on);
            m_days.at(day - 1)->setProperty("tag", on ? QStringLiteral("1") : QStringLiteral("0"));
        }
    });
}

void frmTage::buttonClick(int day)
{
    trapped(MsgIcon::Critical, [&] {
        QAction* button = m_days.at(day - 1);
        // The new state comes from the tag, not from isChecked(), because a checkable action has
        // already flipped its checked state before triggered fires. setChecked then forces the two
        // back into agreement.
        const bool on = button->property("tag").toString() != QLatin1String("1");
        button->setChecked(on);
        button->setProperty("tag", on ? QStringLiteral("1") : QStringLiteral("0"));
        // The text is rebuilt from every button's tag, so any text typed but not yet parsed is
        // replaced by the buttons' set.
        SingleDays chosen;
        for (int d = 1; d <= 31; ++d) {
            if (m_days.at(d - 1)->property("tag").toString() == QLatin1String("1"))
                chosen.set(size_t(d));
        }
        m_txtTage->setPlainText(singleDaysText(chosen));
    });
}

void frmTage::cmdAcceptClick()
{
    trapped(MsgIcon::Critical, [this] {
        // With no editor open nothing is written, but the dialog still closes as accepted.
        if (QLineEdit* box = editorBox())
            box->setText(m_txtTage->toPlainText());
        accept();
    });
}

void frmTage::keyPressEvent(QKeyEvent* event)
{
    // Esc presses "&Übernehmen".
    if (event->key() == Qt::Key_Escape) {
        // click() sends Esc through the same path as a mouse click, including the error trap.
        m_cmdAccept->click();
        return;
    }
    // Return and Enter are consumed here so that QDialog does not treat them as accept.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmTage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed, so the text box still gets its focus-out.
    if (watched == m_txtTage && event->type() == QEvent::FocusOut)
        ParseTage();
    if (watched == m_txtTage && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_cmdAccept->click();
        // Returning true keeps the Esc key from reaching the text box.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zerin
