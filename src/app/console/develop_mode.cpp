#include "app/console/develop_mode.h"

#include "base/log.h"
#include "framework/global_config.h"
#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

constexpr int kSuspiciousRises = 3;

}  // namespace

DevelopMode::DevelopMode() {
  if (!IsDeveloper()) return;
  scope_ += ViewManager::Instance().on_released.Connect(
      [this](ViewCore* view) { OnReleaseView(view->Name()); });
}

bool DevelopMode::IsDeveloper() { return GLOBAL_CONFIG().settings.developer_mode; }

void DevelopMode::OnReleaseView(const std::string& view_name) {
  Check(view_name, Registration::Kind::kListener, "Do you remember unlisten ?");
  Check(view_name, Registration::Kind::kTimer, "Do you remember remove timer from TimerQuest ?");
}

void DevelopMode::Check(const std::string& view_name, Registration::Kind kind,
                        std::string_view question) {
  for (const auto& [owner, count] : Census::ByOwner(kind)) {
    Trend& trend = trends_[Format("%s %d %s", view_name, kind, owner)];
    trend = {count, count > trend.count ? trend.rises + 1 : 0};
    if (trend.rises >= kSuspiciousRises) {
      WarningLog("%s view_name:%s  reason : %s holds %d", question, view_name, owner, count);
    }
  }
}

}  // namespace corvanth
