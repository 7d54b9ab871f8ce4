#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace corvanth {

// Where a listener or timer was set up. The leak checks use it to name the owner.
using Origin = std::source_location;

// Something that goes on until it finishes or is ended: a listener, a timer, a request, a load.
// The service and the Token share it, so either may be destroyed first.
class Registration {
 public:
  // Timers are the timer service's, count-downs the count-down manager's and per-frame updates the
  // runner's, so that the leak checks can say which of them was left behind.
  enum class Kind { kListener, kTimer, kCountDown, kRunObj, kOther };

  explicit Registration(Kind kind = Kind::kOther, Origin origin = Origin::current());
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;
  virtual ~Registration();

  bool Active() const { return active_; }
  const Origin& GetOrigin() const { return origin_; }

  // Called by the owner, through its Token. Runs OnEnd if it was still active.
  void End();
  // Called by the service when the work is over. OnEnd does not run.
  void Finish();

 protected:
  virtual void OnEnd() {}

 private:
  friend class Census;

  Kind kind_;
  Origin origin_;
  bool active_ = true;
  Registration* previous_ = nullptr;
  Registration* next_ = nullptr;
};

// Counts this thread's active registrations by the file that made them.
class Census {
 public:
  struct Entry {
    std::string owner;
    int count = 0;
  };

  static int Count(Registration::Kind kind);
  // Largest first.
  static std::vector<Entry> ByOwner(Registration::Kind kind);
};

// Ends a registration when it is destroyed, reset or assigned over.
class [[nodiscard]] Token {
 public:
  Token() = default;
  explicit Token(std::shared_ptr<Registration> registration);
  Token(Token&&) noexcept = default;
  Token& operator=(Token&& other) noexcept;
  ~Token() { Reset(); }

  // A token that runs `undo` when it ends. Whatever `undo` touches must outlive the token.
  static Token OnEnd(std::function<void()> undo, Origin origin = Origin::current());

  // False once it has been ended or its work has finished: a delay timer that has fired, say.
  bool Active() const { return registration_ && registration_->Active(); }
  void Reset();

 private:
  std::shared_ptr<Registration> registration_;
};

// Holds any number of tokens and ends them together, newest first.
class Scope {
 public:
  Scope() = default;
  Scope(Scope&&) noexcept = default;
  ~Scope() { Clear(); }

  Scope& operator+=(Token token);
  void Clear();
  int ActiveCount() const;

 private:
  std::vector<Token> tokens_;
};

}  // namespace corvanth
