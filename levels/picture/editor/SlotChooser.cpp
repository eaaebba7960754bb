/*
 * Puts the platform's colour and file dialogs behind ISlotChooser and lets another chooser take
 * their place. slotChooser() returns the installed chooser while one is set. Otherwise it returns
 * one function-local DialogSlotChooser, made on first use, and setSlotChooser(nullptr) goes back
 * to it. The colour dialog's choice goes through bgrColorText, so callers get the same form of
 * text that a test chooser is expected to give.
 */
#include "SlotChooser.h"

#include "FileDialogFilter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

namespace zerin {

namespace {

class DialogSlotChooser final : public ISlotChooser
{
public:
    std::optional<QString> chooseColor(QWidget* parent) override
    {
        const QColor colour = QColorDialog::getColor(Qt::black, parent);
        if (!colour.isValid())
            return std::nullopt;
        return bgrColorText(colour.red(), colour.green(), colour.blue());
    }

    std::optional<QString> choosePicture(QWidget* parent) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name of a missing file is handed on to the caller's test.
        dialog.setFileMode(QFileDialog::AnyFile);
        // The pictures preselected.
        setFileDialogFilter(dialog, pictureDialogFilter(), 2);
        // A refused dialog and an empty selection both count as a cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString path = dialog.selectedFiles().constFirst();
        // The folder must exist.
        if (!QFileInfo(path).absoluteDir().exists())
            return std::nullopt;
        return path;
    }
};

DialogSlotChooser& dialogChooser()
{
    static DialogSlotChooser chooser;
    return chooser;
}

ISlotChooser* g_chooser = nullptr;

} // namespace

ISlotChooser& slotChooser()
{
    return g_chooser ? *g_chooser : dialogChooser();
}

void setSlotChooser(ISlotChooser* chooser)
{
    g_chooser = chooser;
}

QString pictureDialogFilter()
{
    return QStringLiteral("alle Dateien (*.*)|*.*|Bilder (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp");
}

QString bgrColorText(int red, int green, int blue)
{
    // Red fills the low byte, green the next byte and blue the third: (0, 128, 255) gives 0 |
    // 32768 | 16711680 = 16744448.
    return QString::number(qint32(red) | (qint32(green) << 8) | (qint32(blue) << 16));
}

} // namespace zerin
