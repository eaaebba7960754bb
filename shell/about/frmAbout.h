#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zerin {

class VbTimer;

// The about box "Info": product name and version, the maker's contact block
// with a web link, a legal notice, and the system-information button.
class frmAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Starts the system-information tool or says that none is available.
    void ShowSystemInfo();
    // Whether the link is shown underlined (the pointer is over it).
    bool linkHovered() const { return m_hover; }

    // The maker's data shown in the box.
    static QString productName();
    static QString versionText();
    // "Version " and the major, minor and revision numbers of a version text
    // such as "2.03.0004", each without leading zeros: "Version 2.3.4".
    static QString versionTextFor(const QString& version);
    static QString webAddress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                     int width, int height, bool bold);
    void setHover(bool hover);
    void watchPointer();
    void openLink();

    QLabel* m_lblHyperlink = nullptr;
    VbTimer* m_timer1 = nullptr;
    bool m_hover = false;
};

} // namespace zerin
