#include "platform/qt/focus_return.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace zibor {
namespace {

// The last window that had the focus and takes input, for as long as it lives.
QPointer<QWidget>& LastInputWindow() {
  static QPointer<QWidget> window;
  return window;
}

bool TakesInput(const QWidget* window) {
  return window != nullptr && window->isVisible() && window->isEnabled() && !window->isMinimized();
}

// Plain windows and dialogs; not menus, tool tips or other pop-ups.
bool IsPlayerWindow(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

QWidget* WidgetOf(const QWindow* window) {
  if (window == nullptr) return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == window) return widget;
  return nullptr;
}

void Activate(QWidget* window) {
  window->raise();
  window->activateWindow();
}

// Where the focus goes instead of `disabled`: a modal box first, then the
// window that last had it, then any window that takes input.
QWidget* FocusInsteadOf(const QWidget* disabled) {
  if (QWidget* modal = QApplication::activeModalWidget(); TakesInput(modal)) return modal;
  if (QWidget* last = LastInputWindow(); last != disabled && TakesInput(last)) return last;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget != disabled && IsPlayerWindow(widget) && TakesInput(widget)) return widget;
  return nullptr;
}

void OnFocusWindowChanged(QWindow* focused) {
  QWidget* window = WidgetOf(focused);
  if (window == nullptr || !IsPlayerWindow(window)) return;
  if (window->isEnabled()) {
    LastInputWindow() = window;
    return;
  }
  // Asked of the window manager once the focus change is done with.
  QWidget* instead = FocusInsteadOf(window);
  if (instead == nullptr) return;
  QTimer::singleShot(0, instead, [instead = QPointer<QWidget>(instead)] {
    if (TakesInput(instead)) Activate(instead);
  });
}

}  // namespace

QWidget* MessageOwner() {
  if (QWidget* active = QApplication::activeWindow(); TakesInput(active)) return active;
  QWidget* last = LastInputWindow();
  return TakesInput(last) ? last : nullptr;
}

FocusReturn::FocusReturn(QWidget* window) : window_(window), focus_(window ? window->focusWidget() : nullptr) {}

FocusReturn::~FocusReturn() {
  if (!TakesInput(window_)) return;
  Activate(window_);
  if (focus_ && focus_->window() == window_ && focus_->isEnabled() && focus_->isVisible())
    focus_->setFocus(Qt::ActiveWindowFocusReason);
}

void KeepFocusOffDisabledWindows() {
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, &OnFocusWindowChanged);
}

}  // namespace zibor
