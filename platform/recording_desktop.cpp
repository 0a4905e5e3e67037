/*
 * Each request appends one DesktopRequest to requests_. Only StartProgram carries a path; the
 * other kinds leave it empty, so tests can compare whole lists.
 */
#include "platform/recording_desktop.h"

namespace orbek::platform {

void RecordingDesktop::startProgram(const std::string& path) {
  requests_.push_back({DesktopRequest::Kind::StartProgram, path});
}

void RecordingDesktop::minimiseApplication() { requests_.push_back({DesktopRequest::Kind::Minimise, {}}); }

void RecordingDesktop::endApplication() { requests_.push_back({DesktopRequest::Kind::End, {}}); }

}  // namespace orbek::platform
