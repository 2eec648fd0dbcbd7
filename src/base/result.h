#pragma once
// Results as values: a command or helper returns its value or one failure text, never an exception.
#include <string>
#include <utility>
#include <variant>

namespace zephlora {

/// A failure carrying the one plain text that reaches the page.
struct Failure {
  std::string text;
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

}  // namespace zephlora
