#pragma once

#include "ExchangeImport.h"
#include "WindowInterfaces.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeView;
class QTreeWidget;

namespace zerin {

class ImportListModel;
class ImportTermsModel;

// The data exchange window "Datenaustausch": one page for the file objects of
// BE 1, 2, 4, 6 and 7 and one for the picture objects of BE 3, each with an
// export of the ticked objects into an exchange file and an import that reads
// such a file, previews its objects and takes the ticked ones over by name.
// The window exists once; every opening after a close starts from the defaults.
class frmDatenaustausch final : public QWidget, public IMdiChild
{
    Q_OBJECT

public:
    explicit frmDatenaustausch(QWidget* parent = nullptr);
    ~frmDatenaustausch() override;

    // Refill the export lists.
    void init_Datei();
    void init_Bild();

    // The buttons' handlers (also reached from tests).
    void cmdExport_Click();
    void cmdBildExport_Click();
    void cmdEinlesen_Click();
    void cmdBildEinlesen_Click();
    void cmdImport_Click();
    void cmdBildImport_Click();
    void lvwImpDatei_Click();
    void lvwImpBild_Click();

    QString mstrAblageBilder() const { return m_ablageBilder; }

    void Form_Activate() override;
    void Form_Deactivate() override;
    // Its outer size 10485 x 8715 twips (larger when its frame needs it),
    // centred on the screen, 700 twips above the middle.
    std::optional<QRect> openingPlace(const QSize& frameSize) const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one page; the picture page adds the picture store row.
    struct Page
    {
        QGroupBox* exportFrame = nullptr;
        QTreeWidget* lvwExport = nullptr;
        QLabel* lblPath = nullptr;
        QLineEdit* txtPath = nullptr;
        QToolButton* cmdSearch = nullptr;
        QLabel* lblFile = nullptr;
        QLineEdit* txtFile = nullptr;
        QPushButton* cmdExport = nullptr;
        QGroupBox* importFrame = nullptr;
        QLabel* lblImport = nullptr;
        QLineEdit* txtImport = nullptr;
        QPushButton* cmdImportPath = nullptr;
        QPushButton* cmdEinlesen = nullptr;
        // The import and term lists show the read rows through models.
        QTreeView* lvwImp = nullptr;
        QTreeView* lvwBegriffe = nullptr;
        ImportListModel* impRows = nullptr;
        ImportTermsModel* termRows = nullptr;
        QWidget* strip = nullptr;
        QPushButton* cmdTake = nullptr;
        QCheckBox* chkInsert = nullptr;
        // Export list sort: key column (1-based) and ascending.
        int sortColumn = 1;
        bool ascending = true;
        bool sorted = false;
    };

    void buildPage(Page& page, QWidget* host, bool pictures);
    void Form_Load();
    void fillExportList(Page& page, const QString& sql);
    void exportColumnClick(Page& page, int column);
    void tickAll(QTreeWidget* list);
    void exportData(Page& page, ExchangeKind kind);
    void readImport(Page& page, ExchangeImport& import);
    void showTerms(Page& page);
    void takeOver(Page& page, ExchangeImport& import);
    void chooseFolder(QLineEdit* field);
    void chooseImportFile(QLineEdit* field);
    void layoutControls();
    void place(QWidget* w, int left, int top, int width, int height);
    void showError(const QString& text);

    QToolBar* Toolbar1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblAblageBilder = nullptr;
    QLineEdit* txtAblageBilder = nullptr;
    QToolButton* cmdAblageBilder = nullptr;
    Page m_files;
    Page m_pictures;

    QString m_ablageBilder;                            // mstrAblageBilder, ends in "/"
    QString m_lastImportFile;                          // the open-file dialog starts from it
    ExchangeImport m_importDatei{ExchangeKind::Datei}; // mrsImportDatei
    ExchangeImport m_importBild{ExchangeKind::Bild};   // mrsImportBild
    bool m_unloaded = false;
};

} // namespace zerin
