#pragma once

// How the speed bar of BE 1 and the one of its timer's editor (52 to 167
// milliseconds, a page of 10) answer the keys, as the platform's scroll bars
// do: Left and Up a millisecond less, Right and Down one more, the page keys
// ten, Home and End to the ends.

#include <Qt>

namespace zerin::test {

struct SpeedBarKey
{
    Qt::Key key;
    int from;
    int to;
};

inline constexpr SpeedBarKey kSpeedBarKeys[] = {
    {Qt::Key_Left, 100, 99},  {Qt::Key_Up, 100, 99},     {Qt::Key_Right, 100, 101},
    {Qt::Key_Down, 100, 101}, {Qt::Key_PageUp, 100, 90}, {Qt::Key_PageDown, 100, 110},
    {Qt::Key_Home, 100, 52},  {Qt::Key_End, 100, 167},   {Qt::Key_Left, 52, 52},
};

} // namespace zerin::test
