#pragma once

class QPlainTextEdit;
class QTextEdit;

namespace zerin {

// Every multi-line text box of the program takes Tab as the other fields do:
// Tab and Shift+Tab move the focus on and back instead of typing a tab
// character, which no stored text wants, and which would leave a keyboard
// user no way out of the box. Where no other control of the window takes the
// focus, Tab does nothing. Ctrl+Tab types nothing either; it is the MDI
// area's key for the next child window.
void passTabOn(QPlainTextEdit* box);
void passTabOn(QTextEdit* box);

} // namespace zerin
