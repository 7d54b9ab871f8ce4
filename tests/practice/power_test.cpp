/*
 * Checks that growth settled on the server reaches a role's power and the attributes its client is
 * told. One fixture drives a bot with raw protocol requests and rebuilds the role from the
 * messages it hears, to compare with the server's own record. The other runs the real client and
 * reads its Character window. The upgrades of the first test run in turn on one role, so each
 * starts from what the one before it left.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/format.h"
#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "framework/tables/heshen_luoshu_table.h"
#include "player/role/role_data.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/achievement.h"
#include "protocol/advance.h"
#include "protocol/bagua.h"
#include "protocol/bizuo.h"
#include "protocol/cardzu.h"
#include "protocol/chinese_zodiac.h"
#include "protocol/fashion.h"
#include "protocol/forge.h"
#include "protocol/fu_wen.h"
#include "protocol/fu_wen_g.h"
#include "protocol/heshen_luoshu.h"
#include "protocol/magic_book.h"
#include "protocol/marry.h"
#include "protocol/marry_baby.h"
#include "protocol/marry_ring.h"
#include "protocol/meridian.h"
#include "protocol/mount_lines.h"
#include "protocol/role.h"
#include "protocol/role_attributes.h"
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
// Caps the ring and baby loops, so that a growth which never comes ends in a failed expectation
// and not in an endless loop. It is also the amount of stuff handed out for the baby.
constexpr int kEnoughSteps = 60;
constexpr int kPlainRuneSlot = 3;  // Holds a rune of move speed, which no attribute counts.
constexpr int kDefenceRune = 11;   // Defence and a share of magic defence.
constexpr int kFirstPage = 0;
constexpr int kFirstPageCell = 0;  // An attack rune at level 3.
constexpr int kFirstClassic = 0;   // Studied to level 1, grade 2.
constexpr int kThirdCombination = 3;
constexpr int kRisingCard = 2;  // The first suit's third card, at star 7 with copies to spare.

// The attributes that the Character window lists, at the worth that power gives them.
int64_t ShownWorth(const RoleVo& vo) {
  // Attributes not named here keep their defaults, so a change in one of those does not move this
  // worth. Both the told role and the server's role go through this same sum, which makes the two
  // comparable.
  return CapabilityOf({.max_hp = vo.max_hp,
                       .gong_ji = vo.gong_ji,
                       .fang_yu = vo.fang_yu,
                       .po_jia = vo.po_jia,
                       .ming_zhong = vo.ming_zhong,
                       .shan_bi = vo.shan_bi,
                       .bao_ji = vo.bao_ji,
                       .jian_ren = vo.jian_ren,
                       .fa_gong_ji = vo.fa_gong_ji,
                       .fa_fang_yu = vo.fa_fang_yu,
                       .fujia_shanghai = vo.fujia_shanghai,
                       .dikang_shanghai = vo.dikang_shanghai,
                       .wuxing_gongji = vo.wuxing_gongji,
                       .wuxing_fangyu = vo.wuxing_fangyu});
}

class PowerTest : public testing::Test {
 protected:
  // The full information is asked for at once because the helpers below read the last message of a
  // kind, often without checking that there is one.
  void SetUp() override {
    bot_.emplace(*server_, "veteran");
    bot_->Send(CSAllInfoReq{});
  }

  // Looks the player up by role id on each call and keeps no reference between steps.
  Player& Me() { return *server_->FindPlayer(bot_->GetRole().role_id); }
  int64_t Power() { return bot_->Last<SCCapabilityChange>()->capability; }

  int Strength() { return bot_->Last<SCEquipGridStrAllInfo>()->strength_level.at(kWeapon); }
  void Strengthen() {
    const int level = Strength();
    // One request need not raise the level, so it is repeated until the told level differs from
    // the one at the start, at most 100 times.
    for (int tries = 0; tries < 100 && Strength() == level; ++tries) {
      bot_->Send(CSEquipGridStrOperaReq{.param_1 = kWeapon, .repeat_times = 1});
    }
  }
  void InlayGem() {
    // Takes the first matching gem in the bag and returns right after the request, which may
    // change the very grids being walked. With no such gem nothing is sent, and the caller sees no
    // rise in power.
    for (const auto& [index, item] : Me().State<BagState>().grids) {
      if (item.item_id != kSapphire3) continue;
      bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::INLAY, kWeapon, kOpenSlot, index});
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
    // The bag's contents come as the answer to this request, so it has to go out before the first
    // piece is read. The bag must hold at least one piece.
    bot_->Send(CSBaguaSystemReq{.opera_type = BAGUA_SYSTEM_REQ_TYPE::ALL_INFO});
    const BaguaBagGrid piece = bot_->Last<SCBaguaSystemBagInfo>()->bagua_bag_list.front();
    // The second parameter is taken from the item id by whole division: an id of 305 gives 305 /
    // 100 - 1 = 2, as does any other from 300 to 399.
    bot_->Send(CSBaguaSystemReq{.opera_type = BAGUA_SYSTEM_REQ_TYPE::EQUIP_BAGUA_ITEM,
                                .param1 = kEmptyBoard,
                                .param2 = piece.v_item_id / 100 - 1,
                                .param3 = piece.index});
  }
  int RingStar() { return bot_->Last<SCQingyuanEquipInfo>()->equip_data_list[0].param.star_level; }
  void LightRingHeart() {
    // Asked first so that there is a ring message for the star to be read from. Unlike the baby's
    // growth, this one is given no stuff beforehand and sets the autobuy flag instead.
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
    // The starting grade comes from the message about all babies, the later ones from the message
    // about a single baby. That one may not have come yet, so it is checked before use.
    const int before = bot_->Last<SCBabyAllInfo>()->baby_type_list[0].baby_list[kGrowingBaby].grade;
    for (int step = 0; step < kEnoughSteps; ++step) {
      bot_->Send(CSBabyOperaReq{.opera_type = BABY_REQ_TYPE::BABY_REQ_TYPE_UPGRADE,
                                .param_1 = 0,
                                .param_2 = kGrowingBaby});
      const auto info = bot_->Last<SCBabyInfo>();
      if (info && info->grade != before) return;
    }
  }

  void InlayRune() {
    const auto bag = bot_->Last<SCRuneSystemBagInfo>();  // Kept: the loop reads into it.
    if (!bag) return;
    for (const RuneBagRecord& rune : bag->bag_list) {
      // The first defence rune replaces the one in the slot. As the old rune's move speed adds
      // nothing to the worth, the swap takes nothing away and the gain shows in full.
      if (rune.type != kDefenceRune) continue;
      bot_->Send(CSRuneSystemReq{.req_type = RUNE_SYSTEM_REQ_TYPE::RUNE_SYSTEM_REQ_TYPE_SET_RUAN,
                                 .param1 = rune.index,
                                 .param2 = kPlainRuneSlot});
      return;
    }
  }
  void RaisePageRune() {
    bot_->Send(CSRuneGSystemReq{.info_type = RUNE_SYSTEM_T38_REQ_TYPE::RUNE_SYSTEM_REQ_TYPE_UPLEVEL,
                                .param1 = 1,
                                .param2 = kFirstPage,
                                .param3 = kFirstPageCell});
  }
  void StudyClassic() {
    bot_->Send(CSDianjiXiulianOperaReq{.type = CS_DIANJI_XIULIAN_OPERA_REQ::XIULIAN_DIANJI,
                                       .param1 = kFirstClassic});
  }
  void RaiseCombination() {
    bot_->Send(CSCardzuOperaReq{.opera_type = CARDZU_REQ_TYPE::CARDZU_REQ_TYPE_UPGRADE_ZUHE,
                                .param_1 = kThirdCombination,
                                .param_2 = 2});
  }
  void RaiseCardStar() {
    // The request names the item that raises the card, not the card itself, so the item id is
    // looked up in the star table by type, suit and card index.
    for (const HeShenStarRow& row : server_->Table<HeShenLuoShuTable>().upgrade_star) {
      if (row.type != 0 || row.seq != 0 || row.index != kRisingCard) continue;
      bot_->Send(CSHeShenLuoShuReq{.opera_type = HESHENLUOSHU_REQ_TYPE_UPGRADELEVEL,
                                   .param1 = row.item_id});
      return;
    }
  }

  // The role as the client has been told it: the full information, then each change since.
  const RoleVo& Told() {
    // Applies only the changes that came since the last call. If 12 were counted before and 15
    // have come now, those at 12, 13 and 14 are applied, in the order they arrived, so a later
    // value overwrites an earlier one.
    const std::vector<SCRoleAttributeValue> changes = bot_->All<SCRoleAttributeValue>();
    for (; heard_ < changes.size(); ++heard_) {
      for (const RoleAttrPair& pair : changes[heard_].attr_pair_list) {
        for (const RoleAttrType& attr : RoleAttrTypes()) {
          // Only whole-number fields are set from a pair; a matching field of another kind is left
          // as it was.
          if (attr.type == pair.attr_type &&
              attr.field.In(told_).type->kind == TypeInfo::Kind::kInteger)
            attr.field.In(told_).SetInteger(pair.attr_value);
        }
      }
    }
    return told_;
  }

  // Declared before the bot so that it is destroyed after it: the bot is built on this server and
  // must not outlive it.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
  RoleVo told_;
  // Index of the first attribute change not yet applied to the told role.
  size_t heard_ = 0;
};

// Each source of power reaches the total that the server sends at once, and the attributes that
// the client is told, which the Character window lists.
TEST_F(PowerTest, TheVeteransPowerAndAttributesRiseWithEachUpgrade) {
  // Starts from the full information and counts the changes heard so far as already part of it;
  // applying them again could put older values over newer ones.
  told_ = bot_->Last<SCRoleInfoAck>()->attr_t;
  heard_ = bot_->All<SCRoleAttributeValue>().size();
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
      {"a rune set in a slot", [this] { InlayRune(); }},
      {"a rune of the page in use raised", [this] { RaisePageRune(); }},
      {"a classic studied a grade on", [this] { StudyClassic(); }},
      {"a card combination's level", [this] { RaiseCombination(); }},
      {"a collected card's star", [this] { RaiseCardStar(); }},
  };
  for (const auto& [name, upgrade] : upgrades) {
    // Both figures are taken as plain numbers before the upgrade, since the told role is updated
    // in place by the next call.
    const int64_t before = Power();
    const int64_t shown_before = ShownWorth(Told());
    upgrade();
    // The rises prove that the upgrade counted, the equalities that the client was told exactly
    // what the server holds. Neither is enough alone: equal figures could also mean that nothing
    // happened.
    EXPECT_GT(Power(), before) << name;
    EXPECT_EQ(server_->Use<Roles>().Vo(Me()).capability, Power()) << name;
    EXPECT_GT(ShownWorth(Told()), shown_before) << name;
    EXPECT_EQ(ShownWorth(Told()), ShownWorth(server_->Use<Roles>().Vo(Me()))) << name;
  }
}

// The rings count while married: a divorce takes their share off the total at once, and nothing
// else moves (the babies, in the same share, stay).
TEST_F(PowerTest, ADivorceTakesTheRingsShareOffAtOnce) {
  // Copied, because the divorce brings a newer message and the two are compared.
  const SCCapabilityChange married = *bot_->Last<SCCapabilityChange>();
  server_->Use<Roles>().Give(Me(), Money::kCoin, 1'000'000);
  bot_->Send(CSQingyuanDivorceReqCS{});
  const SCCapabilityChange single = *bot_->Last<SCCapabilityChange>();
  // A type missing from the list counts as 0, so a share that vanishes altogether is still
  // compared.
  const auto share = [](const SCCapabilityChange& power, CapabilityType type) {
    const auto found = power.capability_list.find(type);
    return found == power.capability_list.end() ? 0 : found->second;
  };
  // The marriage share holds rings and babies together, so the rings' part is what the divorce
  // removes from it: 900 before and 500 after would make 400, and the total must fall by just
  // that.
  const int64_t rings =
      share(married, CapabilityType::kMarriage) - share(single, CapabilityType::kMarriage);
  EXPECT_GT(rings, 0);
  EXPECT_EQ(single.capability, married.capability - rings);
  for (const auto& [type, power] : married.capability_list) {
    if (type != CapabilityType::kMarriage) EXPECT_EQ(share(single, type), power);
  }
  EXPECT_EQ(server_->Use<Roles>().Vo(Me()).capability, single.capability);
  // Makes sure that there is a message before the next line reads its list.
  ASSERT_TRUE(bot_->Last<SCQingyuanEquipInfo>());
  EXPECT_TRUE(bot_->Last<SCQingyuanEquipInfo>()->equip_data_list.empty())
      << "the windows hear that the rings are off, as the Power does";
}

class PowerOnScreenTest : public PracticeTest {
 protected:
  const RoleVo& ServerVo() {
    // Reads the server's live record, found by the client's role id. It is a reference that
    // follows later growth, so a test that needs the earlier values must copy them.
    return Server().Use<Roles>().Vo(*Server().FindPlayer(RoleData::Vo().role_id));
  }
  std::string Shown(std::string_view name, int64_t value) {
    // Builds a script step that waits for one line of the attribute list: Health and 5000 give
    // "until ph_role_info_attri Health: 5000".
    return Format("until ph_role_info_attri %s: %d", std::string(name), value);
  }
};

// A growth that the server settles shows in the Character window's attributes and power, as the
// server tells them.
TEST_F(PowerOnScreenTest, TheCharacterWindowFollowsAGrowth) {
  Play("enter veteran\nroute role_view");
  const RoleVo before = ServerVo();
  // The old value has to be on screen first, so that the new one later proves that the open window
  // followed the change.
  Play(Shown("Health", before.max_hp));
  SaveShot("character_attributes_before");

  DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE::CARDZU_REQ_TYPE_UPGRADE_ZUHE,
                                        kThirdCombination, 2);
  // Waits for the server to settle the growth before its new values are copied; taken earlier, the
  // copy could still hold the old ones.
  ASSERT_TRUE(WaitFor([&] { return ServerVo().max_hp > before.max_hp; }));
  const RoleVo after = ServerVo();
  Play(Shown("Health", after.max_hp));
  Play(Shown("Defence", after.fang_yu));
  EXPECT_GT(after.capability, before.capability);
  EXPECT_EQ(RoleData::Vo().capability, after.capability);
  SaveShot("character_attributes_after");
}

// The transfer's late roads come on entry, after the record that they belong to.
TEST_F(PowerOnScreenTest, TheVeteranEntersWithItsTransferLevels) {
  Play("enter veteran");
  // Read straight after entry, with no request made for either level, so both must have come with
  // the entry itself.
  EXPECT_GT(RoleData::Instance().GetRoleTianMingLevel(), 0);
  EXPECT_GT(RoleData::Instance().GetRoleLongPoLevel(), 0);
}

}  // namespace
}  // namespace corvanth::practice
