/*
 * Checks client settings and fetches the operator's server list at start-up. With an empty
 * config_url the stage is done at once; otherwise Ask sends a request, and OnReply either fills
 * GLOBAL_CONFIG and sets is_done_, or waits three seconds and asks again. The single token
 * pending_ holds the request and then the retry timer, so the two take turns. CheckSettings stands
 * apart and returns the first error it meets.
 */
#include "features/login/boot_stage.h"

#include "base/json.h"
#include "base/log.h"
#include "base/timers.h"
#include "features/login/channels/channel_table.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "platform/device_bridge.h"
#include "platform/url.h"

namespace corvanth {
namespace {

constexpr double kRetrySeconds = 3;
constexpr int kLastPort = 65535;

struct OperatorAnswer {
  std::optional<OperatorParams> param_list;
  std::optional<OperatorServerInfo> server_info;
  FIELDS(param_list, server_info)
};

Result<> CheckChannel(const ClientSettings& settings) {
  // The development channel has no row in the table and needs neither verify_host nor pay_host.
  if (settings.channel == kDevelopmentChannel) return {};
  const ChannelRow* channel = FindChannel(settings.channel);
  if (!channel) {
    std::string known(kDevelopmentChannel);
    for (const ChannelRow& row : PublishingChannels()) known += Format(", %s", row.spid);
    return Fail("channel: \"%s\" is none of %s", settings.channel, known);
  }
  if (settings.verify_host.empty()) return Fail("verify_host: %s needs one", channel->spid);
  if (channel->family == ChannelFamily::kSecond && settings.pay_host.empty()) {
    return Fail("pay_host: %s needs one", channel->spid);
  }
  return {};
}

Result<> CheckAddresses(const ClientSettings& settings) {
  // Walking the settings as JSON finds addresses by key, so a new field ending in "_host" or
  // containing "_url" is checked without a change here. Empty values pass, since whether one is
  // required is decided elsewhere.
  const Json all = ToJson(settings);
  for (const std::string_view section : {"", "param_list"}) {
    for (const auto& [key, value] : (section.empty() ? all : all[section]).Members()) {
      const bool is_address = key.ends_with("_host") || key.find("_url") != std::string::npos;
      if (!is_address || value.AsString().empty() || IsHttpUrl(value.AsString())) continue;
      return Fail("%s%s%s: expected an http:// or https:// address", section,
                  section.empty() ? "" : ".", key);
    }
  }
  return {};
}

Result<> CheckServers(const ClientSettings& settings) {
  const std::vector<ServerListEntry>& servers = settings.server_info.server_list;
  if (servers.empty() && settings.config_url.empty()) {
    // The server list must come from somewhere: either it is in the settings, or config_url tells
    // where to ask.
    return Fail("config_url: needed when server_info.server_list is empty");
  }
  for (size_t i = 0; i < servers.size(); ++i) {
    if (servers[i].ip.empty()) return Fail("server_info.server_list[%d].ip: missing", i);
    if (servers[i].port < 1 || servers[i].port > kLastPort) {
      return Fail("server_info.server_list[%d].port: expected 1 to %d", i, kLastPort);
    }
  }
  return {};
}

// Operators write ports as numbers or as texts.
Json WithNumericPorts(Json answer) {
  // An answer without a server list is passed on as it is, leaving the reading step to judge it.
  if (!answer["server_info"]["server_list"].IsArray()) return answer;
  Json info = answer["server_info"];
  Json::Array servers = info["server_list"].Elements();
  // Works on copies that are put back level by level below. A port written as "8001" becomes the
  // number 8001, which the typed reading can take.
  for (Json& server : servers) server.Set("port", server["port"].AsInteger());
  info.Set("server_list", std::move(servers));
  answer.Set("server_info", std::move(info));
  return answer;
}

Result<OperatorAnswer> ReadAnswer(const HttpReply& reply) {
  const Result<Json> json = reply ? Json::Parse(*reply) : reply.GetError();
  if (!json) return json.GetError();
  // Unknown keys are ignored, so an operator may send more than the client reads. Of the known
  // two, only server_info is required.
  auto answer = FromJson<OperatorAnswer>(WithNumericPorts(*json), UnknownKeys::kIgnore);
  if (answer && !answer->server_info) return Fail("server_info: missing");
  return answer;
}

}  // namespace

Result<> CheckSettings(const ClientSettings& settings) {
  for (const auto check : {CheckChannel, CheckAddresses, CheckServers}) {
    if (Result<> checked = check(settings); !checked) return checked;
  }
  return {};
}

BootStage::BootStage() : is_done_(GLOBAL_CONFIG().settings.config_url.empty()) {
  if (is_done_) return;
  loader_.OpenView();
  loader_.SetStatus(Lang("Login", "Starting"));
  Ask();
}

void BootStage::Ask() {
  const ClientSettings& settings = GLOBAL_CONFIG().settings;
  const std::string url =
      WithQuery(settings.config_url,
                {{"spid", settings.channel}, {"device", DeviceBridge::Instance().UniqueId()}});
  pending_ = HttpClient::Get(url, [this](const HttpReply& reply) { OnReply(reply); });
}

void BootStage::OnReply(const HttpReply& reply) {
  Result<OperatorAnswer> answer = ReadAnswer(reply);
  if (!answer) {
    WarningLog("[BootStage] config_url: %s", answer.Message());
    loader_.SetStatus(Lang("Login", "NoServerList"));
    // Replaces the finished request with the timer. There is no limit on attempts, so the start-up
    // screen stays until an answer can be read.
    pending_ = GlobalTimerQuest::AddDelayTimer([this] { Ask(); }, kRetrySeconds);
    return;
  }
  // Without a param_list in the answer, the parameters already in the configuration stay in force.
  if (answer->param_list) GLOBAL_CONFIG().param_list = std::move(*answer->param_list);
  GLOBAL_CONFIG().SetServerInfo(std::move(*answer->server_info));
  // Set last, so that whoever polls IsDone finds the configuration already filled.
  is_done_ = true;
}

}  // namespace corvanth
