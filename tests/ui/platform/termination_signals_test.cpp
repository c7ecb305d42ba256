// A kill, Ctrl+C or a logout reaches the game as its close request, from the
// event loop and not from inside the signal handler. The test program's one
// application object runs the loop.

#include "platform/qt/termination_signals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <ostream>

namespace zibor {
namespace {

// Handles events until `done` or a generous limit (a safety net, not a timing check).
template <typename Done>
void HandleEventsUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

struct SignalCase {
  const char* name;
  int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class TerminationSignalsTest : public ::testing::TestWithParam<SignalCase> {
 protected:
  void TearDown() override {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
  }
};

TEST_P(TerminationSignalsTest, TheCloseRequestRunsOnceFromTheEventLoop) {
  int requests = 0;
  InstallTerminationSignals([&] { ++requests; });

  ASSERT_EQ(::raise(GetParam().signal), 0);
  ASSERT_EQ(::raise(GetParam().signal), 0);
  EXPECT_EQ(requests, 0) << "nothing of the game runs inside the signal handler";

  HandleEventsUntil([&] { return requests > 0; });
  QCoreApplication::processEvents();
  EXPECT_EQ(requests, 1) << "signals that arrive together ask for one close";

  ASSERT_EQ(::raise(GetParam().signal), 0);
  HandleEventsUntil([&] { return requests > 1; });
  EXPECT_EQ(requests, 2) << "a later signal asks again";
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT},
                                           SignalCase{"SIGHUP", SIGHUP}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

TEST(TerminationSignals, ACloseRequestThatHandlesEventsIsNotEnteredAgain) {
  int entered = 0;
  int deepest = 0;
  int depth = 0;
  InstallTerminationSignals([&] {
    ++entered;
    ++depth;
    deepest = std::max(deepest, depth);
    if (entered == 1) {
      // The close path saves the player and may handle events meanwhile; a
      // further signal now must not start a second close inside the first.
      ::raise(SIGTERM);
      for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    --depth;
  });
  ASSERT_EQ(::raise(SIGHUP), 0);
  HandleEventsUntil([&] { return entered > 0; });
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(deepest, 1);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
}

}  // namespace
}  // namespace zibor
