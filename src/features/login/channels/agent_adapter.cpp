#include "features/login/channels/agent_adapter.h"

#include "features/login/channels/sdk_families.h"
#include "framework/restart.h"
#include "framework/values/vo_store.h"

namespace corvanth {
namespace {

// No SDK: the player types any account name.
class DevelopmentAdapter final : public AgentAdapter {
 public:
  std::string GetSpid() const override { return std::string(kDevelopmentChannel); }
  std::string GetOpenId() const override { return ""; }
  std::string GetPlatName() const override { return "dev_" + VoStore::Account().plat_name; }
  std::string GetGameName() const override { return "Corvanth"; }
  std::string GetLogoResName() const override { return "res/xui/login/game_left_title.png"; }
};

}  // namespace

std::unique_ptr<AgentAdapter> AgentAdapter::Make(std::string_view spid) {
  const ChannelRow* channel = FindChannel(spid);
  if (!channel) return std::make_unique<DevelopmentAdapter>();
  if (channel->family == ChannelFamily::kFirst)
    return std::make_unique<FirstFamilyAdapter>(*channel);
  return std::make_unique<SecondFamilyAdapter>(*channel);
}

void AgentAdapter::OnClickRestartGame() { ReStart(); }

}  // namespace corvanth
