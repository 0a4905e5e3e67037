#pragma once
// Signal connections whose handlers run inside the exception boundary. Use this instead of a bare
// QObject::connect for every handler of a window.

#include <QObject>
#include <utility>

#include "platform/exception_boundary.h"

namespace orbek::platform {

template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, Handler handler) {
  return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto... args) {
    RunGuarded([&] { handler(args...); });
  });
}

}  // namespace orbek::platform
