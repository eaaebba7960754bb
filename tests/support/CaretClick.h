#pragma once

// A click into a text field where the caret lands between two given
// characters, as a user clicks into the hour or the day of a time or date
// field. Header-only.

#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zerin::test {

// The line edit that shows a field's text: the field itself, or the editor
// inside a spin box such as a time field.
inline QLineEdit* textOfField(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit;
    return field->findChild<QLineEdit*>();
}

// Clicks `field` in the middle of the stretch whose nearest caret position is
// `position` (0 before the first character); the test fails when the text has
// no such place.
inline void clickAtCaret(QWidget* field, int position)
{
    QLineEdit* edit = textOfField(field);
    ASSERT_NE(edit, nullptr) << field->objectName().toStdString();
    const int y = edit->height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < edit->width(); ++x) {
        if (edit->cursorPositionAt(QPoint(x, y)) != position)
            continue;
        if (first < 0)
            first = x;
        last = x;
    }
    ASSERT_GE(first, 0) << "no caret position " << position << " in \""
                        << edit->text().toStdString() << "\"";
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint((first + last) / 2, y));
}

} // namespace zerin::test
