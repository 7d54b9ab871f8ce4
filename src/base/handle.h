#pragma once

#include <memory>
#include <type_traits>

namespace corvanth {

// Base of objects that others may point at across frames through a Handle.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

 protected:
  ~Trackable() { ExpireHandles(); }

  // Empties every handle now and for good, for an object whose deletion is only deferred.
  void ExpireHandles() {
    expired_ = true;
    if (alive_) *alive_ = false;
  }

 private:
  template <typename>
  friend class Handle;

  const std::shared_ptr<bool>& AliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(!expired_);
    return alive_;
  }

  mutable std::shared_ptr<bool> alive_;
  bool expired_ = false;
};

namespace handle_detail {
[[noreturn]] void ReportEmpty();
}

// A pointer that becomes null when its object goes. T may be incomplete where it is declared.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : Handle(&object) {}
  Handle(T* object) : object_(object) {
    if (object) alive_ = static_cast<const Trackable*>(object)->AliveFlag();
  }

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (!Get()) handle_detail::ReportEmpty();
    return *object_;
  }
  T* operator->() const { return &**this; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace corvanth
