#pragma once
// Focus entry and exit with the semantics the windows rely on.
//
// Qt reports every focus loss, also when a message box or another window takes the focus. Here a
// control is entered and left only when the focus moves between two controls of the same window: the
// tracker keeps the window's active control, ignores focus that goes to another window, and on
// reactivation silently gives the focus back to the active control.
//
// Containers (pages) act as controls: when the active control crosses into or out of one, its
// handlers run in the order old control exit, containers left (innermost first), containers entered
// (outermost first), new control enter. An exit handler that calls setFocusTo() cancels the move: the
// target is not entered and the focus returns silently.

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace orbek::platform {

class FocusTracker : public QObject {
 public:
  explicit FocusTracker(QWidget* window);

  //! Handlers run inside the exception boundary. A widget with a handler counts as one control,
  //! whatever inner widget (the edit of a combo box, a radio button of a group) holds the focus.
  void onEnter(QWidget* control, std::function<void()> handler);
  void onExit(QWidget* control, std::function<void()> handler);
  //! A page: entered and left as the active control crosses its border.
  void addContainer(QWidget* page);

  //! Moves the focus to the control, as a user would; inside an exit handler it cancels the move.
  void setFocusTo(QWidget* control);
  //! Runs code-made changes (such as switching pages) without any enter or exit handler.
  void silently(const std::function<void()>& change);

  QWidget* activeControl() const { return active_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void focusChanged(QWidget* old, QWidget* now);
  QWidget* controlOf(QWidget* w) const;
  void move(QWidget* from, QWidget* to);
  void focusQuietly(QWidget* control);
  void run(const std::map<QWidget*, std::function<void()>>& handlers, QWidget* w);

  QWidget* window_;
  QPointer<QWidget> active_;
  std::map<QWidget*, std::function<void()>> enter_, exit_;
  std::vector<QWidget*> containers_;
  bool quiet_ = false;
  bool inExit_ = false;
  bool moving_ = false;
  QPointer<QWidget> cancelTo_;
};

}  // namespace orbek::platform
