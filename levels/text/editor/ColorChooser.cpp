/*
 * Supplies the colour chooser: a QColorDialog-based default, or the chooser installed last until
 * nullptr is installed again.
 */
#include "ColorChooser.h"

#include "DateiStore.h"

#include <QColorDialog>

namespace zerin {

namespace {

class DialogColorChooser final : public ColorChooser
{
public:
    std::optional<qint32> chooseColor(QWidget* parent, qint32 initial) override
    {
        const QColor chosen = QColorDialog::getColor(colorFromVb(initial), parent);
        // An invalid colour is the dialog's answer to Cancel.
        if (!chosen.isValid())
            return std::nullopt;
        return vbFromColor(chosen);
    }
};

ColorChooser* g_chooser = nullptr;

} // namespace

ColorChooser& colorChooser()
{
    static DialogColorChooser dialog;
    return g_chooser ? *g_chooser : dialog;
}

void setColorChooser(ColorChooser* chooser)
{
    g_chooser = chooser;
}

} // namespace zerin
