#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/registration_list.h"
#include "base/singleton.h"

namespace corvanth {

struct CountDownOptions {
  double total_time = 0;  // Seconds from now. For an end time, subtract the server's time.
  double interval = 1;
  std::function<void(double elapsed, double total)> on_update;
  std::function<void()> on_complete;
};

// Count-downs under keys, so that others can ask how long is left.
class CountDownManager : public Singleton<CountDownManager> {
 public:
  // Replaces whatever runs under the key. An empty key starts one that nobody can ask about.
  static Token AddCountDown(std::string_view key, CountDownOptions options,
                            Origin origin = Origin::current());
  static void RemoveCountDown(std::string_view key);
  static bool HasCountDown(std::string_view key);
  // 0 when nothing runs under the key.
  static double GetRemainTime(std::string_view key);
  // "01:02:03"
  static std::string GetRemainSecond2HMS(std::string_view key);

  void Update();

 private:
  struct CountDown;

  static std::shared_ptr<CountDown> FindRunning(std::string_view key);

  RegistrationList running_;
  std::map<std::string, std::weak_ptr<CountDown>, std::less<>> by_key_;
};

}  // namespace corvanth
