#include "base/registration_list.h"

#include <algorithm>
#include <utility>

#include "base/call_profiler.h"

namespace corvanth {

void RegistrationList::State::DropEnded() {
  if (walks_under_way > 0) return;
  // Destroying a callback can run any destructor, so it waits until the list is whole again.
  std::vector<std::shared_ptr<Registration>> ended;
  for (auto& entry : entries) {
    if (!entry->Active()) ended.push_back(std::move(entry));
  }
  if (!ended.empty()) std::erase(entries, nullptr);
}

Token RegistrationList::Add(std::shared_ptr<Registration> entry) {
  if (!state_) state_ = std::make_shared<State>();
  if (state_->entries.size() == state_->entries.capacity()) state_->DropEnded();
  state_->entries.push_back(entry);
  return Token(std::move(entry));
}

void RegistrationList::Walk(const std::function<bool(Registration&)>& visit) const {
  const std::shared_ptr<State> state = state_;
  if (!state) return;
  ++state->walks_under_way;
  for (size_t i = 0, count = state->entries.size(); i < count; ++i) {
    Registration& entry = *state->entries[i];
    if (!entry.Active()) continue;
    const ProfileZone zone(entry.GetOrigin());
    if (!visit(entry)) break;
  }
  --state->walks_under_way;
  state->DropEnded();
}

void RegistrationList::Clear() {
  const std::shared_ptr<State> state = std::exchange(state_, nullptr);
  if (!state) return;
  for (const auto& entry : state->entries) entry->Finish();
}

bool RegistrationList::Empty() const {
  return !state_ || std::ranges::none_of(state_->entries, &Registration::Active);
}

}  // namespace corvanth
