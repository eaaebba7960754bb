#pragma once

class QGroupBox;
class QLabel;
class QTreeView;
class QWidget;

namespace zerin {

// The windows' designs were measured with a smaller font than the program
// shows and with frames whose caption sits on the border line. These give a
// text the room it needs here and a control its place inside its frame, and
// keep the design where that is enough.

// A list column of the design's width in twips, or wider where its caption
// needs more. A column of width 0 stays at 0: it only holds values.
void setColumnTwips(QTreeView* list, int column, int widthTwips);

// The list never becomes so narrow that the caption of its first column is
// cut, also while its vertical scroll bar shows.
void keepFirstCaptionWhole(QTreeView* list);

// A label at least as wide as its text; it keeps its left edge, or its right
// edge when it stands before the field it names.
void widenToText(QLabel* label);
void widenToTextKeepingRightEdge(QLabel* label);

// The controls of a frame placed by hand keep inside its inner area: one that
// reaches up into the band of the caption (taller here than in the design)
// moves down, one that reaches past the foot moves up, a list or text box
// gives up the height instead; one that runs past the right border ends
// there. A control on the border line itself (top 0, beside the caption)
// stays.
void fitIntoFrame(QGroupBox* frame);

// The panel grey of the designed windows as a widget's background, with the
// captions of its disabled controls in the darker grey that stays readable
// on it (the style's own disabled grey is the panel grey itself).
void greyPanel(QWidget* panel);

} // namespace zerin
