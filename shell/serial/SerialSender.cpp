#include "SerialSender.h"

namespace zerin {

// Placeholder until the transmitter is built: it sends nothing.
SerialSender::SerialSender(QObject* parent) : QObject(parent) {}
SerialSender::~SerialSender() = default;
void SerialSender::setDescription(const QString&) {}
void SerialSender::SendStart() {}
void SerialSender::SendStop() {}
void SerialSender::SetComPortOpen(bool) {}
void SerialSender::ApplyComSettings() {}
bool SerialSender::PortOpen() const { return false; }
bool SerialSender::isRunning() const { return false; }
bool SerialSender::drainAndClose() { return true; }

} // namespace zerin
