#pragma once

#include <QDialog>
#include <QHash>
#include <QVariant>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QTabWidget;

namespace zerin {

class clsTooltip;

// The dialog's pending serial values: selecting an option records its value
// here, OK takes them over. gvarPortNeu, shared with the sender, lives with the
// other globals.
inline QString gstrBaudNeu;
inline QString gstrParityNeu;
inline QString gstrDataNeu;
inline QString gstrStopNeu;
inline QVariant gvarShakeNeu;

// The settings dialog "Optionen": serial port and its settings, start level,
// status-bar echo and BE 7's code digits. Loads the current values when it is
// created; OK stores them in the INI file and the globals, Cancel (also Enter
// and Esc) stores nothing. The other serial settings are shown but cannot be
// changed; OK stores back what was loaded, also a value that matches none of
// the options.
class frmConfigScrn final : public QDialog
{
    Q_OBJECT

public:
    explicit frmConfigScrn(QWidget* parent = nullptr);
    ~frmConfigScrn() override;

    // The OK button's work (also reachable by clicking it).
    void OKButton_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSerialTab();
    QWidget* buildMoreTab();
    QRadioButton* option(QWidget* parent, const QString& name, const QString& caption);
    void recordOnSelect(QRadioButton* button, std::function<void()> record);

    void Form_Load();
    void loadSerialOptions();
    void showStepError(const QString& key);
    bool store(const QString& key, const QString& value);

    clsTooltip* mclsTooltip = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QHash<int, QRadioButton*> ComPort;
    QHash<QString, QRadioButton*> m_baud;
    QHash<QString, QRadioButton*> m_data;
    QHash<QString, QRadioButton*> m_stop;
    QHash<QString, QRadioButton*> m_parity;
    QHash<int, QRadioButton*> m_flow;
    QCheckBox* chkBalancierungsleiste = nullptr;
    QHash<int, QRadioButton*> optStartBE;
    QHash<int, QRadioButton*> optCodeStellen;
};

} // namespace zerin
