#pragma once

#include "Balance3Run.h"
#include "LevelFrame.h"
#include "PictureSlotRow.h"

#include <QRect>
#include <array>

class QGroupBox;
class QPlainTextEdit;
class QSplitter;

namespace zerin {

class Balance3Settings;

// The level 3 window "BE 3": the level frame over the picture objects, with the
// slot view of the selected object, the balancing field that a run fills, the
// address tabs and the run settings, in five regions the user can resize. Any
// number of them can be open; each has its own list, selection, addresses and
// run.
class frmBalance3 final : public LevelFrame, public IPictureObjectList
{
    Q_OBJECT

public:
    explicit frmBalance3(QWidget* parent = nullptr);
    ~frmBalance3() override;

    // ILevelWindow
    qint32 Startflag() const override { return m_run.Startflag(); }
    void setStartflag(qint32 value) override { m_run.setStartflag(value); }
    void init_Bilder_BE(const QString& strWaehleDatei) override;

    // IPictureObjectList: reacts to the list's selection; another object (or
    // Refresh) shows its slots and ends a run; the mode returns to "Endlos".
    void BalancelvwDateiClick(bool Refresh) override;

    // IPanelHost: BE 3 has no term list.
    std::optional<ListItemRef> currentTerm() const override { return std::nullopt; }

    // Shows a picture object in the slot view and sets the caption.
    void init_Bilderbegriff(qint32 BildNr);
    void init_send3();
    void StretchPicture(qint32 fX, qint32 fY);
    // The list's double-click: the selection handling, then the editor.
    void lvwDateiDoubleClick() override;

    // The list position of the object the slot view shows (0: none shown, or
    // not listed); a click on another position shows that entry's slots.
    qint32 glngActDatei3 = 0;

    Balance3Run& run() { return m_run; }
    Balance3Settings* settings() const { return m_settings; }
    const PictureSlotRow& slotView() const { return m_slotView; }
    const PictureSlotRow& balancingField() const { return m_fieldRow; }
    // The layout of the regions' insides after the sizer moved them.
    void relayout();

protected:
    // LevelFrame
    qint32& shownPosition() override { return glngActDatei3; }
    void prepareLoad() override;
    void refillList(const QString& strWaehleDatei) override { init_Bilder_BE(strWaehleDatei); }
    void listClicked() override { BalancelvwDateiClick(false); }
    void showListed(qint32 number) override;
    void showNone() override { init_Bilderbegriff(0); }
    void chooseEndless() override;
    void rebuildRunText() override { init_send3(); }
    void newObject() override { NewBild(); }
    void editObject() override { EditBild(); }
    void deleteObject() override { DeleteBild(); }
    void printObject(int mode) override;
    const QObject* startflagRun() const override { return &m_run; }
    void stopRunTimers() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QWidget* buildSlotRegion(const QString& regionName, const QString& frameName,
                             const QString& caption, const QString& prefix, QGroupBox** frame);
    void LoadBalancierungsFeld();
    void ClearDateiBildObjekte();
    void ClearBildObjekte();
    void placeBoxes(const PictureSlotRow& row, const std::array<QRect, 12>& places);
    void syncRun();
    void runStart();

    // The picture-object editor ("new", "edit", the list's double-click), the
    // deletion and the picture-object report ("preview", "print").
    void NewBild();
    void EditBild();
    void DeleteBild();
    void PrintBild(int mode);

    Balance3Run m_run;
    QSplitter* m_right = nullptr;
    QSplitter* m_bottom = nullptr;
    QWidget* m_picture3 = nullptr;
    QWidget* m_picture4 = nullptr;
    QGroupBox* m_fraBildObjekte = nullptr;
    QGroupBox* m_fraBalancierungsFeld = nullptr;
    QPlainTextEdit* m_txtRegel = nullptr;
    Balance3Settings* m_settings = nullptr;
    PictureSlotRow m_slotView;
    PictureSlotRow m_fieldRow;
    std::array<QRect, 12> m_slotPlaces;  // twips, inside fra_BILD_OBJEKTE
    std::array<QRect, 12> m_fieldPlaces; // twips, inside fra_BALANCIERUNGS_FELD
};

} // namespace zerin
