#pragma once

#include <QImage>

class QVideoFrame;

namespace zerin {

// The picture of a decoded video frame, made on the processor alone: the frame
// is mapped and its pixels converted here. Qt's own conversion goes through a
// graphics context, which it creates on first use; on a desktop without a
// graphics driver that loads a software renderer and holds the thread for
// hundreds of milliseconds. Safe on any thread. A frame that cannot be mapped,
// or whose pixel format is not known here, gives a null image.
QImage frameImage(const QVideoFrame& frame);

} // namespace zerin
