/*
 * Supplies a chooser that runs one modal QFileDialog per call and returns the single existing file
 * that was picked.
 */
#include "PictureFileChooser.h"

#include "FileDialogFilter.h"

#include <QFileDialog>

namespace zerin {

namespace {

class DialogPictureFileChooser final : public IPictureFileChooser
{
public:
    std::optional<QString> chooseFile(QWidget* parent, const PictureFileRequest& request) override
    {
        QFileDialog dialog(parent, request.title);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // The file and its folder must exist.
        dialog.setFileMode(QFileDialog::ExistingFile);
        setFileDialogFilter(dialog, request.filter, request.filterIndex);
        // Cancelling, or accepting with nothing selected, yields no value; ExistingFile allows
        // only one file, so the first entry is the choice.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

} // namespace

std::unique_ptr<IPictureFileChooser> makeDialogPictureFileChooser()
{
    return std::make_unique<DialogPictureFileChooser>();
}

} // namespace zerin
