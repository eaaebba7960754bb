#pragma once

#include "Balance3Run.h"
#include "PanelHost.h"
#include "PictureSlotRow.h"
#include "WindowInterfaces.h"

#include <QRect>
#include <QWidget>
#include <array>

class QAction;
class QGroupBox;
class QPlainTextEdit;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zerin {

class AddressTabs;
class AnimationControl;
class Balance3Settings;

// The level 3 window "BE 3": the picture-object list, the slot view of the
// selected object, the balancing field that a run fills, the address tabs and
// the run settings, in five regions the user can resize. Any number of them
// can be open; each has its own list, selection, addresses and run.
class frmBalance3 final : public QWidget,
                          public ILevelWindow,
                          public IPictureObjectList,
                          public IMdiChild,
                          public ITextAddressTarget,
                          public IPanelHost
{
    Q_OBJECT

public:
    explicit frmBalance3(QWidget* parent = nullptr);
    ~frmBalance3() override;

    // ILevelWindow
    int levelNumber() const override { return 3; }
    qint32 Startflag() const override { return m_run.Startflag(); }
    void setStartflag(qint32 value) override { m_run.setStartflag(value); }
    void init_Bilder_BE(const QString& strWaehleDatei) override;
    std::optional<ListItemRef> selectedDatei() const override;
    int textAddressCount() const override;
    int pictureAddressCount() const override;

    // IPictureObjectList: reacts to the list's selection; another object (or
    // Refresh) shows its slots and ends a run; the mode returns to "Endlos".
    void BalancelvwDateiClick(bool Refresh) override;

    // ITextAddressTarget
    void clearTextAddresses() override;
    void addTextAddress(const QString& text) override;

    // IMdiChild
    void Form_Activate() override;
    void Form_Deactivate() override;

    // IPanelHost
    QWidget* hostWidget() override { return this; }
    ILevelWindow* hostLevelWindow() override { return this; }
    std::optional<ListItemRef> currentTerm() const override { return std::nullopt; }

    // Shows a picture object in the slot view and sets the caption.
    void init_Bilderbegriff(qint32 BildNr);
    void init_send3();
    void StretchPicture(qint32 fX, qint32 fY);
    // A toolbar button's key; an unknown key does nothing.
    void toolbarButtonClick(const QString& key);
    // The list's double-click: the selection handling, then the editor.
    void lvwDateiDoubleClick();

    // The list position of the object the slot view shows (0: none shown, or
    // not listed); a click on another position shows that entry's slots.
    qint32 glngActDatei3 = 0;

    Balance3Run& run() { return m_run; }
    QTreeWidget* lvwDatei() const { return m_lvwDatei; }
    AddressTabs* addressTabs() const { return m_tabs; }
    Balance3Settings* settings() const { return m_settings; }
    AnimationControl* animation() const { return m_animation; }
    const PictureSlotRow& slotView() const { return m_slotView; }
    const PictureSlotRow& balancingField() const { return m_fieldRow; }
    QSplitter* sizer() const { return m_sizer; }
    // The sizer's layout string, as saved and restored.
    QString layoutString() const;
    bool restoreLayoutString(const QString& text);
    // The layout of the regions' insides after the sizer moved them.
    void relayout();
    // The place the window takes when restored, in pixels of its screen.
    QRect defaultPlace() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildLayout();
    QWidget* buildSlotRegion(const QString& regionName, const QString& frameName,
                             const QString& caption, const QString& prefix, QGroupBox** frame);
    void Form_Load();
    void Form_Unload();
    void LoadBalancierungsFeld();
    void ClearDateiBildObjekte();
    void ClearBildObjekte();
    void DeleteBild();
    void sortList(int column);
    void placeBoxes(const PictureSlotRow& row, const std::array<QRect, 12>& places);
    void syncRun();
    void runStart();
    QTreeWidgetItem* selectedItem() const;
    // glngActDatei3 follows the shown object to its place after the list was
    // refilled or sorted, or another object was shown.
    void followShownObject();

    // The picture-object editor ("new", "edit", the list's double-click) and
    // the picture-object report ("preview", "print").
    void NewBild();
    void EditBild();
    void PrintBild(int mode);

    Balance3Run m_run;
    QToolBar* m_toolbar = nullptr;
    QSplitter* m_sizer = nullptr;
    QSplitter* m_right = nullptr;
    QSplitter* m_bottom = nullptr;
    QTreeWidget* m_lvwDatei = nullptr;
    QWidget* m_picture3 = nullptr;
    QWidget* m_picture4 = nullptr;
    QGroupBox* m_fraBildObjekte = nullptr;
    QGroupBox* m_fraBalancierungsFeld = nullptr;
    QPlainTextEdit* m_txtRegel = nullptr;
    AddressTabs* m_tabs = nullptr;
    Balance3Settings* m_settings = nullptr;
    AnimationControl* m_animation = nullptr;
    PictureSlotRow m_slotView;
    PictureSlotRow m_fieldRow;
    std::array<QRect, 12> m_slotPlaces;  // twips, inside fra_BILD_OBJEKTE
    std::array<QRect, 12> m_fieldPlaces; // twips, inside fra_BALANCIERUNGS_FELD

    bool m_sortedByUser = false;
    // The picture object the slot view shows; 0: none.
    qint32 m_shownBildNr = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_sortKey = 0;
    bool m_unloaded = false;
    bool m_placed = false;
};

} // namespace zerin
