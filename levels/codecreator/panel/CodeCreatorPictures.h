#pragma once

#include <QIcon>
#include <QPixmap>

namespace zerin {

// The draw animation of source 3: frame 0 to 7, a wheel of the ten digits
// whose lit segment turns one eighth further each frame.
QPixmap drawAnimationFrame(int frame, const QSize& size);
// The picture shown while no draw runs: the same wheel, unlit.
QPixmap drawRestPicture(const QSize& size);
// The picture of the clear buttons.
QIcon clearSourceIcon();

} // namespace zerin
