#pragma once

#include <QProxyStyle>

class QFont;

namespace zerin {

// How many pixels the accents and dots on capitals (Ä, Ö, Ü, É) reach above
// the ascent the font reports; 0 when they stay within it. Many fonts report
// an ascent that holds the capitals but not what stands on them, so a row
// only as tall as the font's height cuts the dots off "Ö" and "Ü".
int accentOverhang(const QFont& font);

// The program's look: the platform's own style, with room above and below
// the text of every row of a list, tree, table and combo-box list for the
// accents on capitals, and the one line of a label, option or button that is
// no taller than its font moved down as far as its accents need and the foot
// of its text allows. Every term is stored in capitals, so the program must
// show them whole.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
};

// Gives the application the program's look; a second call changes nothing.
void useProgramStyle();

} // namespace zerin
