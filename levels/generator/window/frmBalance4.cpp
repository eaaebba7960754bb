/*
 * Builds the level-4 window. It moves the address tab into a horizontal splitter beside a grey
 * video box and makes one generator video for that box. The run's first running tick opens the
 * video and its first idle tick closes it. m_videoOpen guards both steps, so repeated ticks change
 * nothing. Meanwhile a loop timer calls loopTick on the open video. Unload and destruction stop
 * that timer before the video goes.
 */
#include "frmBalance4.h"

#include "AddressTabs.h"
#include "GeneratorVideo.h"
#include "Twips.h"
#include "VbTimer.h"
#include "VideoBox.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace zerin {

namespace {

// The loop timer's interval, set only once Form_Load has run.
constexpr int kLoopInterval = 200;

QString ruleParagraph()
{
    return QStringLiteral("IM ENERGIE-FELD-GENERATOR DER ZERIN BE4 WERDEN ENERGIEN AUFGEBAUT\r\n"
                          "UND IN DEN MAGNET-FELD-GENERATOR DER ZERIN BE4 WEITERGELEITET.\r\n"
                          "VON DORT AUS GEHEN ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD\r\n"
                          "ÜBER ALLE KOMMUNIKATIONSFÄHIGEN SCHNITTSTELLEN DES PC\r\n"
                          "AN DIE TEXT_ADRESSEN, DIE BILD_ADRESSEN UND ALLES\r\n"
                          "IM UMKREIS VON 5 METERN UM DEN COMPUTER.");
}

} // namespace

const QString& frmBalance4::videoFileName()
{
    static const QString name = QStringLiteral("MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR.avi");
    return name;
}

frmBalance4::frmBalance4(QWidget* parent)
    : GeneratorLevelWindow(generatorLevelConfig(4, 14000, ruleParagraph()),
                           QStringLiteral("   Magnet-Feld-Generator"), parent)
{
    namePanels(QStringLiteral("Picture4"), QStringLiteral("Picture2"), QStringLiteral("Picture3"),
               QStringLiteral("Picture5"));
    buildVideoRegion();

    m_loopTimer = new VbTimer(this);
    m_loopTimer->setObjectName(QStringLiteral("TIMER_MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR"));
    connect(m_loopTimer, &VbTimer::tick, this, [this] {
        // The timer keeps ticking between runs; it does its work only while the video is open.
        if (m_videoOpen)
            m_video->loopTick();
    });
    connect(&run(), &FieldDisplayRun::runningTick, this, [this] {
        if (!m_videoOpen)
            setUpVideo();
    });
    connect(&run(), &FieldDisplayRun::idleTick, this, [this] {
        if (m_videoOpen)
            tearDownVideo();
    });

    // The interval is set after Form_Load, so no loop tick arrives during loading.
    Form_Load();
    m_loopTimer->setInterval(kLoopInterval);
}

frmBalance4::~frmBalance4()
{
    // The timer is stopped before m_video is released, because the tick handler dereferences
    // m_video whenever m_videoOpen is true.
    m_loopTimer->setInterval(0);
    m_video.reset();
}

void frmBalance4::buildVideoRegion()
{
    // The address tab and the video region share the bottom of the right
    // column, the tab on the left.
    QSplitter* column = rightColumn();
    // The index is read first. Adding the tab to the new splitter takes it out of the column, and
    // the splitter then goes back in at the tab's old place with its stretch of 2.
    const int index = column->indexOf(addressTabs());
    auto* bottom = new QSplitter(Qt::Horizontal);
    bottom->setObjectName(QStringLiteral("ActSizerBottom"));
    bottom->setChildrenCollapsible(false);
    bottom->addWidget(addressTabs());
    column->insertWidget(index, bottom);
    column->setStretchFactor(index, 2);

    auto* region = new QWidget(bottom);
    region->setObjectName(QStringLiteral("AS_MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR"));
    auto* layout = new QVBoxLayout(region);
    layout->setContentsMargins(0, 0, 0, 0);
    m_host = new VideoBox(region);
    m_host->setObjectName(QStringLiteral("frmAVI"));
    m_host->setMinimumSize(twips(this, 1500), twips(this, 900));
    layout->addWidget(m_host);
    bottom->addWidget(region);
    // The stretch factors 10 and 7 share out later resizing, while setSizes gives the starting
    // split.
    bottom->setStretchFactor(0, 10);
    bottom->setStretchFactor(1, 7);
    // The design's widths: the tab 6660 twips, the region 4633.
    bottom->setSizes({6660, 4633});
    // The video is made once here. Each run only opens and closes it.
    m_video = std::make_unique<GeneratorVideo>(videoFileName(), m_host);
}

void frmBalance4::setUpVideo()
{
    m_videoOpen = true;
    m_video->open();
}

void frmBalance4::tearDownVideo()
{
    // Form_Unload calls this whether or not a run had opened the video.
    m_video->close();
    m_videoOpen = false;
}

void frmBalance4::Form_Unload()
{
    // The base unload runs first; then the timer stops, so no loop tick follows the teardown.
    GeneratorLevelWindow::Form_Unload();
    // Nothing plays on for a closed window.
    m_loopTimer->setInterval(0);
    tearDownVideo();
}

} // namespace zerin
