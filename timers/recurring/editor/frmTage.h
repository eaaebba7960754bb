#pragma once

#include <QDialog>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace zerin {

// "Einzelne Tage": picks the days of the month of a daily entry. 31 toggle
// buttons and the text of the days follow each other; "&Übernehmen" (also
// Esc) writes the text, as it stands, into the single-days box of the entry
// editor, "&Abbrechen" and the close box leave that box as it was.
class frmTage final : public QDialog
{
    Q_OBJECT

public:
    explicit frmTage(QWidget* parent = nullptr);

    QPlainTextEdit* txtTage() const { return m_txtTage; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    // The button of a day (1 to 31).
    QAction* dayButton(int day) const;
    // Sets the buttons from the text; the text stays as it is.
    void ParseTage();
    void buttonClick(int day);
    void cmdAcceptClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    QLineEdit* editorBox() const;

    QToolBar* m_toolbar = nullptr;
    QList<QAction*> m_days;
    QPlainTextEdit* m_txtTage = nullptr;
    QPushButton* m_cmdAccept = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    bool m_loaded = false;
};

} // namespace zerin
