// The check that a formula evaluates as written, so that the launch can refuse one that does not.
//
// The evaluator gives every text some value: a term it does not know reads as 0, a number in
// parentheses inside a group reads as 0, "-" inside a group is a sign, a sine written before an
// operator swallows it. The check accepts exactly the shapes whose value is the one the text shows,
// walks them in the evaluator's own order to see that every reference fits its span, and names the
// first position that breaks them.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include "formula/formula.h"
#include "formula/reduction.h"
#include "platform/quoted_value.h"

namespace orbek::formula {

namespace {

// The evaluator nests one reduction per parenthesis level; this bound keeps it far below its own.
constexpr int kMaxNesting = 100;
constexpr auto npos = std::string::npos;
constexpr const char* kNames[] = {"k", "q1", "q2", "q3", "q4", "m", "LA"};

struct Problem {
  std::string message;
};

bool IsGroupOperator(char c) { return c == '*' || c == '/' || c == '+'; }
bool IsDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool IsName(const std::string& s) {
  return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return s == n; });
}
bool HasCall(const std::string& s) { return s.find("sin") != npos || s.find("cos") != npos; }

class Checker {
 public:
  explicit Checker(const std::string& text) : text_(text) {}

  void Check() {
    if (text_.empty()) throw Problem{"the formula is empty"};
    if (text_.size() >= 2 && text_.compare(text_.size() - 2, 2, "\r\n") == 0)
      end_ = text_.size() - 2;
    else if (text_.back() == '\n' || text_.back() == '\r')
      end_ = text_.size() - 1;
    else
      throw Problem{"the formula has no line end, so its last character would be taken for one"};
    if (end_ == 0) throw Problem{"the formula is empty"};
    CheckCharacters();
    MatchParentheses();

    std::size_t b = 0;
    int depth = 0;
    for (std::size_t i = 0; i < end_; ++i) {
      const char c = text_[i];
      depth += (c == '(') - (c == ')');
      if (depth != 0 || (c != '-' && !IsGroupOperator(c))) continue;
      if (i == b) Fail(i, std::string("operator '") + c + "' has no operand before it" +
                              (c == '-' ? "; a sign belongs inside the group, as in (-k)" : ""));
      CheckTopOperand(b, i);
      b = i + 1;
    }
    if (b == end_) Fail(b - 1, std::string("operator '") + text_[b - 1] + "' has no operand after it");
    CheckTopOperand(b, end_);
  }

 private:
  const std::string& text_;
  std::size_t end_ = 0;             // length of the formula without its line end
  std::vector<std::size_t> match_;  // the partner of every parenthesis

  [[noreturn]] static void Fail(std::size_t index, const std::string& what) {
    throw Problem{"position " + std::to_string(index + 1) + ": " + what};
  }
  std::string Quote(std::size_t b, std::size_t e) const {
    return platform::QuotedValue(std::string_view(text_).substr(b, e - b), '"');
  }
  bool Enclosed(std::size_t b, std::size_t e) const { return e > b && text_[b] == '(' && match_[b] == e - 1; }

  void CheckCharacters() const {
    static const std::string allowed = "()+-*/0123456789kqmLAPIisnco";
    for (std::size_t i = 0; i < end_; ++i) {
      const unsigned char c = text_[i];
      if (c == ' ' || c == '\t') Fail(i, "blank; the formula is written without blanks");
      if (c == '\r' || c == '\n') Fail(i, "line end inside the formula");
      if (c == '.' || c == ',') Fail(i, "decimal point; numbers are integers, as in (5/2) for 2.5");
      if (allowed.find(static_cast<char>(c)) != npos) continue;
      char shown[16];
      if (c >= 0x21 && c < 0x7f)
        std::snprintf(shown, sizeof shown, "'%c'", c);
      else
        std::snprintf(shown, sizeof shown, "code %u", static_cast<unsigned>(c));
      Fail(i, std::string("character ") + shown + " is not part of the formula language");
    }
  }

  void MatchParentheses() {
    match_.assign(end_, npos);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < end_; ++i) {
      if (text_[i] == '(') {
        open.push_back(i);
        if (open.size() > kMaxNesting)
          Fail(i, "parentheses nested deeper than " + std::to_string(kMaxNesting) + " levels");
      } else if (text_[i] == ')') {
        if (open.empty()) Fail(i, "')' without a matching '('");
        match_[i] = open.back();
        match_[open.back()] = i;
        open.pop_back();
      }
    }
    if (!open.empty()) Fail(open.back(), "'(' is not closed");
  }

  void CheckTopOperand(std::size_t b, std::size_t e) {
    int counter = 0;  // every operand numbers its references from 0
    CheckOperand(b, e, counter);
  }

  // An operand [b, e): one group in parentheses. counter follows the evaluator's stored values.
  void CheckOperand(std::size_t b, std::size_t e, int& counter) {
    if (text_[b] != '(') Fail(b, "operand " + Quote(b, e) + " must be in parentheses, as in (2)");
    if (!Enclosed(b, e)) Fail(b, "operand " + Quote(b, e) + " must be one group in parentheses");
    const std::size_t bb = b + 1, be = e - 1;
    if (bb == be) Fail(b, "empty parentheses");
    const std::string body = text_.substr(bb, be - bb);

    if (HasCall(body)) {
      CheckCallGroup(bb, be, counter);
    } else {
      const auto count = std::count_if(body.begin(), body.end(), IsGroupOperator);
      if (count > 0 && Enclosed(bb, be)) Fail(b, "one pair of parentheses too many around " + Quote(bb, be));
      if (count == 0) {
        CheckTerm(bb, be);
      } else if (count == 1) {
        const std::size_t at = bb + body.find_first_of("*/+");
        CheckTerm(bb, at);
        CheckTerm(at + 1, be);
      } else {
        CheckSides(b, bb, be, counter);
      }
    }
    // The group's reference is written over it and must fit: "S", zeros, the index.
    if (e - b < std::to_string(counter).size() + 1)
      Fail(b, "too many groups in one operand for the reference to this one; split the operand");
    ++counter;
  }

  // A body with two or more operators: "(" body ")" op "(" body ")", split at its outer operator.
  void CheckSides(std::size_t b, std::size_t bb, std::size_t be, int& counter) {
    std::size_t split = npos;
    int depth = 0;
    for (std::size_t i = bb; i < be && split == npos; ++i) {
      depth += (text_[i] == '(') - (text_[i] == ')');
      if (depth == 0 && IsGroupOperator(text_[i])) split = i;
    }
    if (split == npos) Fail(b, "one pair of parentheses too many around " + Quote(bb, be));
    for (const auto& [sb, se] : {std::pair{bb, split}, std::pair{split + 1, be}}) {
      if (!Enclosed(sb, se))
        Fail(se > sb ? sb : split,
             "in a group with more than one operator each side is in parentheses, as in ((2*k)+(1))");
    }
    CheckOperand(bb, split, counter);
    CheckOperand(split + 1, be, counter);
  }

  // The end of a call "sin(...)" or "cos(...)" that begins at w.
  std::size_t CallEnd(std::size_t w, std::size_t be) const {
    if (w + 3 >= be || text_[w + 3] != '(')
      Fail(w, text_.substr(w, 3) + " must be followed by its argument in parentheses, as in sin(k)");
    return match_[w + 3] + 1;
  }

  // A body holding a call: call | term op call | call op call. The evaluator reads it as one group.
  void CheckCallGroup(std::size_t bb, std::size_t be, int& counter) {
    const std::string body = text_.substr(bb, be - bb);
    const auto is_call_at = [&](std::size_t i) {
      return i + 3 <= be && (text_.compare(i, 3, "sin") == 0 || text_.compare(i, 3, "cos") == 0);
    };
    std::size_t op = npos;
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    if (is_call_at(bb)) {
      const std::size_t first_end = CallEnd(bb, be);
      calls.emplace_back(bb, first_end);
      if (first_end != be) {
        op = first_end;
        if (!IsGroupOperator(text_[op]))
          Fail(op, "a sin or cos call stands alone in its group or beside one operator, as in (2*sin(k))");
        if (!is_call_at(op + 1))
          Fail(op, std::string("operator '") + text_[op] +
                       "' after a sin or cos call is not seen in the same group; give the call a group "
                       "of its own, as in (sin(k))*(2)");
        calls.emplace_back(op + 1, CallEnd(op + 1, be));
      }
    } else {
      const std::size_t w = bb + std::min(body.find("sin"), body.find("cos"));
      op = text_.find_first_of("*/+", bb);
      if (op >= w) Fail(w, "a sin or cos call begins its term, as in (sin(k)) or (2*sin(k))");
      CheckTerm(bb, op);
      if (op + 1 != w)
        Fail(op + 1, "a group with a sin or cos call holds one operator besides it, as in (2*sin(k))");
      calls.emplace_back(w, CallEnd(w, be));
    }
    if (calls.back().second != be)
      Fail(calls.back().second, "a sin or cos call stands alone in its group or beside one operator");

    for (const auto& [cb, ce] : calls) {
      // Terms are recognised by containment and "sin" is looked for before "cos".
      if (text_.compare(cb, 3, "cos") == 0 && text_.substr(cb, ce - cb).find("sin") != npos)
        Fail(cb, "a cos call whose argument holds sin is evaluated as a sine");
      CheckOperand(cb + 3, ce, counter);
    }

    const std::size_t split = GroupSplit(body);
    const std::size_t wanted = op == npos ? npos : op - bb;
    if (split == wanted) return;
    if (split == npos)
      Fail(op, std::string("operator '") + text_[op] +
                   "' is hidden by the call before it; give each call a group of its own, as in "
                   "(sin(k))*(cos(k))");
    Fail(bb + split, std::string("operator '") + body[split] +
                         "' inside a call's argument is taken as the group's operator ('*' before '/' "
                         "before '+'); give the call a group of its own, as in (2)+(sin(k*LA))");
  }

  // A term [b, e): a name, an integer, a multiple of PI, with a leading sign and the mark "i".
  void CheckTerm(std::size_t b, std::size_t e) const {
    if (b == e) Fail(b, "a term is missing here");
    const std::string t = text_.substr(b, e - b);
    if (t[0] == '(') {
      if (!Enclosed(b, e)) Fail(b, Quote(b, e) + " is not a term");
      const std::string inner = t.substr(1, t.size() - 2);
      if (IsName(inner) || (inner.size() > 1 && inner[0] == '-' && IsName(inner.substr(1)))) return;
      if (!inner.empty() && (IsDigits(inner.substr(inner[0] == '-')) || inner.find("PI") != npos))
        Fail(b, "a number in parentheses inside a group reads as 0; write it without them, as in (2*k)");
      Fail(b, "only a name may stand in parentheses inside a group, as in ((k)*(m))");
    }
    const std::size_t s = b + (t[0] == '-');
    if (s == e) Fail(b, "'-' without a term after it");
    const std::string r = text_.substr(s, e - s);
    if (const std::size_t minus = r.find('-'); minus != npos)
      Fail(s + minus, "'-' inside a group is a sign, not an operator; subtract at the outer level, as in (k)-(1)");
    if (IsName(r)) return;

    std::string digits = r;
    if (const std::size_t at = r.find("PI"); at != npos) {
      std::string before = r.substr(0, at), after = r.substr(at + 2);
      if (!after.empty() && after.back() == 'i') after.pop_back();
      if ((!before.empty() && !IsDigits(before)) || (!after.empty() && !IsDigits(after))) Unknown(b, e);
      if (!before.empty() && !after.empty())
        Fail(b, Quote(b, e) + " has digits on both sides of PI; write the multiple on one side, as in (2PI)");
      digits = before + after;
      if (digits.empty()) return;
      CheckRange(b, e, digits);
      if (digits.find_first_not_of('0') == npos)
        Fail(b, Quote(b, e) + " is read as PI; a multiple of PI is at least 1");
      return;
    }
    if (digits == "i") Fail(b, "\"i\" alone reads as 0; write (1i) for the imaginary unit");
    if (digits.back() == 'i') digits.pop_back();
    if (!IsDigits(digits)) Unknown(b, e);
    CheckRange(b, e, digits);
  }

  void CheckRange(std::size_t b, std::size_t e, const std::string& digits) const {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string significant = digits.substr(first);
    if (significant.size() > 10 || (significant.size() == 10 && significant > std::to_string(INT_MAX)))
      Fail(b, "the integer in " + Quote(b, e) + " is beyond " + std::to_string(INT_MAX));
  }

  [[noreturn]] void Unknown(std::size_t b, std::size_t e) const {
    Fail(b, Quote(b, e) +
                " is not a term: terms are k, q1 to q4, m, LA, integers and multiples of PI (either "
                "with the mark i, as in 2i), sin and cos; a product is written (2*k)");
  }
};

}  // namespace

std::optional<std::string> FormulaProblem(const std::string& text) {
  try {
    Checker(text).Check();
  } catch (const Problem& problem) {
    return problem.message;
  }
  return std::nullopt;
}

}  // namespace orbek::formula
