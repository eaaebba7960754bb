#pragma once

class QWidget;

namespace zerin {

// A length given in twips (1440 to the inch) in pixels of the widget's screen.
int twips(const QWidget* widget, int value);

// A length in pixels of the widget's screen as twips (rounded half to even).
int pixelsToTwips(const QWidget* widget, int pixels);

} // namespace zerin
