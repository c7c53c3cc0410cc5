// SPDX-License-Identifier: MIT
// Requests to end from outside the process, taken through the message loop.
#include "toolkit/shutdown_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace toolkit {
namespace {

using Actions = std::array<struct sigaction, ShutdownSignals::kSignals.size()>;

Actions CurrentActions() {
  Actions actions{};
  for (std::size_t i = 0; i < actions.size(); ++i) sigaction(ShutdownSignals::kSignals[i], nullptr, &actions[i]);
  return actions;
}

void SetActions(const Actions& actions) {
  for (std::size_t i = 0; i < actions.size(); ++i) sigaction(ShutdownSignals::kSignals[i], &actions[i], nullptr);
}

// The application object's own watcher is in place while these tests run; each test leaves
// the signals' handlers as it found them.
class ShutdownSignalsTest : public testing::Test {
 protected:
  void TearDown() override { SetActions(before_); }

  // Runs the message loop until it has made a call, or a second has passed.
  void TakeCalls() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return calls > 0; }, 1000)) << "no call within a second";
    QCoreApplication::processEvents();
  }

  int calls = 0;

 private:
  const Actions before_ = CurrentActions();
};

TEST_F(ShutdownSignalsTest, EachSignalIsOneCallFromTheLoopNotFromTheHandler) {
  ShutdownSignals watcher([this] { ++calls; });
  for (const int number : ShutdownSignals::kSignals) {
    calls = 0;
    ASSERT_EQ(raise(number), 0);
    EXPECT_EQ(calls, 0) << strsignal(number);
    TakeCalls();
    EXPECT_EQ(calls, 1) << strsignal(number);
  }
  calls = 0;
  for (int i = 0; i < 3; ++i) raise(SIGTERM);
  TakeCalls();
  EXPECT_EQ(calls, 1);  // requests waiting together make one call
}

void MarkSignal(int) {}

TEST_F(ShutdownSignalsTest, GoingAwayPutsBackTheHandlersThatWereThere) {
  struct sigaction mark {};
  mark.sa_handler = MarkSignal;
  sigemptyset(&mark.sa_mask);
  sigaddset(&mark.sa_mask, SIGUSR1);
  mark.sa_flags = SA_NODEFER;
  for (const int number : ShutdownSignals::kSignals) sigaction(number, &mark, nullptr);
  {
    ShutdownSignals watcher([] {});
    for (const struct sigaction& action : CurrentActions()) EXPECT_NE(action.sa_handler, MarkSignal);
  }
  for (const struct sigaction& action : CurrentActions()) {
    EXPECT_EQ(action.sa_handler, MarkSignal);
    EXPECT_EQ(action.sa_flags & SA_NODEFER, SA_NODEFER);
    EXPECT_EQ(sigismember(&action.sa_mask, SIGUSR1), 1);
  }
}

TEST_F(ShutdownSignalsTest, AWatcherThatGoesAwayGivesTheRequestsBackToTheOneBeforeIt) {
  int innerCalls = 0;
  ShutdownSignals outer([this] { ++calls; });
  { ShutdownSignals inner([&innerCalls] { ++innerCalls; }); }
  raise(SIGTERM);
  TakeCalls();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(innerCalls, 0);
}

// Far more requests than the socket holds before the loop reads them. Were the handler's
// write blocking, the process would stop in it for good: the alarm then ends it instead.
TEST_F(ShutdownSignalsTest, WithItsSocketFullTheHandlerNeitherWaitsNorChangesErrno) {
  ShutdownSignals watcher([this] { ++calls; });
  alarm(30);
  for (int i = 0; i < 5000; ++i) raise(SIGTERM);
  errno = EDOM;
  raise(SIGTERM);
  const int seen = errno;
  alarm(0);
  EXPECT_EQ(seen, EDOM);
  TakeCalls();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace toolkit
