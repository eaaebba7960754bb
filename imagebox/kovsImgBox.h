#pragma once

#include "ostrapic_export.h"

#include <QFrame>
#include <QRectF>
#include <QString>
#include <optional>

class QLabel;
class QMimeData;

namespace zerin::ostrapic {

class DisplayBox;

// The image box: shows a picture file scaled into the box with its aspect
// ratio kept, or a plain colour, with or without a single-line border.
//
// Inside it lies the display box `Picture2` (its colour and the painted
// picture; every event comes from it) and the hidden holder `Picture1`, which
// holds the picture of the last load (nothing after a load that failed) only
// at the size it is painted, never at full size. The display box's place and
// size are kept in twips, at 15 twips per pixel.
//
// Hosts set the colour, the path and the border at run time and then call
// Show_Image; nothing is stored between runs. The members below keep the order
// of the control's interface; the events keep their order too (PicClick first,
// PicOLEStartDrag last).
class OSTRAPIC_EXPORT kovsImgBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(PosVal Position READ Position WRITE putPosition)
    Q_PROPERTY(PicBorder Border READ Border WRITE putBorder)
    Q_PROPERTY(QString BackGroundColor READ BackGroundColor WRITE putBackGroundColor)
    Q_PROPERTY(QString PicturePath READ PicturePath WRITE putPicturePath)

public:
    // Anchor positions of the display box. 0, "no position", is no member and
    // places the box like TopLeft.
    enum PosVal : qint32
    {
        TopLeft = 1,
        TopCenter = 2,
        TopRight = 3,
        CenterLeft = 4,
        center = 5,
        CenterRight = 6,
        BottomLeft = 7,
        BottomCenter = 8,
        BottomRight = 9,
    };
    Q_ENUM(PosVal)

    enum PicBorder : qint32
    {
        Aus = 0,
        Ein = 1,
    };
    Q_ENUM(PicBorder)

    // The error text of a refused property value.
    static const QString kInvalidPropertyValue;
    // The failure text of a fit without a picture to fit.
    static const QString kInvalidPicture;

    explicit kovsImgBox(QWidget* parent = nullptr);
    ~kovsImgBox() override;

    // Stored only; the box itself never reads it.
    PosVal Position() const { return m_position; }
    void putPosition(PosVal Position) { m_position = Position; }

    // 0 no border, 1 single-line border, at once. Any other value is refused:
    // false, the error text in *error, the border unchanged, no notification.
    bool putBorder(int value, QString* error = nullptr);
    PicBorder Border() const { return m_border; }

    // The colour as the signed decimal text of its code ("255" red,
    // "12632256" light grey, "-2147483627" the 3-D dark shadow). Takes effect
    // at once on the whole box and erases the painted picture. A text that is
    // no number in the 32-bit range, or a code that names no colour, changes
    // nothing; the notification is sent in every case.
    void putBackGroundColor(const QString& text);
    QString BackGroundColor() const;

    // Stored unchanged; nothing is loaded or painted until Show_Image or a
    // resize.
    void putPicturePath(const QString& path);
    QString PicturePath() const { return m_picturePath; }

    // Applies the border again.
    Q_INVOKABLE void SetBorder();
    // Moves the display box to an anchor of the inner area; any position but
    // 0 to 9 leaves it where it is. Repaints in every case.
    Q_INVOKABLE void SetPosition(zerin::ostrapic::kovsImgBox::PosVal Position = PosVal{});
    // SetBorder, then loading, fitting and painting the picture named by the
    // path (a blank path loads nothing), then SetPosition. A picture that
    // cannot be loaded leaves the box showing its colour, and is reported once.
    Q_INVOKABLE void Show_Image(zerin::ostrapic::kovsImgBox::PosVal Position = PosVal{});

    // The display box's place and size in twips (x = left, y = top).
    QRectF displayBoxTwips() const { return m_boxTwips; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // The change notification of a property: "Border", "BackGroundColor" or
    // "PicturePath".
    void PropertyChanged(const QString& PropertyName);

    // The display box's events. The arguments are handed by reference; the
    // change a handler makes goes back to the display box. X and Y are in the
    // display box's pixels; Button and Shift are masks (1 left, 2 right,
    // 4 middle; 1 Shift, 2 Ctrl, 4 Alt); KeyCode is a virtual-key code. The
    // control-drag and OLE drag events have no source on this platform: they
    // are declared for hosts that connect to them, and never raised.
    void PicClick();
    void PicDblClick();
    void PicGotFocus();
    void PicLostFocus();
    void PicDragDrop(QWidget*& Source, float& X, float& Y);
    void PicDragOver(QWidget*& Source, float& X, float& Y, qint16& State);
    void PicKeyDown(qint16& KeyCode, qint16& Shift);
    void PicKeyPress(qint16& KeyAscii);
    void PicKeyUp(qint16& KeyCode, qint16& Shift);
    void PicMouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void PicMouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void PicMouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void PicOLECompleteDrag(qint32& Effect);
    void PicOLEDragDrop(QMimeData*& Data, qint32& Effect, qint16& Button, qint16& Shift, float& X,
                        float& Y);
    void PicOLEDragOver(QMimeData*& Data, qint32& Effect, qint16& Button, qint16& Shift, float& X,
                        float& Y, qint16& State);
    void PicOLEGiveFeedback(qint32& Effect, bool& DefaultCursors);
    void PicOLESetData(QMimeData*& Data, qint16& DataFormat);
    void PicOLEStartDrag(QMimeData*& Data, qint32& AllowedEffects);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Report
    {
        Silent,
        Once
    };

    void runResizeStep();
    // The resize step's placing of the display box, without its load.
    void placeDisplayBoxForResize();
    void Load_Image(Report report);
    // The failure text when the holder's picture cannot be fitted.
    std::optional<QString> Fit_Image(qint32 a, qint32 b);
    // Paints the display box at once, or with the window's next paint while
    // the resize step runs.
    void repaintDisplayBox();
    void applyBorderStyle();
    void placeDisplayBox();
    QSizeF innerSizeTwips() const;

    QWidget* m_surface = nullptr; // the inner area, which clips the display box
    DisplayBox* Picture2 = nullptr;
    QLabel* Picture1 = nullptr;
    QSize m_heldPictureSize; // the full size of the picture the holder holds fitted
    QString m_picturePath;
    PosVal m_position = PosVal{};
    PicBorder m_border = Aus;
    QRectF m_boxTwips;
    QSize m_resizeStepSize; // the extent the last resize step worked with
    bool m_inResizeStep = false;
};

} // namespace zerin::ostrapic
