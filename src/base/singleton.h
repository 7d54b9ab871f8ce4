#pragma once

#include <concepts>
#include <typeinfo>

namespace corvanth {
namespace singleton_detail {

[[noreturn]] void ReportMissing(const std::type_info& type);
void ReportSecond(const std::type_info& type);
void ReportSecond(const char* line);

// A class may give the exact line logged when a second one is made.
template <typename T>
concept NamesItsSecondCopyLog = requires {
  { T::kSecondCopyLog } -> std::convertible_to<const char*>;
};

}  // namespace singleton_detail

// Makes an object reachable through T::Instance() while it lives; its maker owns it. A second one
// is logged (with `kSecondCopyLog` where T gives it) and never takes the first one's place, which
// would leave Instance() empty, or naming a destroyed object, once either of the two went.
template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Instance() {
    if (!instance_) singleton_detail::ReportMissing(typeid(T));
    return *static_cast<T*>(instance_);
  }

  // For the few callers that may run before the object is made or after it is gone.
  static T* TryInstance() { return static_cast<T*>(instance_); }

 protected:
  Singleton() {
    if (instance_) {
      if constexpr (singleton_detail::NamesItsSecondCopyLog<T>) {
        singleton_detail::ReportSecond(T::kSecondCopyLog);
      } else {
        singleton_detail::ReportSecond(typeid(T));
      }
    } else {
      instance_ = this;
    }
  }

  ~Singleton() {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline Singleton* instance_ = nullptr;
};

}  // namespace corvanth
