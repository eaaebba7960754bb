#pragma once

#include "SectionTyping.h"

#include <QTimeEdit>

namespace zerin {

// The program's time field: a time edit that takes typing as the system's
// date-time picker does (SectionTyping): a click selects the hour, minute or
// second under the pointer, digits replace it and move on. Its format, range,
// value and signals are the time edit's; the arrow keys step the selected
// section as there.
class TimePicker final : public QTimeEdit
{
    Q_OBJECT

public:
    explicit TimePicker(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The sections as typing knows them; empty when the format has one it
    // does not type (milliseconds, AM/PM), which leaves the typing to Qt.
    QList<FieldSection> typedSections() const;
    // The section the selection or the caret stands in.
    int currentSection() const;
    void writeSection(int index, int value);
    void selectSection(int index);

    SectionTyping m_typing;
};

} // namespace zerin
