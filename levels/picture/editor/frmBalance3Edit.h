#pragma once

#include "PictureObjectStore.h"
#include "PictureSlotRow.h"
#include "WindowInterfaces.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

class QAction;
class QToolBar;
class QToolButton;

namespace zerin {

// The picture-object editor: the twelve slots of one picture object, each a
// picture file or a colour, filled by its four buttons (colour, picture file,
// favourite, delete). Edits stay in the dialog until a save writes them;
// closing never asks. Opened modally through IPictureObjectEditor; lngBE -1
// shows the object read-only. It unloads itself when it closes.
class frmBalance3Edit final : public QDialog, public IPictureObjectEditor
{
public:
    explicit frmBalance3Edit(QWidget* parent = nullptr);
    ~frmBalance3Edit() override;

    // IPictureObjectEditor
    void setCallingForm(QWidget* opener) override { m_frmCallingForm = opener; }
    void setNewFlag(bool isNew) override { m_blnNewFlag = isNew; }
    void setBE(qint32 level) override { m_lngBE = level; }
    void setBildNr(qint32 bildNr) override { m_lngBildNr = bildNr; }
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    void LoadDefault() override;
    void showModal() override;

    // The public members as the openers and the favourites manager read them.
    bool blnNewFlag() const { return m_blnNewFlag; }
    qint32 lngBildNr() const { return m_lngBildNr; }
    qint32 lngBE() const { return m_lngBE; }
    bool CancelFlag() const { return m_CancelFlag; }
    const BildSlot& slot(int slotNr) const { return m_mudtSlots.at(size_t(slotNr)); }

    // The toolbar's buttons by key: "save", "saveas", "saveexit", "exit".
    void runKey(const QString& key);
    QAction* key(const QString& name) const { return m_keys.value(name); }

    // The slot buttons' pictures, for a look.
    static constexpr int kSlots = 12;

private:
    void buildToolbar();
    void buildSlots();
    void ClearSlots();
    bool SaveBild();
    void refreshBalance3Windows(const QString& name);

    void cmdColor_Click(int n);
    void cmdPicture_Click(int n);
    void cmdFavorit_Click(int n);
    void cmdDel_Click(int n);
    void setSlot(int n, const QString& begriff, qint32 typ, const QString& beschreibung);

    QToolBar* m_toolbar = nullptr;
    QHash<QString, QAction*> m_keys;
    std::array<QToolButton*, 13> m_cmdColor{};
    std::array<QToolButton*, 13> m_cmdPicture{};
    std::array<QToolButton*, 13> m_cmdFavorit{};
    std::array<QToolButton*, 13> m_cmdDel{};
    std::unique_ptr<PictureSlotRow> m_boxes;

    QPointer<QWidget> m_frmCallingForm;
    bool m_blnNewFlag = false;
    qint32 m_lngBildNr = 0;
    bool m_CancelFlag = false;
    QString m_BildFarbName;
    QString m_BildFarbBeschreibung;
    qint32 m_BildFarbTyp = 0;
    qint32 m_lngBE = 0;

    BildSlots m_mudtSlots{};
    SlotFlags m_emptied{};
};

} // namespace zerin
