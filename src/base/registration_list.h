#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "base/token.h"

namespace corvanth {

// The registrations of one service, in order. A walk survives anything its callbacks do: adding
// entries (not visited until the next walk), ending them, or destroying the list itself.
class RegistrationList {
 public:
  RegistrationList() = default;
  RegistrationList(const RegistrationList&) = delete;
  RegistrationList& operator=(const RegistrationList&) = delete;
  ~RegistrationList() { Clear(); }

  Token Add(std::shared_ptr<Registration> entry);
  // Visits the active entries, oldest first, until `visit` returns false.
  void Walk(const std::function<bool(Registration&)>& visit) const;
  void Clear();
  bool Empty() const;

 private:
  struct State {
    std::vector<std::shared_ptr<Registration>> entries;
    int walks_under_way = 0;

    void DropEnded();
  };

  std::shared_ptr<State> state_;  // Made on first use: most signals never get a listener.
};

// A registration that carries a value, usually a callback.
template <typename T>
struct Registered final : Registration {
  Registered(T held, Kind kind, Origin origin)
      : Registration(kind, origin), value(std::move(held)) {}

  T value;
};

}  // namespace corvanth
