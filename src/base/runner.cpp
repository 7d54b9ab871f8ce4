#include "base/runner.h"

#include "base/status.h"

namespace corvanth {

Token Runner::AddRunObj(Listener<double, double> update, int priority, Origin origin) {
  return Instance().by_priority_[priority].Connect(std::move(update), origin,
                                                   Registration::Kind::kRunObj);
}

void Runner::Update() {
  for (const auto& [priority, objects] : by_priority_) {
    objects.Emit(Status::NowTime(), Status::ElapseTime());
  }
}

}  // namespace corvanth
