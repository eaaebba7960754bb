#pragma once

#include <QString>

namespace zerin {

// The fixed rule text that lies hidden beneath a level's balancing field, in
// capitals, lines joined by CR LF. `extraParagraph` (may be empty) stands
// before the two closing paragraphs.
QString levelRuleText(int level, const QString& extraParagraph = {});

} // namespace zerin
