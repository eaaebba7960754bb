#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QTextEdit;
class QToolButton;

namespace zerin {

namespace ostrapic {
class kovsImgBox;
}

class FavouriteValueEdit;

// The favourite entry dialog "Favorit hinzufügen" / "Favorit editieren": one
// favourite's type, value and description, a preview, and the colour or file
// chooser of its type. It writes nothing to the database: the favourites
// manager stores what it hands back. Closing it by its frame is a cancel.
class frmEditFavorit final : public QDialog
{
public:
    explicit frmEditFavorit(QWidget* parent = nullptr);
    ~frmEditFavorit() override;

    // Opens the dialog modally for a new favourite of `Typ` (1 picture, any
    // other value colour). True after OK, with the type, value and description
    // in the arguments; false after a cancel, the arguments unchanged.
    bool AddFavorit(qint32& Typ, QString& Name, QString& Beschreibung);
    // The same on a given favourite.
    bool EditFavorit(qint32& Typ, QString& Name, QString& Beschreibung);
    // Whether the value field holds an acceptable value for the type; with
    // `Msg` the fault is named in a message.
    bool CompleteCheck(bool Msg);

    // What the dialog shows while it is open (tests, grabs).
    qint32 typ() const { return m_lngTyp; }

private:
    void prepare(qint32 type);
    bool showAndReturn(qint32& Typ, QString& Name, QString& Beschreibung);
    void cmdOk_Click();
    void cmdColor_Click();
    void cmdPicture_Click();
    void txtBildName_LostFocus();

    ostrapic::kovsImgBox* m_preview = nullptr;
    FavouriteValueEdit* m_txtBildName = nullptr;
    QTextEdit* m_txtBildBeschreibung = nullptr;
    QToolButton* m_cmdColor = nullptr;
    QToolButton* m_cmdPicture = nullptr;

    qint32 m_lngTyp = 1;
    QString m_strPfad;
    QString m_strBeschreibung;
    bool m_blnCancel = false;
};

} // namespace zerin
