/*
 * Covers the main role's record and the controller that keeps it in step with the server. Messages
 * are pushed in, the controller applies those that concern the main role, and listeners, notices,
 * reminder dots and log lines are checked for the result. Order matters in several places: the
 * first balances serve as the baseline for later gains, held-back money is applied on release, and
 * entering the world follows a fixed sequence. The plain helpers for levels, names and labels are
 * checked on their own.
 */
#include <functional>

#include "framework/login_event_type.h"
#include "framework/time_ctrl.h"
#include "player/items/equip_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_ctrl.h"
#include "player/vip/vip_data.h"
#include "protocol/game_enum.h"
#include "protocol/role_attributes.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// Gives short access to the role's data and controller, and holds the listeners and overrides that
// a test adds.
class RoleTest : public ClientTest {
 protected:
  static RoleData& Role() { return RoleData::Instance(); }
  static RoleCtrl& Ctrl() { return RoleCtrl::Instance(); }

  Scope scope_;
};

TEST_F(RoleTest, ListenersHearOfRealChangesToTheRecordAndTheMoney) {
  std::vector<RoleChange> all;
  int level_changes = 0;
  scope_ += Role().NotifyAttrChange([&](const RoleChange& change) { all.push_back(change); });
  scope_ += Role().NotifyAttrChange(&RoleVo::level, [&] { ++level_changes; });
  Role().SetMainRoleVoValue(&RoleVo::level, 7);
  // The same value again is no change and reaches neither listener. That leaves three reports in
  // all: level 7, level 8 from 7, and the gold.
  Role().SetMainRoleVoValue(&RoleVo::level, 7);
  Role().SetMainRoleVoValue(&RoleVo::level, 8);
  Role().SetMainRoleInfoValue(&RoleInfo::gold, 50);

  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(level_changes, 2);
  EXPECT_EQ(std::pair(all[1].new_value, all[1].old_value), (std::pair<int64_t, int64_t>(8, 7)));
  // Record and money share one kind of change, so a listener tells fields apart by their member
  // pointer.
  EXPECT_TRUE(all[2].Is(&RoleInfo::gold));
  EXPECT_FALSE(all[2].Is(&RoleInfo::coin));
  EXPECT_TRUE(RoleData::GetIsEnoughAllGold(50));
  EXPECT_FALSE(RoleData::GetIsEnoughBindGold(1));

  // A list stored again is news even with the same entries: it was sent again.
  int title_changes = 0;
  scope_ += Role().NotifyAttrChange(&RoleVo::used_title_list, [&] { ++title_changes; });
  Role().SetMainRoleVoValue(&RoleVo::used_title_list, {3001, 0, 0});
  Role().SetMainRoleVoValue(&RoleVo::used_title_list, {3001, 0, 0});
  EXPECT_EQ(title_changes, 2);
}

TEST_F(RoleTest, LevelsNamesAndLabelsReadAsPlayersExpect) {
  EXPECT_EQ(RoleData::GetLevelAndZhuan(100).level, 100);
  // Level 100 is still shown as 100, and level 101 starts the first turn at shown level 1.
  EXPECT_EQ(RoleData::GetLevelAndZhuan(101).zhuan, 1);
  EXPECT_EQ(RoleData::GetLevelString(370), "Lv. 370");
  // Peak levels count on from 370, so 371 is Peak 1.
  EXPECT_EQ(RoleData::GetLevelString(371), "Peak 1");
  EXPECT_EQ(RoleData::GetRoleBaseProf(32).transfer_level, 3);
  EXPECT_EQ(Role().GetRevivalCoin(0), 0);
  EXPECT_EQ(Role().GetRevivalCoin(4), 2000);
  EXPECT_EQ(RoleAttrTypes().size(), 58u);
  EXPECT_EQ(RoleData::GetServerRoleAttrNameByType().size(), 37u);
  EXPECT_EQ(RoleData::GetServerRoleAttrNameByType(GameEnum::FIGHT_CHARINTATTR_TYPE_FA_GONGJI),
            std::nullopt);
  Role().SetMainRoleVoValue(&RoleVo::level, 101);
  const MainRoleLevel level = Role().GetRoleLevel();
  EXPECT_EQ(std::tuple(level.level, level.shown_level, level.zhuan), std::tuple(101, 1, 1));

  // Only the last server number is rewritten, and only inside a range: 1600 becomes 100, while
  // 1500 and 2000 stay. A space or a plus sign before the digits makes the ending no server
  // number, though a lenient number parser would accept it.
  for (const auto& [name, shown] : {std::pair("a_s1600_s1600", "a_s1600_s100"),
                                    {"a_s1500", "a_s1500"},
                                    {"a_s2000", "a_s2000"},
                                    {"a_s", "a_s"},
                                    {"a_s 1600", "a_s 1600"},
                                    {"a_s+1600", "a_s+1600"}}) {
    EXPECT_EQ(RoleData::ParseCrossServerUserName(name), shown);
  }
  // Labels of two or three Chinese characters are stretched with spaces, and four need none. Latin
  // and mixed labels stay as they are, so counting bytes or non-ASCII characters would not do.
  for (const auto& [label, spaced] : {std::pair("攻击", "攻      击:"),
                                      {"暴击率", "暴 击 率:"},
                                      {"伤害减免", "伤害减免:"},
                                      {"Hit", "Hit:"},
                                      {"Attack", "Attack:"},
                                      {"é力", "é力:"}}) {
    EXPECT_EQ(RoleData::FormatAttrString(label, ":"), spaced);
  }
}

// The answer to the scene's request enters the world and runs what waited for it, each time; a
// record that comes unasked during play, as when a rider takes a seat, only updates the role.
TEST_F(RoleTest, FullInformationKeepsThePlaceAndEntersTheWorldOnlyWhenAskedFor) {
  std::vector<std::string> steps;
  scope_ +=
      GlobalEventSystem::Bind(RoleEventType::CREATE_MAIN_ROLE, [&] { steps.push_back("scene"); });
  scope_ += GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [&] {
    // Records whether the role counts as loaded at this moment, since listeners to this event rely
    // on a finished record.
    steps.push_back(Role().RoleInfoIsOk() ? "ready" : "early");
  });
  scope_ += Ctrl().RegisterDelayProtocol([&] { steps.push_back("waited"); });
  // Speed listeners hear the server's own number; the record keeps it in world pixels.
  std::vector<double> speeds_heard;
  scope_ += Role().NotifyAttrChange(&RoleVo::move_speed,
                                    [&] { speeds_heard.push_back(RoleData::Vo().move_speed); });
  // The place in the scene does not come with the full record, so the object id set here must
  // survive each answer.
  Role().role_vo.obj_id = 12;
  SCRoleInfoAck ack;
  ack.attr_t.prof = 1;
  ack.attr_t.level = 30;
  ack.attr_t.move_speed = 900;
  Push(ack);
  // The second record comes without a request. Its new field is stored, but no step is added to
  // the list.
  ack.attr_t.multi_mount_other_uid = 4242;
  Push(ack);
  EXPECT_THAT(steps, ElementsAre("scene", "waited", "ready"));
  EXPECT_EQ(RoleData::Vo().multi_mount_other_uid, 4242);

  Ctrl().SendReqAllInfo();
  Push(ack);
  EXPECT_THAT(steps, ElementsAre("scene", "waited", "ready", "scene", "waited", "ready"));
  EXPECT_EQ(RoleData::Level(), 30);
  EXPECT_EQ(RoleData::Vo().obj_id, 12);
  EXPECT_EQ(RoleData::Vo().move_speed, 270);
  // Listeners run before the conversion from 900 to 270. As the record then holds 270, the next
  // 900 differs from it and is heard again, once for each of the three records.
  EXPECT_THAT(speeds_heard, ElementsAre(900, 900, 900));
}

TEST_F(RoleTest, OnlyMessagesAboutTheMainRoleChangeItsRecord) {
  Role().role_vo.obj_id = 12;
  // Object 13 is someone else, so neither its level nor its attack may reach the main role's
  // record.
  Push(SCLevelChange{.obj_id = 13, .level = 9});
  Push(SCRoleAttributeValue{13, {{GameEnum::FIGHT_CHARINTATTR_TYPE_GONGJI, 1}}});
  EXPECT_EQ(RoleData::Level(), 0);
  EXPECT_EQ(RoleData::Vo().gong_ji, 0);

  // The unknown type 9999 is skipped without dropping the rest of the message, so the attack after
  // it still arrives.
  Push(SCRoleAttributeValue{12, {{9999, 5}, {GameEnum::FIGHT_CHARINTATTR_TYPE_GONGJI, 77}}});
  Push(SCRoleResetName{12, "Lin"});
  EXPECT_EQ(RoleData::Vo().gong_ji, 77);
  EXPECT_EQ(RoleData::Vo().role_name, "Lin");
}

TEST_F(RoleTest, GainsAreAnnouncedButNotTheBalancesAtLogin) {
  // The first balances have nothing before them to compare with, so they set the baseline
  // silently.
  Push(SCMoneyChange{.gold = 500, .coin = 100});
  EXPECT_FALSE(Shows("Gold +"));
  Push(SCMoneyChange{.gold = 500, .coin = 50, .bind_coin = 80});
  // Bound and unbound coins are announced as one sum: 50 + 80 against 100 before gives 30,
  // although the unbound coins alone went down.
  EXPECT_TRUE(Shows("Coins +30"));
  EXPECT_FALSE(IsShown("falling_coin"));
  Push(SCMoneyChange{.gold = 600, .coin = 50, .bind_coin = 80});
  Push(SCNvWaShi{15});
  Wait(1);
  SaveShot("gains");
  EXPECT_TRUE(Shows("Gold +100"));
  EXPECT_TRUE(Shows("Nuwa stones +15"));
  EXPECT_TRUE(IsShown("falling_coin"));
}

TEST_F(RoleTest, TheScoresThatDevelopersFollowAreLoggedWithTheirNewValue) {
  const std::pair<std::function<void()>, std::string> kCases[] = {
      {[this] { Push(SCNvWaShi{15}); }, "RoleCtrl:OnNvWaShi change 15"},
      {[this] { Push(SCRoleHunli{16}); }, "RoleCtrl:OnRoleHunli change 16"},
      {[this] { Push(SCRoleLingJing{17}); }, "RoleCtrl:OnRoleLingJing change 17"},
      {[this] { Push(SCRoleChengJiu{18}); }, "RoleCtrl:OnRoleChengJiu change 18"},
      {[this] {
         Push(SCRoleGongxun{19, 4});
       },
       "RoleCtrl:OnRoleGongxun change 19"},
      {[this] {
         Push(SCRoleExpExtraPer{ExpExtraType::kTeam, 20});
       },
       "RoleCtrl:OnRoleExpExtraPer type: 1"},
      {[this] {
         Push(SCRoleExpExtraPer{ExpExtraType::kOwn, 21});
       },
       "   value 21"}};
  for (const auto& [push, line] : kCases) {
    // The expectation has to be in place before the push that writes the line.
    const ExpectedLog logged(line);
    push();
  }
}

TEST_F(RoleTest, HeldBackMoneyComesOnReleaseOrAfterFiveSeconds) {
  Push(SCMoneyChange{});
  Ctrl().SetHasDelayShowMoney(true);
  Push(SCMoneyChange{.gold = 10});
  Push(SCMoneyChange{.gold = 25});
  EXPECT_EQ(Role().GetRoleInfo().gold, 0);
  // On release the newest balance is applied in one step: the notice says 25, not 10 and then 15.
  Ctrl().SetHasDelayShowMoney(false);
  Step(2);
  EXPECT_TRUE(Shows("Gold +25"));

  Ctrl().SetHasDelayShowMoney(true);
  Push(SCMoneyChange{.gold = 30});
  // Four seconds in, the money is still held. By 5.5 seconds the limit has passed, the balance is
  // applied and the hold has ended by itself.
  Wait(4);
  EXPECT_EQ(Role().GetRoleInfo().gold, 25);
  Wait(1.5);
  EXPECT_EQ(Role().GetRoleInfo().gold, 30);
  EXPECT_FALSE(Ctrl().GetHasDelayShowMoney());
}

// The dot that asks for gold is counted again from the balances once they are applied.
TEST_F(RoleTest, TheGoldWantingDotReadsTheAppliedBalances) {
  // Gives a dot while the role has no gold, so its number shows which balance was read.
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::want_some_gold, [] { return RoleData::Instance().GetRoleInfo().gold > 0 ? 0 : 1; });
  Push(SCMoneyChange{});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::want_some_gold), 1);
  Ctrl().SetHasDelayShowMoney(true);
  Push(SCMoneyChange{.gold = 10});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::want_some_gold), 1) << "held back";
  Ctrl().SetHasDelayShowMoney(false);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::want_some_gold), 0);
}

TEST_F(RoleTest, BossOwnersAreThoseInView) {
  std::map<int, bool> marks = {{1, false}, {2, false}};
  scope_ += Ctrl().mark_boss_owner.Override([&](int obj_id, bool is_owner) {
    // Stands in for the scene: it returns whether the object is in view. The contains check also
    // keeps operator[] from adding an object that is not.
    if (marks.contains(obj_id)) marks[obj_id] = is_owner;
    return marks.contains(obj_id);
  });
  Push(SCRoleOwnBossInfoChange{50, {1, 2}});
  // The new list takes the mark off object 1 and keeps it on object 2. Object 3 is out of view, so
  // the stored owners of boss 50 are just object 2.
  Push(SCRoleOwnBossInfoChange{50, {3, 2}});
  EXPECT_EQ(marks, (std::map<int, bool>{{1, false}, {2, true}}));
  ASSERT_EQ(Ctrl().GetOwnBossListByObjId(50).size(), 1u);
  EXPECT_EQ(Ctrl().GetOwnBossListByObjId(50)[0], 2);
}

TEST_F(RoleTest, SeekingOffersAFlightOnlyToAnOrdinaryScene) {
  int flown_to = 0;
  scope_ +=
      GlobalEventSystem::Bind(RoleEventType::FLY_TO_SOUGHT_ROLE,
                              [&](const SCSeekRoleInfo& place) { flown_to = place.scene_id; });
  // Scene id 0 means that the sought role is offline. An id that is no known scene gets no
  // question, and scene 101 gets one whose yes raises the flight event.
  Push(SCSeekRoleInfo{});
  EXPECT_TRUE(Shows("offline"));
  Push(SCSeekRoleInfo{.scene_id = 987654});
  EXPECT_FALSE(IsShown("btn_ok"));
  Push(SCSeekRoleInfo{.scene_id = 101});
  Tap("btn_ok");
  EXPECT_EQ(flown_to, 101);
}

TEST_F(RoleTest, OnlyARenewalOfTheImpIsAnnounced) {
  SCImpGuardInfo info{{1, {.item_id = 10100, .num = 1}}};
  Push(info);  // Worn without an end time: what follows is no renewal.
  // An end time of 1 is long past, so the imp counts as expired and there is nothing to announce.
  info.item_wrapper.invalid_time = 1;
  Push(info);
  EXPECT_FALSE(Shows("Renewed"));
  EXPECT_TRUE(ItemData::Instance().GetGuoQiXiaoGui(1).expired);
  // The five extra hours keep the remaining time above 30 whole days while the test runs, so the
  // rounded-down number stays at 30.
  info.item_wrapper.invalid_time =
      static_cast<int64_t>(TimeCtrl::GetServerTime()) + 30 * 86400 + 5 * 3600;
  Push(info);
  EXPECT_TRUE(Shows("30 days"));
  const ImpRenewal renewed = ItemData::Instance().GetGuoQiXiaoGui(1);
  EXPECT_FALSE(renewed.lacks_valid);
  EXPECT_FALSE(renewed.expired);
  EXPECT_TRUE(ItemData::Instance().GetGuoQiXiaoGui(2).lacks_valid);  // None of that type at all.
  EXPECT_FALSE(ItemData::Instance().GetGuoQiXiaoGui(2).expired);
}

// The special rings' dot reads what is worn, so it is counted again once the worn list comes.
TEST_F(RoleTest, TheWornListCountsTheSpecialRingsDotAgain) {
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::tejie_tejie, [] {
    return static_cast<int>(EquipData::Instance().GetDataList().size());
  });
  Push(SCEquipList{
      .equip_list = {{0, {.item_id = 1101, .num = 1}}, {2, {.item_id = 1301, .num = 1}}}});
  // Two parts are worn, 0 and 2, so the dot counts the entries and not the highest part number.
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::tejie_tejie), 2);
}

// The transfer's dot reads the tian-ming level, so it is counted again once the level comes.
TEST_F(RoleTest, TheTianMingLevelCountsTheTransferDotAgain) {
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::transfer_tianming, [] { return RoleData::Instance().GetRoleTianMingLevel(); });
  // For this type of message the level travels in param1.
  Push(SCCommonInfo{.info_type = SC_COMMON_INFO_TYPE::SCIT_ZHUANZHI_TIANMING_INFO, .param1 = 3});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::transfer_tianming), 3);
}

TEST_F(RoleTest, ARefusedVipRightNamesTheLevelThatGrantsIt) {
  Push(SCVipInfo{.vip_level = 1});
  EXPECT_TRUE(VipPower::GetHasPower(VipPowerId::scene_fly));
  // The second argument asks for a notice when the right is refused. VIP 1 lacks this right, and
  // the notice names level 4 as the one that grants it.
  EXPECT_FALSE(VipPower::GetHasPower(VipPowerId::key_dialy_task, true));
  Step(2);
  EXPECT_TRUE(Shows("VIP 4"));
  // No higher level improves on what VIP 1 already has here, so there is no next level to name.
  EXPECT_FALSE(VipPower::GetNextBigParam(VipPowerId::scene_fly, 1));
}

}  // namespace
}  // namespace corvanth
