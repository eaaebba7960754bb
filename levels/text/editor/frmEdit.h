#pragma once

#include "WindowInterfaces.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QTextEdit;
class QToolBar;

namespace zerin {

class EditorTextBox;

// The file-object editor: one file object as plain text, one term a line,
// always in capitals, in the object's text colour on its back colour. It saves
// the object, saves it under a name the user gives, chooses the colours, and
// refreshes the open level windows after every save. Opened modally; the
// opener sets it up through IFileObjectEditor (the caption through the window
// title). It unloads itself when it closes: once showModal() has returned the
// window is gone.
class frmEdit final : public QDialog, public IFileObjectEditor
{
public:
    explicit frmEdit(QWidget* parent = nullptr);
    ~frmEdit() override;

    // IFileObjectEditor
    void setCallingForm(QWidget* opener) override;
    void setDateiNr(qint32 dateiNr) override { m_lngDateiNr = dateiNr; }
    void setNewFlag(bool isNew) override { m_blnNewFlag = isNew; }
    void setBE(qint32 level) override { m_lngBE = level; }
    void setColors(qint32 foreColor, qint32 backColor) override;
    // Prepares the keys for the level (read-only for -1) and loads object
    // lngDateiNr: its terms, name and colours.
    void FillDateibegriff() override;
    void showModal() override;

    // Stores a text as the terms of an object (the caller deletes the old ones
    // first, in the same transaction). False when an insert failed.
    bool Save_Dateibegriff(const QString& strText, qint32 mlngDateiNr);

    qint32 lngDateiNr() const { return m_lngDateiNr; }
    QString strDatei() const { return m_strDatei; }
    bool blnNewFlag() const { return m_blnNewFlag; }
    qint32 lngBE() const { return m_lngBE; }
    qint32 lngForeColor() const { return m_lngForeColor; }
    qint32 lngBackColor() const { return m_lngBackColor; }
    // The box's text with CR LF between its lines.
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void buildToolbar();
    void buildContextMenu();
    void placeOnScreen();
    void runKey(const QString& key);

    void ClearText();
    void SelectAll();
    void SetTextColorBlack();
    void SetTextColorWhite();
    void ChooseTextColor();
    void ChooseBackColor();
    void SaveDateiAs(bool blnExit);
    void SaveDatei(bool blnExit);
    void EditCopy();
    void EditCut();
    void EditPaste();
    void closeByKey();

    void applyUpperCaseRule();
    void paintWholeText(qint32 colour);
    void setBoxBackColor(qint32 colour);
    qint32 boxBackColor() const;
    qint32 boxForeColor() const;
    void readColoursFromBox();
    void setChangingKeysEnabled(bool enabled);
    void refreshAfterSaveAs();
    void refreshAfterSave();
    void giveOpenerFocus(bool onlyEnabledList);

    EditorTextBox* m_rtfText = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_kontext = nullptr;
    QHash<QString, QAction*> m_keys;
    QHash<QString, QAction*> m_menuItems;

    QPointer<QWidget> m_callingForm;
    qint32 m_lngDateiNr = 0;
    QString m_strDatei;
    bool m_blnNewFlag = false;
    qint32 m_lngBE = 0;
    qint32 m_lngForeColor = 0;
    qint32 m_lngBackColor = 16777215;
    bool m_reformatting = false;
};

} // namespace zerin
