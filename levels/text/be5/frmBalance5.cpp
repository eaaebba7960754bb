/*
 * Builds the level 5 window on LevelWindow from a fixed configuration, adds a painted band of
 * hills below the window's controls, and loads the form during construction. The caption gains the
 * suffix "Entswitchen" only while a term is selected. Sending always ends up in the endless text
 * mode: outside it the mode is chosen, inside it the run sends. A new file object is refused once
 * the count of BE 5 objects has reached kMaxBE5Dateien.
 */
#include "frmBalance5.h"

#include "FileListStore.h"
#include "ModZerin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

namespace zerin {

namespace {

// Patient, analysis, run modes and address panels are all switched off, and the object list comes
// from BE 5's own query; the restored width is given in twips.
LevelWindowConfig be5Config()
{
    LevelWindowConfig config;
    config.level = 5;
    config.listQuery = FileListStore::be5ListQuery();
    config.hasPatient = false;
    config.hasAnalysis = false;
    config.hasRunModes = false;
    config.addressOptions.addressPanels = false;
    config.restoredWidthTwips = 13800;
    config.extraRulePart =
        QStringLiteral("100% OPTIMALSTER ENTSWITCHVORGANG DER TEXT_ADRESSEN UND\r\n"
                       "BILD_ADRESSEN IN ALLEN IHREN DIMENSIONEN");
    return config;
}

// The decorative band across the bottom of the window: blue hills under a
// pale sky, drawn to whatever size the band has.
class BlaueBerge final : public QWidget
{
public:
    explicit BlaueBerge(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ImgBlaueBerge"));
        setMinimumHeight(60);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return {600, 110}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(0xE8, 0xF1, 0xFB));
        sky.setColorAt(1, QColor(0xBF, 0xD6, 0xF0));
        p.fillRect(r, sky);
        // The ridges are painted in array order, each lower (larger base fraction) and darker than
        // the one before, so the nearer hills cover the farther ones.
        const struct
        {
            double base, peak, phase;
            QColor colour;
        } ridges[] = {{0.55, 0.25, 0.0, QColor(0x8C, 0xAE, 0xD8)},
                      {0.7, 0.22, 0.35, QColor(0x5B, 0x86, 0xC2)},
                      {0.85, 0.18, 0.7, QColor(0x2F, 0x5C, 0x9E)}};
        for (const auto& ridge : ridges) {
            // The path starts at the bottom-left corner and ends at the bottom-right one, so the
            // filled shape always reaches the bottom edge whatever the band's size.
            QPainterPath path(QPointF(0, r.height()));
            const int steps = 48;
            for (int i = 0; i <= steps; ++i) {
                const double x = r.width() * i / steps;
                // Across the width t runs through two full sine periods (6.2832 is about 2π),
                // shifted by the ridge's phase as a fraction of a period.
                const double t = double(i) / steps * 6.2832 * 2 + ridge.phase * 6.2832;
                // The height is a fraction of the band: base minus at most peak, scaled by a slow
                // second wave between 0.2 and 1.0; for the first ridge at both maxima y is 0.55 −
                // 0.25 = 0.3 of the height.
                const double y = r.height() * (ridge.base - ridge.peak * (0.5 + 0.5 * std::sin(t)) *
                                                                (0.6 + 0.4 * std::sin(t * 0.37)));
                path.lineTo(x, y);
            }
            path.lineTo(r.width(), r.height());
            path.closeSubpath();
            p.fillPath(path, ridge.colour);
        }
    }
};

} // namespace

frmBalance5::frmBalance5(QWidget* parent) : LevelWindow(be5Config(), parent)
{
    // The band is added only when the root layout is a QVBoxLayout; otherwise the window has no
    // band.
    if (auto* root = qobject_cast<QVBoxLayout*>(layout()))
        root->addWidget(new BlaueBerge(this));
    Form_Load();
}

QString frmBalance5::captionFor(const std::optional<QString>& selectedText) const
{
    // With a selection the base caption plus the suffix; without one, the level text alone, with
    // no suffix.
    return selectedText ? LevelWindow::captionFor(selectedText) + QStringLiteral("   Entswitchen")
                        : levelText();
}

void frmBalance5::init_send()
{
    // BE 5's one way: every term, each followed by CR LF, until Stop.
    if (run().mode() != RunMode::EndlosText)
        run().chooseOption(RunMode::EndlosText);
    else
        run().init_send();
}

void frmBalance5::NewDatei()
{
    // The count is taken afresh on each call; at or above the limit nothing is created.
    if (CountBE5Dateien() >= kMaxBE5Dateien)
        return;
    LevelWindow::NewDatei();
}

} // namespace zerin
