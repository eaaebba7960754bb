/*
 * Installs a recorder that appends each reported title and text, and on destruction puts back
 * whatever setReporter returned when it was installed.
 */
#include "RecordingReporter.h"

namespace zerin::test {

RecordingReporter::RecordingReporter()
{
    m_previous = ostrapic::setReporter([this](const QString& title, const QString& text) {
        m_reports.push_back({title, text});
    });
}

RecordingReporter::~RecordingReporter()
{
    ostrapic::setReporter(m_previous);
}

} // namespace zerin::test
