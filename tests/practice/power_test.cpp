#include <gmock/gmock.h>

#include <functional>

#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/advance.h"
#include "protocol/bizuo.h"
#include "protocol/fashion.h"
#include "protocol/forge.h"
#include "protocol/mount_lines.h"
#include "protocol/role.h"
#include "protocol/suit_rows.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kWeapon = GameEnum::EQUIP_INDEX_WUQI;
constexpr int kSapphire3 = 26613;
constexpr int kOpenSlot = 4;  // Open and empty on the veteran's weapon.
constexpr int kGreaterSteedCharm = 26345;
constexpr int kStormQuill = 32003;
constexpr int kDressIndex = 2;  // Not yet activated by the veteran.
// Two pieces of one order make the first suit bonus.
constexpr int kSuitPieces[] = {GameEnum::EQUIP_INDEX_TOUKUI, GameEnum::EQUIP_INDEX_YIFU};

class PowerTest : public testing::Test {
 protected:
  void SetUp() override {
    bot_.emplace(*server_, "veteran");
    bot_->Send(CSAllInfoReq{});
  }

  Player& Me() { return *server_->FindPlayer(bot_->GetRole().role_id); }
  int64_t Power() { return bot_->Last<SCCapabilityChange>()->capability; }

  int Strength() { return bot_->Last<SCEquipGridStrAllInfo>()->strength_level.at(kWeapon); }
  void Strengthen() {
    const int level = Strength();
    for (int tries = 0; tries < 100 && Strength() == level; ++tries) {
      bot_->Send(CSEquipGridStrOperaReq{.param_1 = kWeapon, .repeat_times = 1});
    }
  }
  void InlayGem() {
    for (const auto& [index, item] : Me().State<BagState>().grids) {
      if (item.item_id != kSapphire3) continue;
      bot_->Send(
          CSStoneOperate{STONE_OPERA_TYPE::STONE_OPERA_TYPE_INLAY, kWeapon, kOpenSlot, index});
      return;
    }
  }
  void ForgeSuitPieces() {
    for (const int part : kSuitPieces) {
      bot_->Send(CSSuitOperaReq{.opera_type = SUIT_OPERA_TYPE_SUIT_FORGE, .param_2 = part});
    }
  }
  void RaiseSteed() {
    for (int charm = 0; charm < 4; ++charm) {
      bot_->Send(CSMountReq{{MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPSTAR, kGreaterSteedCharm}});
    }
  }
  void ActivateGarb() {
    bot_->Send(CSShizhuangOperate{.operate = SHIZHUANG_OPERATE::SHIZHUANG_UPLEVEL,
                                  .param1 = SHIZHUANG_TYPE::BODY,
                                  .param2 = kDressIndex});
  }
  void RaiseWings() {
    bot_->Send(CSUpgradeReq{.opera_type = UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_UPLEVEL,
                            .param1 = ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_WING,
                            .param2 = kStormQuill});
  }
  void RaiseDailyWork() { bot_->Send(CSDailyWorkOperaReq{}); }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
};

// Each source of power reaches the total that the server sends at once.
TEST_F(PowerTest, TheVeteransPowerRisesWithEachUpgrade) {
  const std::pair<const char*, std::function<void()>> upgrades[] = {
      {"strengthening", [this] { Strengthen(); }},
      {"a gem", [this] { InlayGem(); }},
      {"two suit pieces", [this] { ForgeSuitPieces(); }},
      {"the steed's stars", [this] { RaiseSteed(); }},
      {"a garb", [this] { ActivateGarb(); }},
      {"the wings", [this] { RaiseWings(); }},
      {"a daily-work level", [this] { RaiseDailyWork(); }},
  };
  for (const auto& [name, upgrade] : upgrades) {
    const int64_t before = Power();
    upgrade();
    EXPECT_GT(Power(), before) << name;
    EXPECT_EQ(server_->Use<Roles>().Vo(Me()).capability, Power()) << name;
  }
}

}  // namespace
}  // namespace corvanth::practice
