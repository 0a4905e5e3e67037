/*
 * Splits memo texts into lines and joins them again with CR LF, and computes the next position of
 * a progress bar that wraps around.
 */
#include "platform/text_lines.h"

namespace orbek::platform {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // After a final "\n", start reaches the text size, so the loop ends without adding an empty
    // line.
    start = end + 1;
  }
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

int SteppedPosition(int position, int step, int min, int max) {
  const long long next = static_cast<long long>(position) + step;
  // A step that falls below min stops at min.
  if (next <= max) return static_cast<int>(next < min ? min : next);
  const long long span = static_cast<long long>(max) - min;
  if (span <= 0) return min;
  // Example: min 0, max 100, position 95, step 10. next is 105, span is 100, and the result is 0 +
  // 105 % 100 = 5.
  return static_cast<int>(min + (next - min) % span);
}

}  // namespace orbek::platform
