#pragma once

#include <QString>

class QWidget;

namespace zerin {

// How the main window's menu items open their child windows, by form name
// through the window registry: a form without a registered factory opens
// nothing. Each operation returns the window it opened or brought forward
// (nullptr when none).
class ChildWindowOpener final
{
public:
    // "frmBalance1" .. "frmBalance7".
    static QString levelFormName(int level);
    // "BE 1" .. "BE 7": how every caption of a level window begins.
    static QString levelText(int level);

    // BE 1: one window, created on first use; maximised again at every use,
    // restored when minimised and brought to the front.
    static QWidget* openBalance1();
    // A window with one instance shown in its own state (the BE 1 timer list,
    // the address book): created on first use, restored when minimised when
    // `restore`, brought to the front.
    static QWidget* showSingle(const QString& formName, bool restore);
    // BE 2 .. BE 7: any number of windows. When a window of the level is open,
    // the user is asked whether to start another one; No brings the first such
    // window forward instead.
    static QWidget* openLevel(int level);
    // A modal dialog, created afresh and destroyed when it closes.
    static void showModal(const QString& formName, QWidget* parent);

private:
    static QWidget* create(const QString& formName);
};

} // namespace zerin
