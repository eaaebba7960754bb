/*
 * Runs the dialog that adds or edits one picture favourite. It has a value field holding a picture
 * path or a colour number, a description, a preview image box and one chooser button matching the
 * type. AddFavorit and EditFavorit set up the fields for the given type, and both end in
 * showAndReturn. That call runs the dialog modally and writes the out parameters only when OK
 * passed checkFavouriteValue. Leaving the value field refreshes the preview once the value passes
 * the same check, with no message.
 */
#include "frmEditFavorit.h"

#include "DialogFrame.h"
#include "FavouriteStore.h"
#include "MultiLineBox.h"
#include "PictureSlots.h"
#include "Prompt.h"
#include "SlotChooser.h"
#include "SlotIcons.h"
#include "TextUtil.h"
#include "Twips.h"
#include "WindowRegistry.h"
#include "kovsImgBox.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace zerin {

namespace {

// The dialog's own back colour, the system colour button face, as the image
// box takes colours.
const QString kButtonFace = QStringLiteral("-2147483633");

} // namespace

// The value field: for a colour only digits and backspace are typed in; a
// paste is taken as it is, and the check refuses what is no colour.
class FavouriteValueEdit final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    // Set by prepare for colour favourites; while it is true, keyPressEvent drops typed
    // non-digits.
    bool digitsOnly = false;
    // Called after every focus loss, once the base class has handled it; the dialog points it at
    // txtBildName_LostFocus.
    std::function<void()> onLostFocus;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A refused key is marked accepted so it goes no further and inserts nothing: with
        // digitsOnly set, "7" is typed, while "a" or "-" is dropped.
        if (digitsOnly && typedSomethingElse(event->text())) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (onLostFocus)
            onLostFocus();
    }

private:
    // A printable character that is no digit: letters, signs, blanks. Control
    // characters (backspace, the editing shortcuts) pass.
    static bool typedSomethingElse(const QString& text)
    {
        // A key may carry several characters, and one printable non-digit among them refuses the
        // whole key.
        for (const QChar c : text) {
            if (!c.isPrint())
                continue;
            if (c < u'0' || c > u'9')
                return true;
        }
        return false;
    }
};

frmEditFavorit::frmEditFavorit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditFavorit"));
    registerWindow(this, QStringLiteral("frmEditFavorit"));
    setWindowTitle(QStringLiteral("Favorit editieren"));
    setDialogFrame(this, DialogBorder::Fixed);
    setFixedSize(twips(this, 9075), twips(this, 2730));

    // place and placeIn compute the same twip geometry; placeIn is used for the frame's children,
    // whose coordinates count from the frame's corner.
    auto place = [this](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips(this, left), twips(this, top), twips(this, width),
                       twips(this, height));
    };

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    place(frame, 30, 0, 9030, 2265);
    // The frame's children are placed relative to the frame.
    auto placeIn = [this](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips(this, left), twips(this, top), twips(this, width),
                       twips(this, height));
    };

    m_preview = new ostrapic::kovsImgBox(frame);
    m_preview->setObjectName(QStringLiteral("DATEI_BILD_OBJEKT_1"));
    placeIn(m_preview, 90, 240, 2235, 1845);

    m_txtBildName = new FavouriteValueEdit(frame);
    m_txtBildName->setObjectName(QStringLiteral("txtBildName"));
    // 255 characters, the same limit the description gets below.
    m_txtBildName->setMaxLength(255);
    placeIn(m_txtBildName, 2430, 225, 6075, 285);
    m_txtBildName->onLostFocus = [this] { txtBildName_LostFocus(); };

    m_txtBildBeschreibung = new QTextEdit(frame);
    m_txtBildBeschreibung->setObjectName(QStringLiteral("txtBildBeschreibung"));
    m_txtBildBeschreibung->setAcceptRichText(false);
    m_txtBildBeschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    passTabOn(m_txtBildBeschreibung);
    placeIn(m_txtBildBeschreibung, 2415, 585, 6495, 1500);
    // At most 255 characters, as the column holds.
    connect(m_txtBildBeschreibung, &QTextEdit::textChanged, this, [this] {
        // The signal blocker keeps the shortening setPlainText from firing this handler again; a
        // pasted text of 300 characters keeps its first 255, with the cursor at the end.
        const QString text = m_txtBildBeschreibung->toPlainText();
        if (text.size() > 255) {
            const QSignalBlocker block(m_txtBildBeschreibung);
            m_txtBildBeschreibung->setPlainText(text.left(255));
            m_txtBildBeschreibung->moveCursor(QTextCursor::End);
        }
    });

    m_cmdColor = new QToolButton(frame);
    m_cmdColor->setObjectName(QStringLiteral("cmdColor"));
    m_cmdColor->setIcon(colorSlotIcon());
    m_cmdColor->setToolTip(QStringLiteral("Farbe hinzufügen"));
    // The colour and picture buttons sit almost on the same spot; prepare shows only the one for
    // the favourite's type.
    placeIn(m_cmdColor, 8535, 225, 375, 315);
    connect(m_cmdColor, &QToolButton::clicked, this, [this] { cmdColor_Click(); });

    m_cmdPicture = new QToolButton(frame);
    m_cmdPicture->setObjectName(QStringLiteral("cmdPicture"));
    m_cmdPicture->setIcon(pictureSlotIcon());
    m_cmdPicture->setToolTip(QStringLiteral("Bild hinzufügen"));
    placeIn(m_cmdPicture, 8550, 225, 375, 315);
    connect(m_cmdPicture, &QToolButton::clicked, this, [this] { cmdPicture_Click(); });

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    // OK is the default button, so Enter in the value field runs cmdOk_Click.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    place(ok, 6450, 2310, 1275, 375);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

    auto* cancel = new QPushButton(QStringLiteral("A&bbrechen"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    place(cancel, 7740, 2310, 1275, 375);
    // Cancel, Escape and the close box all reject.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    m_strPfad = m_txtBildName->text();
    m_preview->putBorder(1);
}

frmEditFavorit::~frmEditFavorit() = default;

void frmEditFavorit::prepare(qint32 type)
{
    const bool picture = type == kFavouritePicture;
    // Any type other than picture is treated as a colour, so prepare(0) sets up a colour
    // favourite.
    m_lngTyp = picture ? kFavouritePicture : kFavouriteColour;
    m_cmdColor->setVisible(!picture);
    m_cmdPicture->setVisible(picture);
    m_txtBildName->digitsOnly = !picture;
}

bool frmEditFavorit::AddFavorit(qint32& Typ, QString& Name, QString& Beschreibung)
{
    setWindowTitle(QStringLiteral("Favorit hinzufügen"));
    prepare(Typ);
    m_preview->putPicturePath(QString());
    if (m_lngTyp == kFavouritePicture) {
        m_preview->putBackGroundColor(kButtonFace);
        m_txtBildName->setText(QString());
        m_preview->Show_Image();
    } else {
        // A new colour favourite starts at 16777215, with all three channels at 255, and the value
        // field shows the text the preview reports back.
        m_preview->putBackGroundColor(QStringLiteral("16777215"));
        m_preview->Show_Image();
        m_txtBildName->setText(m_preview->BackGroundColor());
    }
    return showAndReturn(Typ, Name, Beschreibung);
}

bool frmEditFavorit::EditFavorit(qint32& Typ, QString& Name, QString& Beschreibung)
{
    setWindowTitle(QStringLiteral("Favorit editieren"));
    prepare(Typ);
    if (m_lngTyp == kFavouritePicture) {
        m_preview->putBackGroundColor(kButtonFace);
        // A missing picture file leaves the preview empty, while the value field still shows the
        // stored path.
        m_preview->putPicturePath(checkPictureFile(Name) == PictureFileCheck::Found ? Name
                                                                                    : QString());
    } else {
        m_preview->putPicturePath(QString());
        // The stored colour text is read through vbVal and shown as the whole number it converts
        // to.
        m_preview->putBackGroundColor(QString::number(qint64(vbVal(Name))));
    }
    m_preview->Show_Image();
    m_txtBildName->setText(Name);
    m_txtBildBeschreibung->setPlainText(Beschreibung);
    return showAndReturn(Typ, Name, Beschreibung);
}

bool frmEditFavorit::showAndReturn(qint32& Typ, QString& Name, QString& Beschreibung)
{
    // Only OK clears it: Cancel, Escape and the close box leave a cancel.
    m_blnCancel = true;
    exec();
    // The out parameters keep their values unless OK was taken; then they receive the type, the
    // value and the description captured by cmdOk_Click.
    if (m_blnCancel)
        return false;
    Typ = m_lngTyp;
    Name = m_strPfad;
    Beschreibung = m_strBeschreibung;
    return true;
}

bool frmEditFavorit::CompleteCheck(bool Msg)
{
    const FavouriteCheck check = checkFavouriteValue(m_lngTyp, m_txtBildName->text());
    if (check == FavouriteCheck::Ok)
        return true;
    if (Msg) {
        // A blank value is reported with an information icon; a bad colour or a missing picture
        // gets an exclamation.
        const MsgIcon icon =
            check == FavouriteCheck::Empty ? MsgIcon::Information : MsgIcon::Exclamation;
        MsgBox(favouriteCheckMessage(check), MsgButtons::OK, icon);
    }
    return false;
}

void frmEditFavorit::cmdOk_Click()
{
    // When the check passes, the texts are copied to the members before accept, because
    // showAndReturn reads the members, not the widgets. A failing check shows its message and puts
    // focus back in the value field.
    if (CompleteCheck(true)) {
        m_blnCancel = false;
        m_strPfad = m_txtBildName->text();
        m_strBeschreibung = m_txtBildBeschreibung->toPlainText();
        accept();
        return;
    }
    m_txtBildName->setFocus();
}

void frmEditFavorit::cmdColor_Click()
{
    const std::optional<QString> colour = slotChooser().chooseColor(this);
    if (!colour)
        return;
    // A colour choice makes the favourite a colour and puts the colour's decimal text in both the
    // value field and the preview.
    m_lngTyp = kFavouriteColour;
    m_txtBildName->setText(*colour);
    m_preview->putPicturePath(QString());
    m_preview->putBackGroundColor(*colour);
    m_preview->Show_Image();
}

void frmEditFavorit::cmdPicture_Click()
{
    const std::optional<QString> path = slotChooser().choosePicture(this);
    if (!path)
        return;
    m_lngTyp = kFavouritePicture;
    // Here a hidden file counts: it is shown, and the check at OK refuses it.
    if (!QFileInfo(*path).isFile() || checkPictureFile(*path) == PictureFileCheck::BadName) {
        MsgBox(QStringLiteral("Die Datei konnte nicht gefunden werden. Bitte geben Sie einen "
                              "gültigen Dateinamen an."),
               MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    m_txtBildName->setText(*path);
    m_preview->putBackGroundColor(kButtonFace);
    m_preview->putPicturePath(*path);
    m_preview->Show_Image();
}

void frmEditFavorit::txtBildName_LostFocus()
{
    // A blank field is left alone here; OK reports it.
    if (vbTrim(m_txtBildName->text()).isEmpty())
        return;
    // A value that fails the check leaves the preview as it was and shows nothing; the message
    // comes at OK.
    if (!CompleteCheck(false))
        return;
    if (m_lngTyp == kFavouritePicture) {
        // Only a picture path is copied to m_strPfad here; cmdOk_Click sets it again from the
        // field in any case.
        m_strPfad = m_txtBildName->text();
        m_preview->putBackGroundColor(kButtonFace);
        m_preview->putPicturePath(m_strPfad);
    } else {
        m_preview->putBackGroundColor(m_txtBildName->text());
        m_preview->putPicturePath(QString());
    }
    m_preview->Show_Image();
}

} // namespace zerin
