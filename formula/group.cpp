// Evaluation of one group (at most one operator) and of its terms.

#include <climits>
#include <cmath>

#include "formula/formula_error.h"
#include "formula/reduction.h"

namespace orbek::formula {

namespace {

constexpr auto npos = std::string::npos;

bool Contains(const std::string& text, const char* word) { return text.find(word) != npos; }

// A term names a stored value by "S", any mix of "0"s and "S"s, then the index.
Complex StoredValue(const Kphi1_Def& context, const std::string& term) {
  const std::size_t first = term.find_first_not_of("S0");
  const int n = first == npos ? 0 : ReadInteger(term.substr(first));
  if (n < 0 || static_cast<std::size_t>(n) >= context.results.size())
    throw FormulaRangeError("formula reference to value " + std::to_string(n) + ", which is not stored");
  return context.results[n];
}

// The call's argument, the term less its first three characters, reduced as an operand of its own.
Complex CallArgument(Kphi1_Def& context, const std::string& term) {
  std::string argument = term.substr(3);
  ReduceSpan(context, argument, 1, static_cast<long>(argument.size()));
  return context.results.back();
}

// sin(x + iy) = sin x cosh y + i cos x sinh y; the functions in double, the products in extended.
Complex Sine(const Complex& z) {
  const double x = static_cast<double>(z.re), y = static_cast<double>(z.im);
  return {static_cast<long double>(std::sin(x)) * static_cast<long double>(std::cosh(y)),
          static_cast<long double>(std::cos(x)) * static_cast<long double>(std::sinh(y))};
}

// cos(x + iy) = cos x cosh y - i sin x sinh y.
Complex Cosine(const Complex& z) {
  const double x = static_cast<double>(z.re), y = static_cast<double>(z.im);
  return {static_cast<long double>(std::cos(x)) * static_cast<long double>(std::cosh(y)),
          -(static_cast<long double>(std::sin(x)) * static_cast<long double>(std::sinh(y)))};
}

}  // namespace

bool HasImaginaryUnit(const std::string& text, std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end && i < text.size(); ++i)
    if (text[i] == 'i') return true;
  return false;
}

int ReadInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) return static_cast<int>(-value);  // -(INT_MAX + 1) is INT_MIN
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::size_t GroupSplit(const std::string& inner) {
  // With a call in the group an operator counts only when the first "cos" or the first "sin" begins
  // after it: a call written before an operator makes the whole group one term. A call that is
  // absent begins nowhere, so it lets no operator count.
  const std::size_t cos_at = inner.find("cos"), sin_at = inner.find("sin");
  const bool call = cos_at != npos || sin_at != npos;
  bool counted = false;
  for (std::size_t i = 0; i < inner.size() && !counted; ++i) {
    const char c = inner[i];
    if (c != '+' && c != '*' && c != '/') continue;
    const std::size_t p = i + 1;
    counted = !call || (cos_at != npos && cos_at >= p) || (sin_at != npos && sin_at >= p);
  }
  if (!counted) return npos;
  // The split character goes by rank, not by position: "*" before "/" before "+".
  for (const char c : {'*', '/', '+'})
    if (const std::size_t at = inner.find(c); at != npos) return at;
  return npos;
}

void EvaluateGroup(Kphi1_Def& context, const std::string& group) {
  const std::string inner = group.size() <= 2 ? std::string() : group.substr(1, group.size() - 2);
  Complex value;
  if (const std::size_t at = GroupSplit(inner); at != npos) {
    const std::string left = inner.substr(0, at), right = inner.substr(at + 1);
    const Complex L = EvaluateTerm(context, left, HasImaginaryUnit(left, 0, left.size()));
    const Complex R = EvaluateTerm(context, right, HasImaginaryUnit(right, 0, right.size()));
    switch (inner[at]) {
      case '*': value = L * R; break;
      case '/': value = L / R; break;  // a zero divisor: NaN and the invalid flag
      default: value = L + R; break;
    }
  } else {
    value = EvaluateTerm(context, inner, HasImaginaryUnit(inner, 0, inner.size()));
  }
  context.results.push_back(value);
}

Complex EvaluateTerm(Kphi1_Def& context, const std::string& term, bool imaginary) {
  // Terms are recognised by the keyword they contain, in this order, not by their whole text:
  // "2k" is k and "q12" is q1.
  if (!term.empty() && term[0] == 'S') return StoredValue(context, term);
  if (Contains(term, "sin")) return Sine(CallArgument(context, term));
  if (Contains(term, "cos")) return Cosine(CallArgument(context, term));

  const bool negative = Contains(term, "-");
  const auto name = [negative](long double v) { return Complex(negative ? -v : v, 0); };
  if (Contains(term, "k")) return name(context.k);
  if (Contains(term, "q1")) return name(context.q1);
  if (Contains(term, "q2")) return name(context.q2);
  if (Contains(term, "q3")) return name(context.q3);
  if (Contains(term, "q4")) return name(context.q4);
  if (Contains(term, "LA")) return name(context.LA);
  if (Contains(term, "m")) return name(context.m);

  if (const std::size_t at = term.find("PI"); at != npos) {
    std::string rest = term;
    rest.erase(at, 2);
    const int n = ReadInteger(rest);
    long double amount = (n == 0 ? 1.0L : std::fabs(static_cast<long double>(n))) * kPi;
    if (negative) amount = -amount;
    return imaginary ? Complex(0, amount) : Complex(amount, 0);
  }
  const long double n = ReadInteger(term);
  return imaginary ? Complex(0, n) : Complex(n, 0);
}

}  // namespace orbek::formula
