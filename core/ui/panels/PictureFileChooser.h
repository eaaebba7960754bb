#pragma once

#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace zerin {

// The file-open dialog behind "&Hinzufügen" of the picture addresses: one
// existing file per call, the read-only box hidden.
struct PictureFileRequest
{
    QString title;
    // Filters in the dialog's own form ("text|pattern|text|pattern").
    QString filter;
    // 1-based index of the filter shown first.
    int filterIndex = 1;
};

class IPictureFileChooser
{
public:
    virtual ~IPictureFileChooser() = default;
    // The chosen file's full path; no value when the user cancels.
    virtual std::optional<QString> chooseFile(QWidget* parent,
                                              const PictureFileRequest& request) = 0;
};

// The file dialog: its filters as the request writes them, matching any
// letter case.
std::unique_ptr<IPictureFileChooser> makeDialogPictureFileChooser();

} // namespace zerin
