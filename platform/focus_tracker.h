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
// target is not entered and the focus returns silently. A click that moved the focus and was refused
// so does nothing else (a tab does not switch its page, a button is not pressed), and a page switch
// that hid the control (a keyboard shortcut) is undone, so that the focus really is back in the
// control and the next keys go there.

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
  //! `taker` is the widget that took the focus, within `to`.
  void move(QWidget* from, QWidget* to, QWidget* taker = nullptr);
  //! Until the event that caused a refused move has been handled, the focus belongs to `back`: the
  //! mouse press that gave `taker` the focus is not delivered to it, and a page switch that moves
  //! the focus on is no further move; then the pages that hold `back` are shown and it has the focus.
  void holdRefusal(QWidget* back, QWidget* taker);
  //! Every page control between the window and the control shows the page that holds it.
  void showPagesOf(QWidget* control);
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
  bool refusing_ = false;
  QPointer<QWidget> refusedTaker_;
};

}  // namespace orbek::platform
