#pragma once

#include "GeneratorLevelWindow.h"

#include <memory>

namespace zerin {

class GeneratorVideo;
class VbTimer;
class VideoBox;

// The level 4 window "BE 4": the level window with the magnet-field generator.
// While a run goes on, "MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR.avi" plays in
// the region beside the address tab, over and over: built at the first running
// tick of a run, torn down at the first idle tick. The grey host frmAVI stays
// in its region from load to unload.
class frmBalance4 final : public GeneratorLevelWindow
{
    Q_OBJECT

public:
    static const QString& videoFileName();

    explicit frmBalance4(QWidget* parent = nullptr);
    ~frmBalance4() override;

    // The host the video plays in.
    VideoBox* hostForm() const { return m_host; }
    // From the set-up of a run's video to its teardown.
    bool videoOpen() const { return m_videoOpen; }
    const GeneratorVideo& video() const { return *m_video; }
    VbTimer& loopTimer() const { return *m_loopTimer; }

protected:
    void Form_Unload() override;

private:
    void buildVideoRegion();
    void setUpVideo();
    void tearDownVideo();

    VideoBox* m_host = nullptr;
    std::unique_ptr<GeneratorVideo> m_video;
    VbTimer* m_loopTimer = nullptr;
    bool m_videoOpen = false;
};

} // namespace zerin
