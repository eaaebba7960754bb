#pragma once

#include "Reporter.h"

#include <QString>
#include <vector>

namespace zerin::test {

// Records what the image box reports instead of showing a message box;
// installed for its lifetime.
class RecordingReporter
{
public:
    struct Report
    {
        QString title;
        QString text;
    };

    RecordingReporter();
    ~RecordingReporter();
    RecordingReporter(const RecordingReporter&) = delete;
    RecordingReporter& operator=(const RecordingReporter&) = delete;

    const std::vector<Report>& reports() const { return m_reports; }
    int count() const { return int(m_reports.size()); }

private:
    std::vector<Report> m_reports;
    ostrapic::Reporter m_previous;
};

} // namespace zerin::test
