#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

namespace zerin::test {

// Runs `body` in a child process that has given up every capability, so the
// modes of files and folders bind it as they bind any user, even when the
// tests run as root (as they do in CI), where a read-only folder or file would
// not stop a write. Returns what `body` returned, or nothing when the child
// could not be started, could not give up its capabilities or did not end by
// itself. `body` runs in the child: it must not use the test's assertions.
std::optional<QByteArray> runHeldToFileModes(const std::function<QByteArray()>& body);

} // namespace zerin::test
