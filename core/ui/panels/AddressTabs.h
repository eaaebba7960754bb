#pragma once

#include "PictureFileChooser.h"

#include <QImage>
#include <QStringList>
#include <QTabWidget>
#include <memory>

class QPushButton;
class QTreeWidget;

namespace zerin {

class IPanelHost;
class PicturePreview;

// How a level lays out its address tab.
struct AddressTabsOptions
{
    // True: the controls of each tab lie on the panels PictureAdressenText
    // and PictureAdressenBild, which the fitting sizes too. False (BE 5): they
    // lie directly on the tab pages.
    bool addressPanels = true;
    // The height in twips the preview fits a picture into; 0: the tab's height
    // less the room of its buttons.
    qint32 previewFitHeight = 0;
};

// The address tab `SSTab1`: "Text-Adressen-Feld" with TEXT_ADRESSEN_FELD,
// cmdEdit and cmdDeleteAdresse; "Bild-Adressen-Feld" with BILD_ADRESSEN_FELD,
// cmdWesenAdd, cmdWesenDel and the preview imgBildAdresse. The hidden
// Picture1 is kept as the picture it holds. The controls inside the tabs are
// fitted to the tab's size each time it changes.
class AddressTabs final : public QTabWidget
{
    Q_OBJECT

public:
    explicit AddressTabs(IPanelHost* host, AddressTabsOptions options = {},
                         QWidget* parent = nullptr);
    ~AddressTabs() override;

    QTreeWidget* textList() const { return m_textList; }
    QTreeWidget* pictureList() const { return m_pictureList; }

    // What a level window answers for IAddressLists and ITextAddressTarget.
    int textAddressCount() const;
    int pictureAddressCount() const;
    void clearTextAddresses();
    void addTextAddress(const QString& text);
    QStringList textAddresses() const;
    QStringList pictureAddresses() const;
    // Empties the text list and puts in the one entry "Ausgänge" (window load).
    void resetTextAddresses();

    // The handlers of the buttons (the key handlers call them too, whether the
    // buttons are enabled or not).
    void editTextAddresses();      // cmdEdit
    void deleteTextAddresses();    // cmdDeleteAdresse
    void addPictureAddress();      // cmdWesenAdd
    void deletePictureAddresses(); // cmdWesenDel

    // Previews the current picture address.
    void ShowBildAdresse();
    // Draws the picture held in Picture1 into imgBildAdresse, fitted into
    // fX x fY twips.
    void StretchPicture(qint32 fX, qint32 fY);

    // The picture Picture1 holds (null when none).
    const QImage& picture1() const { return m_picture1; }
    // The preview's picture size in twips as last drawn (0 x 0 when empty).
    QSize previewSizeTwips() const;

    // Fits the controls of both tabs to the tab's size (done on every resize).
    void fitToTab();

    // The design height of the tab (2548 twips), and the least it needs to
    // show a few entries beside its buttons.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Replaces the file dialog of "&Hinzufügen" (tests).
    void setPictureFileChooser(std::unique_ptr<IPictureFileChooser> chooser);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTextTab();
    void buildPictureTab();
    void placeDesign();
    void removeMarked(QTreeWidget* list, bool pictures);
    int heightTwips() const;
    int widthTwips() const;
    void placeTwips(QWidget* widget, int left, int top, int width, int height);

    IPanelHost* m_host = nullptr;
    AddressTabsOptions m_options;
    QWidget* m_textPage = nullptr;
    QWidget* m_picturePage = nullptr;
    QWidget* m_textPanel = nullptr;    // PictureAdressenText (or the page)
    QWidget* m_picturePanel = nullptr; // PictureAdressenBild (or the page)
    QTreeWidget* m_textList = nullptr;
    QTreeWidget* m_pictureList = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdDeleteAdresse = nullptr;
    QPushButton* m_cmdWesenAdd = nullptr;
    QPushButton* m_cmdWesenDel = nullptr;
    PicturePreview* m_preview = nullptr;
    QWidget* m_picture1Box = nullptr;
    QImage m_picture1;
    std::unique_ptr<IPictureFileChooser> m_fileChooser;
};

} // namespace zerin
