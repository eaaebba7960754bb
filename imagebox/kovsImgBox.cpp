#include "kovsImgBox.h"

#include "BoxGeometry.h"
#include "ColorCode.h"
#include "DisplayBox.h"
#include "Reporter.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <algorithm>

namespace zerin::ostrapic {

namespace {

// The extent of a new box, 4305 x 2805 twips.
constexpr int kDefaultWidthTwips = 4305;
constexpr int kDefaultHeightTwips = 2805;

// The display box starts 5 twips in from the top-left corner and 10 twips
// smaller than the box.
constexpr float kResizeInsetTwips = 5.0f;

// Before a host sets a colour the box shows the button face, as such boxes
// always have.
constexpr int kButtonFaceIndex = 15;

// Only spaces make a path blank; any other character is left to the loader.
bool isBlank(const QString& path)
{
    return std::all_of(path.cbegin(), path.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

// A picture as the holder keeps it: its own size, from which every fit is
// computed, and its pixels only at the size they are painted.
struct FittedPicture
{
    QSize size;
    QImage pixels;
};

// Reads the picture file decoded straight at its painted size in the room.
// The full-size picture never exists: a photo costs what the box shows, a
// JPEG decodes at a fraction of its size, and a picture beyond the reader's
// allocation limit still shows. Only a regular file is read, since opening a
// FIFO or a device can block the user interface for good.
std::optional<FittedPicture> readFitted(const QString& path, QSize room)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    // A box too small for a pixel still checks that the file is a picture.
    const auto decodeSize = [room](QSize size) {
        return fitPicture(room, size).value_or(QSize()).expandedTo(QSize(1, 1));
    };
    const QSize size = reader.size();
    if (!size.isEmpty())
        reader.setScaledSize(decodeSize(size));
    QImage pixels = reader.read();
    if (pixels.isNull())
        return std::nullopt;
    if (size.isEmpty()) // a format that tells its size only by decoding
        return FittedPicture{pixels.size(),
                             pixels.scaled(decodeSize(pixels.size()), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation)};
    return FittedPicture{size, std::move(pixels)};
}

} // namespace

const QString kovsImgBox::kInvalidPropertyValue = QStringLiteral("Ungültiger Eigenschaftswert");
const QString kovsImgBox::kInvalidPicture = QStringLiteral("Ungültiges Bild");

kovsImgBox::kovsImgBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);

    m_surface = new QWidget(this);
    m_surface->setAutoFillBackground(true);

    Picture2 = new DisplayBox(m_surface);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    setFocusProxy(Picture2);

    Picture1 = new QLabel(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setVisible(false);

    connect(Picture2, &DisplayBox::clicked, this, &kovsImgBox::PicClick);
    connect(Picture2, &DisplayBox::doubleClicked, this, &kovsImgBox::PicDblClick);
    connect(Picture2, &DisplayBox::gotFocus, this, &kovsImgBox::PicGotFocus);
    connect(Picture2, &DisplayBox::lostFocus, this, &kovsImgBox::PicLostFocus);
    connect(Picture2, &DisplayBox::keyDown, this, &kovsImgBox::PicKeyDown);
    connect(Picture2, &DisplayBox::keyPressed, this, &kovsImgBox::PicKeyPress);
    connect(Picture2, &DisplayBox::keyUp, this, &kovsImgBox::PicKeyUp);
    connect(Picture2, &DisplayBox::mouseDown, this, &kovsImgBox::PicMouseDown);
    connect(Picture2, &DisplayBox::mouseMove, this, &kovsImgBox::PicMouseMove);
    connect(Picture2, &DisplayBox::mouseUp, this, &kovsImgBox::PicMouseUp);

    const qint32 buttonFace = systemColorCode(kButtonFaceIndex);
    const QColor initial = colorFromCode(buttonFace, palette()).value_or(QColor());
    Picture2->setBackColor(buttonFace, initial);
    QPalette surfacePalette = m_surface->palette();
    surfacePalette.setColor(QPalette::Window, initial);
    m_surface->setPalette(surfacePalette);

    resize(sizeHint());
    m_surface->setGeometry(contentsRect());
    runResizeStep();
}

kovsImgBox::~kovsImgBox()
{
    // Destroying a box that has the focus takes the focus from the display
    // box after this destructor has run; its focus-out must not reach a box
    // that is half gone.
    Picture2->disconnect(this);
}

QSize kovsImgBox::sizeHint() const
{
    return QSize(twipsToPixels(kDefaultWidthTwips), twipsToPixels(kDefaultHeightTwips));
}

bool kovsImgBox::putBorder(int value, QString* error)
{
    if (value != Aus && value != Ein) {
        if (error)
            *error = kInvalidPropertyValue;
        return false;
    }
    m_border = PicBorder(value);
    applyBorderStyle();
    Q_EMIT PropertyChanged(QStringLiteral("Border"));
    return true;
}

void kovsImgBox::putBackGroundColor(const QString& text)
{
    if (const std::optional<qint32> code = colorCodeFromText(text)) {
        if (const std::optional<QColor> color = colorFromCode(*code, palette())) {
            Picture2->setBackColor(*code, *color); // erases the painted picture
            QPalette surfacePalette = m_surface->palette();
            surfacePalette.setColor(QPalette::Window, *color);
            m_surface->setPalette(surfacePalette);
        }
    }
    Q_EMIT PropertyChanged(QStringLiteral("BackGroundColor"));
}

QString kovsImgBox::BackGroundColor() const
{
    return colorCodeToText(Picture2->backColorCode());
}

void kovsImgBox::putPicturePath(const QString& path)
{
    m_picturePath = path;
    Q_EMIT PropertyChanged(QStringLiteral("PicturePath"));
}

void kovsImgBox::SetBorder()
{
    applyBorderStyle();
}

void kovsImgBox::SetPosition(PosVal Position)
{
    if (const std::optional<QPointF> corner =
            anchorPosition(Position, innerSizeTwips(), m_boxTwips.size())) {
        m_boxTwips.moveTopLeft(*corner);
        placeDisplayBox();
    }
    repaintDisplayBox();
}

void kovsImgBox::Show_Image(PosVal Position)
{
    // A host may size a box before it is shown, when no resize event arrives
    // yet; the box then catches up with the resize step first. Its load is
    // left to the one below, which reads the file for the new size anyway.
    if (size() != m_resizeStepSize)
        placeDisplayBoxForResize();
    SetBorder();
    Load_Image(Report::Once);
    SetPosition(Position);
}

void kovsImgBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_surface->setGeometry(contentsRect());
    if (size() != m_resizeStepSize)
        runResizeStep();
}

void kovsImgBox::runResizeStep()
{
    const QScopedValueRollback<bool> inResizeStep(m_inResizeStep, true);
    placeDisplayBoxForResize();
    // A resize comes in bursts while a window edge is dragged: a picture that
    // cannot be fitted is reported by Show_Image only, never from here.
    Load_Image(Report::Silent);
}

void kovsImgBox::placeDisplayBoxForResize()
{
    m_resizeStepSize = size();
    const float tpp = kTwipsPerPixel;
    const float outerWidth = float(width()) * tpp;
    const float outerHeight = float(height()) * tpp;
    m_boxTwips = QRectF(kResizeInsetTwips, kResizeInsetTwips, outerWidth - 2 * kResizeInsetTwips,
                        outerHeight - 2 * kResizeInsetTwips);
    placeDisplayBox();
}

void kovsImgBox::Load_Image(Report report)
{
    if (isBlank(m_picturePath))
        return;

    // Read afresh every time, with the path exactly as stored, at the size
    // the fit below paints it.
    const QSizeF inner = innerSizeTwips();
    const QSize room = pictureRoom(float(inner.width()), float(inner.height()));
    std::optional<FittedPicture> picture = readFitted(m_picturePath, room);
    // A picture that cannot be read empties the holder, so that the box does
    // not go on showing the picture of an earlier path.
    if (picture) {
        Picture1->setPixmap(QPixmap::fromImage(std::move(picture->pixels)));
        m_heldPictureSize = picture->size;
    } else {
        Picture1->clear();
        m_heldPictureSize = QSize();
    }
    Picture1->adjustSize();

    const std::optional<QString> failure = Fit_Image(room.width(), room.height());
    if (failure && report == Report::Once)
        reportFailure(*failure);
}

std::optional<QString> kovsImgBox::Fit_Image(qint32 a, qint32 b)
{
    const std::optional<QSize> painted =
        m_heldPictureSize.isEmpty() ? std::nullopt : fitPicture(QSize(a, b), m_heldPictureSize);
    if (!painted) {
        Picture2->clearContent(); // the box shows its colour only
        return kInvalidPicture;
    }

    const float tpp = kTwipsPerPixel;
    m_boxTwips.setWidth(tpp * float(painted->width()));
    m_boxTwips.setHeight(tpp * float(painted->height()));
    placeDisplayBox();
    // The holder holds the picture at this size already, bar a box too small
    // for a pixel; the display box shares its pixels.
    QPixmap held = Picture1->pixmap();
    if (held.size() != *painted)
        held = held.scaled(*painted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Picture2->setContent(held);
    repaintDisplayBox();
    return std::nullopt;
}

void kovsImgBox::repaintDisplayBox()
{
    // A resize reaches the box while the host's window is still being laid
    // out (an MDI window restored and tiled, a splitter dragged). Painting at
    // once then paints the whole window half laid out, and Qt later copies
    // those pixels along when it moves the finished parts: a patch of
    // background stays over the boxes. Within the resize step the box is
    // painted with the rest of the window instead.
    if (m_inResizeStep)
        Picture2->update();
    else
        Picture2->repaint();
}

void kovsImgBox::applyBorderStyle()
{
    // The single-line border is the sunken two-pixel edge such boxes have
    // always had.
    const int style = m_border == Ein ? (QFrame::WinPanel | QFrame::Sunken) : QFrame::NoFrame;
    // Every Show_Image re-applies the border. Setting an unchanged style would
    // only queue a repaint of the box and of what lies beneath it, the host's
    // group frame among it, which the next picture's paint then draws at once.
    if (frameStyle() != style)
        setFrameStyle(style);
    m_surface->setGeometry(contentsRect());
}

void kovsImgBox::placeDisplayBox()
{
    Picture2->setGeometry(twipsToPixels(m_boxTwips.x()), twipsToPixels(m_boxTwips.y()),
                          std::max(0, twipsToPixels(m_boxTwips.width())),
                          std::max(0, twipsToPixels(m_boxTwips.height())));
}

QSizeF kovsImgBox::innerSizeTwips() const
{
    const float tpp = kTwipsPerPixel;
    const QRect inner = contentsRect();
    return QSizeF(float(inner.width()) * tpp, float(inner.height()) * tpp);
}

} // namespace zerin::ostrapic
