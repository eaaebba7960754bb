#pragma once

#include <QColor>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace zerin {

// The panel grey of the designed windows.
inline const QColor kPanelGrey(0xC0, 0xC0, 0xC0);

// The hidden description "txtRegel" a window keeps beneath its list or field:
// read-only, disabled, in the designed 13.5-pt type, grey on the panel grey so
// it never stands out.
QPlainTextEdit* makeRuleText(QWidget* parent, const QString& text,
                             const QColor& textColour = kPanelGrey);

} // namespace zerin
