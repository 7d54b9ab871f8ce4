/*
 * Keeps each thread's active registrations in a doubly linked list threaded through the objects
 * themselves. A registration links itself in when constructed and leaves once, in Finish, whether
 * the service, End or the destructor gets there first. Tokens share ownership and call End, and
 * Census walks the list.
 */
#include "base/token.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace corvanth {
namespace {

// A registration must finish on the thread that made it, since unlinking the newest one writes
// this head.
thread_local Registration* newest_active = nullptr;

class UndoRegistration final : public Registration {
 public:
  UndoRegistration(std::function<void()> undo, Origin origin)
      : Registration(Kind::kOther, origin), undo_(std::move(undo)) {}

 private:
  void OnEnd() override { undo_(); }

  std::function<void()> undo_;
};

std::string FileStem(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and nothing is removed. "ui/bag.view.cpp" gives "bag".
  path.remove_prefix(path.find_last_of('/') + 1);
  return std::string(path.substr(0, path.find('.')));
}

}  // namespace

Registration::Registration(Kind kind, Origin origin)
    : kind_(kind), origin_(origin), next_(newest_active) {
  if (next_) next_->previous_ = this;
  newest_active = this;
}

// Unlinks without OnEnd, because the derived part is already gone by now.
Registration::~Registration() { Finish(); }

void Registration::End() {
  if (!active_) return;
  // Comes before OnEnd, so that Active() is already false there and a nested End returns at once.
  Finish();
  OnEnd();
}

void Registration::Finish() {
  if (!std::exchange(active_, false)) return;
  if (next_) next_->previous_ = previous_;
  (previous_ ? previous_->next_ : newest_active) = next_;
}

int Census::Count(Registration::Kind kind) {
  int count = 0;
  for (const Registration* each = newest_active; each; each = each->next_) {
    if (each->kind_ == kind) ++count;
  }
  return count;
}

std::vector<Census::Entry> Census::ByOwner(Registration::Kind kind) {
  std::map<std::string, int> counts;
  for (const Registration* each = newest_active; each; each = each->next_) {
    if (each->kind_ == kind) ++counts[FileStem(each->origin_.file_name())];
  }
  std::vector<Entry> entries;
  for (const auto& [owner, count] : counts) entries.push_back({owner, count});
  // Owners with equal counts come in no promised order.
  std::ranges::sort(entries, std::greater{}, &Entry::count);
  return entries;
}

Token::Token(std::shared_ptr<Registration> registration) : registration_(std::move(registration)) {}

Token& Token::operator=(Token&& other) noexcept {
  // The new registration is in place before the old one ends, so an undo that looks at this token
  // finds the new one.
  const auto replaced = std::exchange(registration_, std::move(other.registration_));
  if (replaced) replaced->End();
  return *this;
}

Token Token::OnEnd(std::function<void()> undo, Origin origin) {
  return Token(std::make_shared<UndoRegistration>(std::move(undo), origin));
}

void Token::Reset() {
  // The token is emptied first, and the local pointer keeps the registration alive until End
  // returns.
  if (const auto registration = std::exchange(registration_, nullptr)) registration->End();
}

Scope& Scope::operator+=(Token token) {
  // Dropping finished tokens before growing keeps a long-lived scope of one-shot timers small.
  if (tokens_.size() == tokens_.capacity()) {
    std::erase_if(tokens_, [](const Token& held) { return !held.Active(); });
  }
  tokens_.push_back(std::move(token));
  return *this;
}

void Scope::Clear() {
  while (!tokens_.empty()) {
    // The token leaves the vector before it ends, so its undo may add to this scope; what it adds
    // is ended too.
    const Token newest = std::move(tokens_.back());
    tokens_.pop_back();
  }
}

int Scope::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(tokens_, &Token::Active));
}

}  // namespace corvanth
