#include "PictureFileChooser.h"

#include <QFileDialog>
#include <QStringList>

namespace zerin {

namespace {

class DialogPictureFileChooser final : public IPictureFileChooser
{
public:
    std::optional<QString> chooseFile(QWidget* parent, const PictureFileRequest& request) override
    {
        const QStringList filters = dialogNameFilters(request.filter);
        QString selected = filters.value(request.filterIndex - 1);
        const QString path = QFileDialog::getOpenFileName(
            parent, request.title, QString(), filters.join(QStringLiteral(";;")), &selected);
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};

} // namespace

std::unique_ptr<IPictureFileChooser> makeDialogPictureFileChooser()
{
    return std::make_unique<DialogPictureFileChooser>();
}

QStringList dialogNameFilters(const QString& filter)
{
    // The dialog reads the patterns between the last parentheses, separated by
    // blanks; its own matching ignores letter case.
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const qsizetype open = description.lastIndexOf(u'(');
        if (open > 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        QStringList patterns;
        for (const QString& pattern : parts.at(i + 1).split(u';', Qt::SkipEmptyParts))
            // "*.*" means every file, also one without a dot in its name.
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        out << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return out;
}

} // namespace zerin
