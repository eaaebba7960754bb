#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zerin::test {

// Runs `act` on the first modal window that `matches`, once it is open: a
// poll every 20 ms that belongs to `owner` (so a modal loop started later
// still sees it). Fails the test when none opens within `timeoutMs`.
inline void whenModalMatches(QObject* owner, std::function<bool(QWidget*)> matches,
                             std::function<void(QWidget*)> act, std::string what, int timeoutMs)
{
    auto* poll = new QTimer(owner);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, matches = std::move(matches), act = std::move(act),
                      what = std::move(what), deadline = QDeadlineTimer(timeoutMs)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         const bool open = modal && modal->isVisible() && matches(modal);
                         if (!open && !deadline.hasExpired())
                             return;
                         poll->stop();
                         poll->deleteLater();
                         if (open)
                             act(modal);
                         else
                             ADD_FAILURE() << "no modal " << what;
                     });
    poll->start();
}

// The same for the modal window of this form name; an empty name takes any.
inline void whenModalOpens(QObject* owner, const QString& formName,
                           std::function<void(QWidget*)> act, int timeoutMs)
{
    whenModalMatches(
        owner, [formName](QWidget* w) { return formName.isEmpty() || w->objectName() == formName; },
        std::move(act), formName.toStdString(), timeoutMs);
}

} // namespace zerin::test
