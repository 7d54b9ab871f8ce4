/*
 * Gives each SDK family its own form of the pay record and the role report. Both start from the
 * shared role record: the first family copies it under other keys, the second sends it as it
 * stands with a type added.
 */
#include "features/login/channels/sdk_families.h"

#include "base/maths.h"
#include "framework/global_config.h"
#include "framework/time_ctrl.h"

namespace corvanth {

void FirstFamilyAdapter::CompletePayRecord(const Order& order, Json& record) const {
  record.Set("count", order.count);
}

Json FirstFamilyAdapter::RoleReport(ReportKind kind) const {
  const Json role = RoleRecord();
  const std::optional<int64_t> gold = Gold();
  return Json::Object{{"server_id", role["serverId"]},
                      {"server_name", role["serverName"]},
                      {"role_name", role["roleName"]},
                      {"role_id", role["roleId"]},
                      {"user_level", role["roleLevel"]},
                      {"vip_level", role["vip"]},
                      {"gold", gold ? Json(*gold) : Json("0")},
                      {"party_name", role["party_name"]},
                      {"roleCTime", role["roleCTime"]},
                      {"roleLevelMTime", std::to_string(FloorToInt64(TimeCtrl::GetServerTime()))},
                      {"sub_type", static_cast<int>(kind)}};
}

void SecondFamilyAdapter::CompletePayRecord(const Order&, Json& record) const {
  // The address contains the channel's own id, so kvn and kvh get different callback addresses.
  record.Set("callBackUrl", Endpoint(GLOBAL_CONFIG().settings.pay_host, "pay.php"));
}

// The kind is sent as text here, "1" for entering, while the first family sends a number.
Json SecondFamilyAdapter::RoleReport(ReportKind kind) const {
  Json report = RoleRecord();
  report.Set("type", Format("%d", kind));
  return report;
}

}  // namespace corvanth
