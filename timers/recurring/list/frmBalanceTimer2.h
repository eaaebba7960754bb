#pragma once

#include "TimerListFill.h"
#include "TimerListFrame.h"

#include <memory>

namespace zerin {

// The list of the recurring timer entries of one level ("Timer BE n") in the
// timer list frame: one row per entry with its texts and a status icon
// renewed every 2 seconds. From here the user opens the entry editor, deletes
// marked or finished entries, sorts, previews and prints the list. Level 3
// lists Timer3 (picture objects), every other level the Timer2 rows of its
// level.
class frmBalanceTimer2 final : public TimerListFrame, public ITimerListWindow
{
    Q_OBJECT

public:
    explicit frmBalanceTimer2(QWidget* parent = nullptr);
    ~frmBalanceTimer2() override;

    // ITimerListWindow. The level is set once, before the window loads;
    // setting it loads the window.
    qint32 lngBETimer() const override { return m_level; }
    void setLngBETimer(qint32 level) override;
    void AktualisierenTimerListe() override;

    TimerListFill& fill() { return *m_fill; }

    void toolbarButtonClick(const QString& key) override;
    // The 2-second refresh: icons only.
    void refreshTick() override;
    // A click on the column head 1 to 9.
    void columnClick(int column) override;

    void NewTimer2();
    void NewTimer3();
    void EditTimer2();
    void EditTimer3();
    void DeleteTimer2();
    void DeleteTimer3();
    void DeleteErledigteTimer2();
    void DeleteErledigteTimer3();
    void SelectAllTimer2();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void fillList(bool reload, bool iconsOnly);
    void openEditor(qint32 level, bool isNew);
    void deleteMarked(bool timer3);
    void deleteFinished(bool timer3);

    qint32 m_level = 0;
    bool m_loaded = false;
    bool m_unloaded = false;
    std::unique_ptr<TimerListFill> m_fill;
};

} // namespace zerin
