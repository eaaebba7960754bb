#include "frmBalance6.h"

#include "GeneratorVideo.h"
#include "RunPanel.h"
#include "Twips.h"
#include "VbTimer.h"
#include "VideoBox.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace zerin {

namespace {

// The players do not loop by themselves everywhere: the window restarts a
// video that has reached its end, as BE 4 does.
constexpr int kLoopInterval = 200;

QString ruleParagraph()
{
    return QStringLiteral(
        "IM TESLA-WELLEN-GENERATOR DER ZERIN BE6 ENTSTEHEN TESLA-WELLEN,\r\n"
        "DIE MIT DER KRAFT DES PENDEL-GENERATORS KRANKMACHENDE BIO-PLASMEN\r\n"
        "UND INFORMATIONEN AUS ALLEN TEXT_ADRESSEN UND ALLEN BILD_ADRESSEN ZIEHEN.\r\n"
        "DER BIO-PLASMA-GENERATOR FÜR MANN UND FRAU ZEIGT SIE ROT,\r\n"
        "GESUNDE BIO-PLASMEN FLIESSEN GRÜN ZURÜCK.\r\n"
        "EIN SOLCHER KREISLAUF DAUERT 5 MINUTEN UND BEGINNT DANN VON NEUEM.\r\n"
        "WAS HERAUSGEZOGEN WIRD, GEHT IN DAS SCHWARZE LOCH NGC4395.");
}

} // namespace

const std::array<frmBalance6::Generator, 3>& frmBalance6::generators()
{
    static const std::array<Generator, 3> list = {{
        {"PENDEL_GENERATOR.AVI", "PIC_PENDEL_GENERATOR", "AS_PENDEL_GENERATOR"},
        {"TESLA_WELLEN_GENERATOR.AVI", "PIC_TESLA_WELLEN_GENERATOR", "AS_TESLA_WELLEN_GENERATOR"},
        {"BIO_PLASMA_GENERATOR_MANN_UND_FRAU.AVI", "PIC_BIO_PLASMA_GENERATOR",
         "AS_BIO_PLASMA_GENERATOR"},
    }};
    return list;
}

frmBalance6::frmBalance6(QWidget* parent)
    : GeneratorLevelWindow(generatorLevelConfig(6, 13800, ruleParagraph()),
                           QStringLiteral("   Pendel-Generator"), parent)
{
    namePanels(QStringLiteral("Picture5"), QStringLiteral("Picture3"), QStringLiteral("Picture2"),
               QStringLiteral("Picture4"));
    buildGeneratorColumn();

    // A picture of its own that is never shown; it keeps its place at the
    // right end of the run controls.
    m_blackHole = new QLabel(runPanel());
    m_blackHole->setObjectName(QStringLiteral("BILD_SCHWARZES_LOCH_NGC4395"));
    m_blackHole->setScaledContents(true);
    m_blackHole->setGeometry(0, twips(this, 60), twips(this, 945), twips(this, 1260));
    m_blackHole->hide();
    runPanel()->installEventFilter(this);

    m_loopTimer = new VbTimer(this);
    m_loopTimer->setObjectName(QStringLiteral("tmrGeneratorLoop"));
    connect(m_loopTimer, &VbTimer::tick, this, &frmBalance6::loopGenerators);
    connect(&run(), &FieldDisplayRun::runningTick, this, [this] {
        if (!m_generatorsOpen)
            openGenerators();
    });
    connect(&run(), &FieldDisplayRun::idleTick, this, [this] {
        if (m_generatorsOpen)
            closeGenerators();
    });
    // "Sto&pp" halts the display timer as well, after the run's own stop: no
    // idle tick follows, so field and videos stay until the next Start.
    if (auto* stop = runPanel()->findChild<QPushButton*>(QStringLiteral("Command2")))
        connect(stop, &QPushButton::clicked, this, [this] { run().displayTimer().setInterval(0); });

    Form_Load();
    m_loopTimer->setInterval(kLoopInterval);
}

frmBalance6::~frmBalance6()
{
    m_loopTimer->setInterval(0);
    for (auto& video : m_videos)
        video.reset();
}

void frmBalance6::buildGeneratorColumn()
{
    auto* column = new QSplitter(Qt::Vertical);
    column->setObjectName(QStringLiteral("ActSizerGeneratoren"));
    column->setChildrenCollapsible(false);
    // Heights as the three regions stand in the design: 3058, 2085, 3883.
    const int stretch[] = {6, 4, 8};
    for (size_t i = 0; i < generators().size(); ++i) {
        const Generator& g = generators()[i];
        auto* region = new QWidget(column);
        region->setObjectName(QString::fromLatin1(g.region));
        auto* layout = new QVBoxLayout(region);
        layout->setContentsMargins(2, 2, 2, 2);
        auto* box = new VideoBox(region);
        box->setObjectName(QString::fromLatin1(g.box));
        // The boxes' design width; the videos are made to fill it.
        box->setMinimumSize(twips(this, 1376), twips(this, 1200));
        layout->addWidget(box);
        column->addWidget(region);
        column->setStretchFactor(int(i), stretch[i]);
        m_boxes[i] = box;
        m_videos[i] = std::make_unique<GeneratorVideo>(QString::fromLatin1(g.fileName), box);
    }
    sizer()->addWidget(column);
    sizer()->setStretchFactor(sizer()->indexOf(column), 0);
}

void frmBalance6::openGenerators()
{
    m_generatorsOpen = true;
    for (size_t i = 0; i < m_videos.size(); ++i) {
        m_boxes[i]->show();
        m_videos[i]->open();
    }
}

void frmBalance6::closeGenerators()
{
    for (size_t i = 0; i < m_videos.size(); ++i) {
        m_videos[i]->close();
        m_boxes[i]->hide();
    }
    m_generatorsOpen = false;
}

void frmBalance6::loopGenerators()
{
    if (!m_generatorsOpen)
        return;
    for (auto& video : m_videos)
        video->loopTick();
}

void frmBalance6::Form_Unload()
{
    GeneratorLevelWindow::Form_Unload();
    // The window's own players go with it.
    m_loopTimer->setInterval(0);
    if (m_generatorsOpen)
        closeGenerators();
}

bool frmBalance6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == runPanel() && event->type() == QEvent::Resize)
        m_blackHole->move(runPanel()->width() - twips(this, 1000), m_blackHole->y());
    return GeneratorLevelWindow::eventFilter(watched, event);
}

} // namespace zerin
