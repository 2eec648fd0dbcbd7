#pragma once
// Results as values: a command or helper returns its value or one failure text, never an exception.
#include <string>
#include <utility>
#include <variant>

namespace zephlora {

/// A failure carrying the one plain text that reaches the page, and the errno value behind it when a
/// system call failed (0 otherwise), for a caller that words the failure itself or tells errors apart.
struct Failure {
  std::string text;
  int error_number = 0;
};

/// The value of a step that has nothing to return.
struct Unit {};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Failure failure) : state_(std::move(failure)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const Failure& failure() const { return std::get<Failure>(state_); }
  const std::string& error() const { return failure().text; }

 private:
  std::variant<T, Failure> state_;
};

using Status = Result<Unit>;

inline Status success() { return Unit{}; }

/// Passes a failure up: evaluates `expression` (a Result or a Status) and, when it failed, returns its
/// failure from the calling function.
#define ZEPHLORA_TRY(expression) \
  if (auto zephlora_tried = (expression); !zephlora_tried) return zephlora_tried.failure()

/// ZEPHLORA_TRY keeping the result as the variable `name` (a Result) for the code that follows.
#define ZEPHLORA_TRY_AS(name, expression) \
  auto name = (expression);               \
  if (!name) return name.failure()

}  // namespace zephlora
