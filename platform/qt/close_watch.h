#pragma once
// Looks for the close box while the game handles no events (an animation's
// pause), so the player can end the game within a frame. Qt files the window
// manager's close request under user input, so the look lets input through the
// event loop but holds each input event (and each menu access key) back and
// posts a copy of it again: the game handles it at its next yield, in its
// order. A peek sees each event held, so the main window can find its exit
// menu among them and end the game as its close box would. Timers and socket
// notifiers are not served at all.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QEvent;

namespace zibor {

class CloseWatch : public QObject {
 public:
  // Serves what is pending once; a close request among it reaches the window.
  void Look();
  // Sees every event the look holds back, with the object it was meant for.
  void SetPeek(std::function<void(QObject* receiver, const QEvent& event)> peek) { peek_ = std::move(peek); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool looking_ = false;
  std::function<void(QObject*, const QEvent&)> peek_;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace zibor
