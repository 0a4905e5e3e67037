#include "platform/focus_tracker.h"

#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/exception_boundary.h"

namespace orbek::platform {

FocusTracker::FocusTracker(QWidget* window) : QObject(window), window_(window) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
  window_->installEventFilter(this);
}

void FocusTracker::onEnter(QWidget* control, std::function<void()> handler) { enter_[control] = std::move(handler); }

void FocusTracker::onExit(QWidget* control, std::function<void()> handler) { exit_[control] = std::move(handler); }

void FocusTracker::addContainer(QWidget* page) { containers_.push_back(page); }

QWidget* FocusTracker::controlOf(QWidget* w) const {
  for (QWidget* p = w; p && p != window_; p = p->parentWidget()) {
    if (std::find(containers_.begin(), containers_.end(), p) != containers_.end()) break;
    if (enter_.count(p) || exit_.count(p)) return p;
  }
  return w;
}

void FocusTracker::run(const std::map<QWidget*, std::function<void()>>& handlers, QWidget* w) {
  const auto it = handlers.find(w);
  if (it != handlers.end() && it->second) RunGuarded(it->second);
}

void FocusTracker::focusChanged(QWidget*, QWidget* now) {
  // Focus in another window (a message box, a dialog) or lost altogether is no exit.
  if (!now || now->window() != window_) return;
  QWidget* to = controlOf(now);
  if (refusing_) return;
  if (quiet_ || moving_) {
    if (quiet_) active_ = to;
    return;
  }
  if (to == active_) return;
  move(active_, to, now);
}

void FocusTracker::move(QWidget* from, QWidget* to, QWidget* taker) {
  moving_ = true;
  cancelTo_ = nullptr;
  if (from) {
    inExit_ = true;
    run(exit_, from);
    inExit_ = false;
  }
  if (cancelTo_) {
    QWidget* back = cancelTo_;
    moving_ = false;
    focusQuietly(back);
    holdRefusal(back, taker);
    return;
  }
  if (!to) {
    moving_ = false;
    return;
  }
  active_ = to;
  auto contains = [](QWidget* page, QWidget* w) { return w && (page == w || page->isAncestorOf(w)); };
  auto depth = [](QWidget* w) {
    int d = 0;
    for (; w; w = w->parentWidget()) ++d;
    return d;
  };
  std::vector<QWidget*> left, entered;
  for (QWidget* page : containers_) {
    const bool hadFrom = contains(page, from), hasTo = contains(page, to);
    if (hadFrom && !hasTo) left.push_back(page);
    if (hasTo && !hadFrom) entered.push_back(page);
  }
  std::sort(left.begin(), left.end(), [&](QWidget* a, QWidget* b) { return depth(a) > depth(b); });
  std::sort(entered.begin(), entered.end(), [&](QWidget* a, QWidget* b) { return depth(a) < depth(b); });
  for (QWidget* page : left) run(exit_, page);
  for (QWidget* page : entered) run(enter_, page);
  run(enter_, to);
  moving_ = false;
  // A handler may have sent the focus elsewhere meanwhile (a code-made page switch), or a box that
  // closed may have left the window without a focused widget.
  QWidget* now = QApplication::focusWidget();
  if (now && now->window() == window_ && controlOf(now) != active_)
    move(active_, controlOf(now));
  else if (!now && QApplication::activeWindow() == window_ && active_)
    focusQuietly(active_);
}

void FocusTracker::holdRefusal(QWidget* back, QWidget* taker) {
  // A click gives the focus before its press is delivered, and a page switch (a tab's shortcut)
  // moves the focus before it hides the old page: what follows in the same event belongs to the
  // refused move. Any later event is the user's next action.
  refusing_ = true;
  refusedTaker_ = taker;
  if (taker) taker->installEventFilter(this);
  QTimer::singleShot(0, this, [this, back = QPointer<QWidget>(back)] {
    if (refusedTaker_) refusedTaker_->removeEventFilter(this);
    refusedTaker_ = nullptr;
    refusing_ = false;
    if (!back) return;
    showPagesOf(back);
    if (QApplication::focusWidget() != back) focusQuietly(back);
  });
}

void FocusTracker::showPagesOf(QWidget* control) {
  const bool was = quiet_;
  quiet_ = true;
  for (QWidget* w = control; w && w != window_; w = w->parentWidget()) {
    // A page of a QTabWidget is a child of its stack, which is a child of the QTabWidget.
    QWidget* stack = w->parentWidget();
    auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
    const int page = tabs ? tabs->indexOf(w) : -1;
    if (page >= 0 && tabs->currentIndex() != page) tabs->setCurrentIndex(page);
  }
  quiet_ = was;
}

void FocusTracker::setFocusTo(QWidget* control) {
  if (inExit_) {
    cancelTo_ = control;
    return;
  }
  if (moving_) {
    // Inside an enter handler: the move runs once the current one has finished.
    control->setFocus(Qt::OtherFocusReason);
    return;
  }
  control->setFocus(Qt::OtherFocusReason);
}

void FocusTracker::focusQuietly(QWidget* control) {
  quiet_ = true;
  control->setFocus(Qt::OtherFocusReason);
  active_ = controlOf(control);
  quiet_ = false;
}

void FocusTracker::silently(const std::function<void()>& change) {
  const bool was = quiet_;
  quiet_ = true;
  change();
  quiet_ = was;
  QWidget* now = QApplication::focusWidget();
  if (now && now->window() == window_) active_ = controlOf(now);
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == refusedTaker_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
    return true;
  if (watched == window_ && event->type() == QEvent::WindowActivate && active_ && !moving_) {
    QWidget* now = QApplication::focusWidget();
    if (!now || controlOf(now) != active_) focusQuietly(active_);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orbek::platform
