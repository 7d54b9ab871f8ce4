#include <gmock/gmock.h>

#include <functional>

#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/achievement.h"
#include "protocol/advance.h"
#include "protocol/bagua.h"
#include "protocol/bizuo.h"
#include "protocol/chinese_zodiac.h"
#include "protocol/fashion.h"
#include "protocol/forge.h"
#include "protocol/marry.h"
#include "protocol/marry_baby.h"
#include "protocol/marry_ring.h"
#include "protocol/meridian.h"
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
constexpr int kEmptyBoard = 2;     // The veteran's third trigram board holds nothing yet.
constexpr int kLoveStuff = 26149;  // Feeds the rings and blesses the babies.
constexpr int kGrowingBaby = 1;    // The veteran's second baby of the first line, half raised.
constexpr int kEnoughSteps = 60;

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
  void TrainMeridian() { bot_->Send(CSJingmaiOperate{.operate = JINGMAI_OPERATE::TRAIN}); }
  void PlaceTrigram() {
    bot_->Send(CSBaguaSystemReq{.opera_type = BAGUA_SYSTEM_REQ_TYPE::ALL_INFO});
    const BaguaBagGrid piece = bot_->Last<SCBaguaSystemBagInfo>()->bagua_bag_list.front();
    bot_->Send(CSBaguaSystemReq{.opera_type = BAGUA_SYSTEM_REQ_TYPE::EQUIP_BAGUA_ITEM,
                                .param1 = kEmptyBoard,
                                .param2 = piece.v_item_id / 100 - 1,
                                .param3 = piece.index});
  }
  int RingStar() { return bot_->Last<SCQingyuanEquipInfo>()->equip_data_list[0].param.star_level; }
  void LightRingHeart() {
    bot_->Send(CSQingyuanReqEquipInfo{});
    const int star = RingStar();
    for (int step = 0; step < kEnoughSteps && RingStar() == star; ++step) {
      bot_->Send(CSQingyuanUpLevel{.stuff_id = kLoveStuff, .equip_index = 0, .is_autobuy = 1});
    }
  }
  void RaiseMedal() { bot_->Send(CSMedalOperaReq{.medal_type = 0}); }
  void RaiseZodiacSign() { bot_->Send(CSChineseZodiacUseSoul{.zodiac_type = 0}); }
  void RaiseBabyGrade() {
    server_->Use<Bag>().GiveOrKeep(Me(), kLoveStuff, kEnoughSteps);
    const int before = bot_->Last<SCBabyAllInfo>()->baby_type_list[0].baby_list[kGrowingBaby].grade;
    for (int step = 0; step < kEnoughSteps; ++step) {
      bot_->Send(CSBabyOperaReq{.opera_type = BABY_REQ_TYPE::BABY_REQ_TYPE_UPGRADE,
                                .param_1 = 0,
                                .param_2 = kGrowingBaby});
      const auto info = bot_->Last<SCBabyInfo>();
      if (info && info->grade != before) return;
    }
  }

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
      {"a meridian's training", [this] { TrainMeridian(); }},
      {"a trigram on an empty board", [this] { PlaceTrigram(); }},
      {"a ring's heart", [this] { LightRingHeart(); }},
      {"a medal's level", [this] { RaiseMedal(); }},
      {"a zodiac sign's level", [this] { RaiseZodiacSign(); }},
      {"a baby's grade", [this] { RaiseBabyGrade(); }},
  };
  for (const auto& [name, upgrade] : upgrades) {
    const int64_t before = Power();
    upgrade();
    EXPECT_GT(Power(), before) << name;
    EXPECT_EQ(server_->Use<Roles>().Vo(Me()).capability, Power()) << name;
  }
}

// The rings count while married: a divorce takes their share off the total at once, and nothing
// else moves (the babies, in the same share, stay).
TEST_F(PowerTest, ADivorceTakesTheRingsShareOffAtOnce) {
  const SCCapabilityChange married = *bot_->Last<SCCapabilityChange>();
  server_->Use<Roles>().Give(Me(), Money::kCoin, 1'000'000);
  bot_->Send(CSQingyuanDivorceReqCS{});
  const SCCapabilityChange single = *bot_->Last<SCCapabilityChange>();
  const auto share = [](const SCCapabilityChange& power, CapabilityType type) {
    const auto found = power.capability_list.find(type);
    return found == power.capability_list.end() ? 0 : found->second;
  };
  const int64_t rings =
      share(married, CapabilityType::kMarriage) - share(single, CapabilityType::kMarriage);
  EXPECT_GT(rings, 0);
  EXPECT_EQ(single.capability, married.capability - rings);
  for (const auto& [type, power] : married.capability_list) {
    if (type != CapabilityType::kMarriage) EXPECT_EQ(share(single, type), power);
  }
  EXPECT_EQ(server_->Use<Roles>().Vo(Me()).capability, single.capability);
  ASSERT_TRUE(bot_->Last<SCQingyuanEquipInfo>());
  EXPECT_TRUE(bot_->Last<SCQingyuanEquipInfo>()->equip_data_list.empty())
      << "the windows hear that the rings are off, as the Power does";
}

}  // namespace
}  // namespace corvanth::practice
