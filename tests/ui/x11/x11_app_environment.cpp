// The front-end tests that need the real X11 path of Qt (its backing store in
// memory shared with the server, the server's own copy of the window) run in a
// program of their own: one Xvfb of its own and one QApplication on it, made
// before the first test and gone after the last.

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/e2e/support/x_server.h"

namespace zibor::testing {
namespace {

class X11AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    server_ = std::make_unique<e2e::Xvfb>("800x600x24");
    ASSERT_TRUE(server_->Ready()) << "could not start Xvfb";
    setenv("DISPLAY", server_->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    static int argc = 1;
    static char name[] = "zibor_ui_x11_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override {
    app_.reset();
    server_.reset();
  }

 private:
  std::unique_ptr<e2e::Xvfb> server_;
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kX11App = ::testing::AddGlobalTestEnvironment(new X11AppEnvironment);

}  // namespace
}  // namespace zibor::testing
