#pragma once

#include "GeneratorLevelWindow.h"

#include <array>
#include <memory>

class QLabel;

namespace zerin {

class GeneratorVideo;
class VbTimer;
class VideoBox;

// The level 6 window "BE 6": the level window with three generators down its
// right edge: the pendulum, the Tesla-wave and the bio-plasma generator. Their
// videos open at a running tick while they are closed and close (their boxes
// hidden) at an idle tick. "Sto&pp" also halts the display timer, so the field
// and the videos stay as they were until the next Start.
class frmBalance6 final : public GeneratorLevelWindow
{
    Q_OBJECT

public:
    struct Generator
    {
        const char* fileName;
        const char* box;
        const char* region;
    };
    // In the order every operation handles them.
    static const std::array<Generator, 3>& generators();

    explicit frmBalance6(QWidget* parent = nullptr);
    ~frmBalance6() override;

    bool generatorsOpen() const { return m_generatorsOpen; }
    VideoBox* box(int index) const { return m_boxes.at(size_t(index)); }
    const GeneratorVideo& video(int index) const { return *m_videos.at(size_t(index)); }

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGeneratorColumn();
    void openGenerators();
    void closeGenerators();
    void loopGenerators();

    std::array<VideoBox*, 3> m_boxes{};
    std::array<std::unique_ptr<GeneratorVideo>, 3> m_videos;
    QLabel* m_blackHole = nullptr;
    VbTimer* m_loopTimer = nullptr;
    bool m_generatorsOpen = false;
};

} // namespace zerin
