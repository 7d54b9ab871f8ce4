/*
 * Checks role lookups and the profile window by pushing role records into a running client as the
 * server would, then reading the requests sent, the callbacks heard and the nodes drawn. A lookup
 * or an open sends a query first, and a record pushed later answers what waits for that role. The
 * data tests leave the window out: they hand a record to BrowseData through SetRoleInfo and
 * compare what it derives from the record and the config tables. BrowseCtrl is one shared
 * instance, so the pending open, the waits and the last page carry over between the steps of a
 * test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/roles/role_menu.h"
#include "features/common/tips/tips_ctrl.h"
#include "features/growth/equipment/equipment_api.h"
#include "features/social/browse/browse_api.h"
#include "features/social/browse/browse_ctrl.h"
#include "features/social/browse/browse_view.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/society/lookup_seams.h"
#include "protocol/browse.h"
#include "support/client_fixture.h"
#include "support/digit_bars.h"
#include "support/table_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// Gives the lookup tests a log for their callbacks to write to and a short way to answer them.
// Resetting a Token ends its wait, which is why the tests keep the Tokens in named locals while
// they push records.
class BrowseCtrlTest : public ClientTest {
 protected:
  // The record holds an id and a name and nothing else, which is enough for callbacks that log the
  // name. The step after the push lets the client take the message in before the caller looks at
  // the log.
  void PushRecord(int64_t role_id, std::string name = "Varen") {
    SCGetRoleBaseInfoAck ack;
    ack.role_info.role_id = role_id;
    ack.role_info.role_name = std::move(name);
    Push(ack);
    Step();
  }

  // Callbacks append here, so the vector tells both who was called and in which order. It is not
  // cleared within a test: a later expectation lists the earlier entries again.
  std::vector<std::string> heard_;
};

// Three waits are queued, two for role 7 and one for role 8, and the records then arrive for role
// 7 alone.
TEST_F(BrowseCtrlTest, EveryWaitForARoleHearsItsNextRecordOnceTheLatestFirst) {
  LookupSeams& lookup = LookupSeams::Instance();
  Token first = lookup.brow_role_info(
      7, [this](const RoleVo& vo) { heard_.push_back("first " + vo.role_name); });
  Token second = lookup.brow_role_info(
      7, [this](const RoleVo& vo) { heard_.push_back("second " + vo.role_name); });
  Token other = lookup.brow_role_info(8, [this](const RoleVo&) { heard_.push_back("other"); });
  // An id of -1 sends no query: four lookups make three queries, and the last of them still names
  // role 8.
  Token none = lookup.brow_role_info(-1, [this](const RoleVo&) { heard_.push_back("none"); });
  EXPECT_EQ(Sent().Count<CSQueryRoleInfo>(), 3);
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, 8);
  PushRecord(7);
  EXPECT_EQ(heard_, (std::vector<std::string>{"second Varen", "first Varen"}));
  // Both waits for role 7 were used up by the first record, so the same record again finds nobody
  // and the log stays at two entries.
  PushRecord(7);
  EXPECT_EQ(heard_.size(), 2U);
  // The wait for role 8 is the one left. The lookup of -1 would make this 2 if it had been queued.
  EXPECT_EQ(BrowseCtrl::Instance().WaitingCount(), 1);
}

TEST_F(BrowseCtrlTest, AnEndedWaitIsNotHeardAndOneAskedFromInsideWaitsForTheNextRecord) {
  BrowseCtrl& browse = BrowseCtrl::Instance();
  // Both Tokens are declared ahead of the callback that captures them by reference, so they
  // outlive the Token of that callback.
  Token again;
  Token later;
  Token asks = browse.BrowRoelInfo(7, [&](const RoleVo&) {
    heard_.push_back("asks");
    // The callback changes the waits while a record is being handed out: it ends the wait for role
    // 3 and adds one for role 7. The hand-out must cope with both.
    later.Reset();
    again = browse.BrowRoelInfo(7, [this](const RoleVo&) { heard_.push_back("again"); });
  });
  later = browse.BrowRoelInfo(3, [this](const RoleVo&) { heard_.push_back("ended"); });
  Token gone = browse.BrowRoelInfo(7, [this](const RoleVo&) { heard_.push_back("gone"); });
  gone.Reset();
  // Three things are settled by this one record: "asks" is heard, "gone" was reset before it came,
  // and "again" was added during the hand-out and so must wait for the next one.
  PushRecord(7);
  EXPECT_EQ(heard_, std::vector<std::string>{"asks"});
  // The wait for role 3 was reset from inside the first callback, so this record adds nothing. The
  // following record of role 7 then reaches "again".
  PushRecord(3);
  PushRecord(7);
  EXPECT_EQ(heard_, (std::vector<std::string>{"asks", "again"}));
}

TEST_F(BrowseCtrlTest, OneCallbackWaitsOnceForEachRoleAndCannotQueueItselfAgain) {
  BrowseCtrl& browse = BrowseCtrl::Instance();
  // One callback object is passed to all three lookups below, since the rule under test is about
  // the same callback asked for twice, not about two callbacks that do the same work.
  RecordCallback once = [this](const RoleVo& vo) { heard_.push_back("once " + vo.role_name); };
  Token for_a = browse.BrowRoelInfo(7, once);
  Token again_a = browse.BrowRoelInfo(7, once);
  Token for_b = browse.BrowRoelInfo(8, once);
  // The repeated lookup of role 7 still sends its query but adds no second wait, so three queries
  // stand against two waits: one for role 7 and one for role 8.
  EXPECT_EQ(Sent().Count<CSQueryRoleInfo>(), 3);
  EXPECT_EQ(browse.WaitingCount(), 2);
  PushRecord(8, "Brenna");
  EXPECT_EQ(heard_, std::vector<std::string>{"once Brenna"});
  PushRecord(7);
  EXPECT_EQ(heard_, (std::vector<std::string>{"once Brenna", "once Varen"}));

  // The callback has to name itself, so it is declared first and assigned afterwards, and it
  // captures the variable by reference.
  RecordCallback self;
  Token requeued;
  self = [&](const RoleVo&) {
    heard_.push_back("self");
    requeued = browse.BrowRoelInfo(7, self);
  };
  Token first = browse.BrowRoelInfo(7, self);
  PushRecord(7);
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, 7);
  // Asking again with the callback that is running queues nothing: this second record adds no
  // further "self", and no wait is left. A different callback asked for from inside is queued, as
  // the "again" of the test above shows.
  PushRecord(7);
  EXPECT_EQ(heard_, (std::vector<std::string>{"once Brenna", "once Varen", "self"}));
  EXPECT_EQ(browse.WaitingCount(), 0);
}

// Adds what the window tests need: records with a mount and an advancement line, and a wait long
// enough for the window to draw them.
class ProfileTest : public BrowseCtrlTest {
 protected:
  // The default mount_level of 1 gives the role a mount; a test passes 0 for a role without one.
  // Tests that need more, such as a guild or worn gear, fill in the returned record before they
  // push it.
  static SCGetRoleBaseInfoAck Record(int64_t role_id, std::string name, int mount_level = 1) {
    SCGetRoleBaseInfoAck ack;
    ack.role_info.role_id = role_id;
    ack.role_info.role_name = std::move(name);
    ack.mountattr = {.mount_level = mount_level, .star_level = 5};
    ack.updateattr = {{.type = 0, .level = 3}};
    return ack;
  }
  // Waits half a second where PushRecord takes a single step, because the tests look at nodes of
  // the window next, and it has to open and draw first.
  void Reply(const SCGetRoleBaseInfoAck& ack) {
    Push(ack);
    Wait(0.5);
  }
  // Being static, it can be called from a lambda without captures, as the charm test does.
  static BrowseCtrl& Ctrl() { return BrowseCtrl::Instance(); }
};

TEST_F(ProfileTest, OnlyTheRecordOfThePendingOpenDrawsTheWindow) {
  Ctrl().OpenWithUid(7, BrowseViewIndex::Attr);
  // The second open takes the place of the first. Both queries go out, but the record of role 7
  // that comes back first must not open the window, for role 8 is now the one awaited.
  Ctrl().OpenWithUid(8, BrowseViewIndex::Wing);
  EXPECT_EQ(Sent().Count<CSQueryRoleInfo>(), 2);
  Reply(Record(7, "Aldric"));
  EXPECT_FALSE(IsShown("BrowseView"));
  Reply(Record(8, "Brenna"));
  EXPECT_EQ(Ctrl().GetBrowseData().GetRoleId(), 8);
  EXPECT_EQ(Ctrl().GetBrowseView().GetShowIndex(), BrowseViewIndex::Wing);
  // Late records, for another role or for the one already shown, draw nothing.
  Reply(Record(7, "Aldric"));
  Reply(Record(8, "Brenna the Second"));
  EXPECT_EQ(Ctrl().GetBrowseData().GetRoleInfo().role_info.role_name, "Brenna");
}

// Releasing the profile turns the quick-buy switch off, whichever page was shown; only the
// release does, not the showing.
TEST_F(ProfileTest, ReleasingTheWindowTurnsTheQuickBuySwitchOff) {
  for (const int page : {BrowseViewIndex::Attr, BrowseViewIndex::Mount}) {
    // The switch is raised again on each pass, because the release at the end of the pass before
    // has lowered it.
    QuickBuy::SetAutoBuyFlag(true);
    Ctrl().OpenWithUid(8, page);
    Reply(Record(8, "Brenna"));
    ASSERT_TRUE(IsShown("BrowseView"));
    EXPECT_TRUE(QuickBuy::GetAutoBuyFlag());
    Ctrl().GetBrowseView().Release();
    EXPECT_FALSE(QuickBuy::GetAutoBuyFlag()) << page;
  }
}

// A record of role 0 opens the window only while an open waits, and ends that open: the role's
// own record then draws nothing. With no open waiting it serves lookups alone.
TEST_F(ProfileTest, ARecordOfRoleZeroOpensOnlyForAPendingOpenAndEndsIt) {
  // PendingOpen reads 0 when no open waits, which is also the role id of the next record.
  // Comparing the two numbers alone would therefore open the window here.
  ASSERT_EQ(Ctrl().PendingOpen(), 0);
  Reply(Record(0, "Nobody"));
  EXPECT_FALSE(IsShown("BrowseView"));
  Ctrl().OpenWithUid(9);
  EXPECT_EQ(Ctrl().PendingOpen(), 9);
  Reply(Record(0, "No one"));
  ASSERT_TRUE(IsShown("BrowseView"));
  EXPECT_EQ(Ctrl().PendingOpen(), 0);
  EXPECT_EQ(TextOf("BrowseView/lbl_role_name"), "No one");
  // The record of role 0 has ended the open for role 9, so the record that was really asked for
  // comes too late and the first name stays.
  Reply(Record(9, "Caelum"));
  EXPECT_EQ(Ctrl().GetBrowseData().GetRoleInfo().role_info.role_name, "No one");
}

// A charm push reaches the main role and the record on show, each when it names them: both at
// once while the main role looks at their own profile, neither for a stranger.
TEST_F(ProfileTest, TheCharmPushReachesTheMainRoleAndTheProfileOnShow) {
  const int64_t own = RoleData::Vo().role_id;
  const int64_t before = RoleData::Vo().all_charm;
  Ctrl().OpenWithUid(own);
  Reply(Record(own, "Me"));
  // Reads the value afresh on each call, so the same lambda serves before and after the second
  // push.
  const auto shown_charm = [] { return Ctrl().GetBrowseData().GetRoleInfo().role_info.all_charm; };
  // The id own + 1 is neither the main role nor the record on show, so both counts must stay as
  // they were.
  Push(SCAllCharmChange{.uid = own + 1, .all_charm = 77});
  EXPECT_EQ(RoleData::Vo().all_charm, before);
  EXPECT_NE(shown_charm(), 77);
  Push(SCAllCharmChange{.uid = own, .all_charm = 88});
  EXPECT_EQ(RoleData::Vo().all_charm, 88);
  EXPECT_EQ(shown_charm(), 88);
}

TEST_F(ProfileTest, TheFirstPageDrawsTheRecordsLinesAndTheMenuOffersTheView) {
  // The name holds something that looks like markup. The label must show it letter for letter, as
  // the expectation on lbl_role_name checks.
  SCGetRoleBaseInfoAck ack = Record(9, "Caelum <i>");
  ack.role_info.prof = 13;
  // A guild_id of 0 reads as "No guild". The record names a lover but no master, so one line shows
  // "Daria" and the other "None".
  ack.role_info.guild_id = 0;
  ack.lover_info = {.lover_uid = 10, .lover_name = "Daria"};
  // The action is tested before it is called, since calling an empty std::function throws. It
  // takes the role id alone and has to send the same query as a direct open.
  const std::function<void()> view = RoleMenu::Action("ViewPlayer", {.role_id = 9});
  ASSERT_TRUE(view);
  view();
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, 9);
  Reply(ack);
  EXPECT_EQ(TextOf("BrowseView/lbl_role_name"), "Caelum <i>");
  EXPECT_EQ(TextOf("BrowseView/lbl_lover"), "Daria");
  EXPECT_EQ(TextOf("BrowseView/lbl_master"), "None");
  EXPECT_EQ(TextOf("BrowseView/lbl_guild"), "No guild");
  const std::vector<std::string> titles = TitlePictures("BrowseView");
  EXPECT_NE(std::ranges::find(titles, "res/xui/browse/word_title.png"), titles.end());
  const NumberBar* vip = DigitBarIn(FindNode("BrowseView/ph_vipdata_name"));
  ASSERT_TRUE(vip);
  EXPECT_EQ(vip->GetRootPath(), "res/xui/vip/num_101_");
  // The dynamic_cast gives null both for a missing node and for a node that is no sprite, so the
  // assertion after it has to come before the picture path is read.
  const auto* icon = dynamic_cast<const Sprite*>(FindNode("BrowseView/img_attr_icon"));
  ASSERT_TRUE(icon) << "each attribute row shows its icon";
  EXPECT_TRUE(icon->PicturePath().starts_with("res/xui/role/icon_")) << icon->PicturePath();
  // The power's digits stand on the same captioned plate as the lines' pages.
  const auto* plate = dynamic_cast<const Sprite*>(FindNode("BrowseView/img_attr_capability"));
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->PicturePath(), "res/xui/browse/img_zhandoulibg.png");
  ASSERT_TRUE(DigitBarIn(FindNode("BrowseView/img_attr_capability/ph_capability")));
  EXPECT_EQ(DigitBarIn(FindNode("BrowseView/img_attr_capability/ph_capability"))->GetRootPath(),
            "res/xui/common/num_107_");
}

// A role without a mount keeps the mount tab shut to taps, though not to an open that names the
// page; an open that names none shows the page last shown, whoever's record it is.
TEST_F(ProfileTest, TheMountTabNeedsAMountAndAnOpenWithoutAPageKeepsTheLastPage) {
  // The view is held by reference through three opens and two closes, so what GetShowIndex returns
  // is the page that this one view remembers.
  BrowseView& view = Ctrl().GetBrowseView();
  Ctrl().OpenWithUid(7);
  Reply(Record(7, "Aldric", 0));
  ASSERT_EQ(view.GetShowIndex(), BrowseViewIndex::Attr);
  // Tabs are numbered from 1: tab_1 is Attr, tab_2 is Mount and tab_3 is Wing. The record has
  // mount_level 0, so this tap is answered with a notice and the page stays.
  Tap("BrowseView/tabbar/tab_2");
  Wait(0.2);
  EXPECT_TRUE(Shows(Lang("Browse", "MountNotActive")));
  EXPECT_EQ(view.GetShowIndex(), BrowseViewIndex::Attr);
  // The refused tap must also leave the first tab lit, or the tab bar would disagree with the page
  // under it.
  EXPECT_TRUE(static_cast<const ToggleButton*>(FindNode("BrowseView/tabbar/tab_1"))->IsOn());
  Tap("BrowseView/tabbar/tab_3");
  Wait(0.2);
  EXPECT_EQ(view.GetShowIndex(), BrowseViewIndex::Wing);
  view.Close();
  Wait(0.2);
  // No page is named and the role is another one, yet the Wing page chosen by the tap for role 7
  // comes back.
  Ctrl().OpenWithUid(8);
  Reply(Record(8, "Brenna"));
  EXPECT_EQ(view.GetShowIndex(), BrowseViewIndex::Wing);
  view.Close();
  Wait(0.2);
  // The page is named by the caller here, so it is shown although mount_level is 0 again; the
  // check for a mount guards the tap and not the open.
  Ctrl().OpenWithUid(7, BrowseViewIndex::Mount);
  Reply(Record(7, "Aldric", 0));
  EXPECT_EQ(view.GetShowIndex(), BrowseViewIndex::Mount);
}

// One profession and which of the two attack rows its list is expected to keep.
struct ProfCase {
  int prof;
  bool has_attack;
  bool has_magic;
};

TEST(BrowseDataTest, TheAttributeRowsDropOneAttackByTheBaseProfession) {
  // Each group has a one-digit and a two-digit profession, 1 with 12 and 3 with 24, so the choice
  // has to be made on the base profession and not on the raw number. Profession 5 keeps both rows.
  const ProfCase cases[] = {
      {1, true, false}, {12, true, false}, {3, false, true}, {24, false, true}, {5, true, true}};
  for (const ProfCase& c : cases) {
    const std::vector<std::string_view> names = BrowseData::AttrNamesFor(c.prof);
    SCOPED_TRACE(c.prof);
    // Where a row is expected the count must be exactly one, so a name listed twice fails like a
    // missing one.
    EXPECT_EQ(std::ranges::count(names, "gong_ji") == 1, c.has_attack);
    EXPECT_EQ(std::ranges::count(names, "fa_gong_ji") == 1, c.has_magic);
  }
}

TEST_F(BrowseCtrlTest, ALineAtItsTopLevelGainsNothingAndGearNeedsForgeData) {
  BrowseData& data = BrowseCtrl::Instance().GetBrowseData();
  SCGetRoleBaseInfoAck ack;
  // Star 201 is the top of the mount's table. The line still counts its power, but its next gain
  // is an Attribute with every value at its default.
  ack.mountattr = {.mount_level = 1, .star_level = 201};
  ack.equipment_info = {{.index = 0, .equip_id = 100}};
  data.SetRoleInfo(ack);
  const std::optional<BrowseLine> top = data.GetAdvancedData(BrowseLineType::Mount);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->next, Attribute{});
  EXPECT_GT(top->capability, 0);
  // The record has a piece in slot 0 but no forge entry, and such a piece is left out of the list
  // altogether. The list holds it once the entry is added below.
  EXPECT_TRUE(data.GetEquipInfoList().empty());
  EXPECT_FALSE(data.GetAdvancedData(BrowseLineType::Wing));
  ack.equipforge_data = {{.index = 0, .stone_ids = {26001, 0}}};
  data.SetRoleInfo(ack);
  const std::map<int, ItemDataWrapper> gear = data.GetEquipInfoList();
  ASSERT_EQ(gear.size(), 1U);
  EXPECT_FALSE(gear.at(0).frombody);
  // Both sockets come through, the filled one and the 0 of the empty one, so a reader of the list
  // can tell how many sockets there are.
  EXPECT_EQ(gear.at(0).param.baoshi_t.size(), 2U);
}

TEST_F(BrowseCtrlTest, AMountBeforeItsFirstStarReadsTheSharedLevelTable) {
  BrowseData& data = BrowseCtrl::Instance().GetBrowseData();
  SCGetRoleBaseInfoAck ack;
  ack.mountattr = {.mount_level = 1, .star_level = 0};
  data.SetRoleInfo(ack);
  const std::optional<BrowseLine> unraised = data.GetAdvancedData(BrowseLineType::Mount);
  ASSERT_TRUE(unraised);
  // Star 0 is still a line and not an absent one: its power is 0, while its next gain is the whole
  // of star 1.
  EXPECT_EQ(unraised->capability, 0);
  ack.mountattr.star_level = 1;
  data.SetRoleInfo(ack);
  const std::optional<BrowseLine> first = data.GetAdvancedData(BrowseLineType::Mount);
  ASSERT_TRUE(first);
  // Without this check the comparison after it would also hold if both sides were empty
  // Attributes.
  EXPECT_NE(unraised->next, Attribute{});
  EXPECT_EQ(unraised->next, first->total);
  // The spirit pet has no such row: a level that neither table holds counts nothing of its own,
  // but the line still draws, with its pills.
  ack.lingchong = {.star_level = 0, .shuxingdan_list = {{.slot_idx = 0, .count = 2}}};
  data.SetRoleInfo(ack);
  const std::optional<BrowseLine> pet = data.GetAdvancedData(BrowseLineType::LingChong);
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->level, 0);
  EXPECT_FALSE(pet->grade_num);
  ASSERT_EQ(pet->pills.size(), 1U);
  EXPECT_EQ(pet->pills.front().count, 2);
}

TEST_F(BrowseCtrlTest, RefineLinesEndAtTheFirstUnknownRowAndRebirthGearIsAnotherPlayers) {
  BrowseData& data = BrowseCtrl::Instance().GetBrowseData();
  SCGetRoleBaseInfoAck ack;
  // Slot 2 has no value and shows nothing; slot 3 names no row, so slot 4 is never read.
  ack.equipment_info = {{.index = 0,
                         .equip_id = 100,
                         .attr_seq_list = {1, 2, 999, 1},
                         .baptize_list = {500, 0, 9, 9}}};
  // The forge entry holds nothing but its slot. It is needed because a piece without one does not
  // reach the gear list.
  ack.equipforge_data = {{.index = 0}};
  ack.zhuangsheng_equipment_info = {{.equip_id = 7, .rand_attr_type_1 = 2, .rand_attr_val_1 = 30},
                                    {.equip_id = 8, .rand_attr_type_3 = 4, .rand_attr_val_3 = 11}};
  data.SetRoleInfo(ack);
  const std::map<int, ItemDataWrapper> gear = data.GetEquipInfoList();
  const std::vector<ItemBaptizeAttr>& lines = gear.at(0).param.baptize_list;
  // The fourth entry names row 1 with a value of 9 and would be a good line by itself, so a size
  // of 1 shows that reading stopped at 999 instead of skipping it.
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].attr_name, "Attack");
  EXPECT_EQ(lines[0].baptize_num, 500);
  EXPECT_TRUE(lines[0].is_per);
  const std::map<int, BrowseRebirthItem> rebirth = data.GetZhuanshengEquipData();
  ASSERT_EQ(rebirth.size(), 2U);
  // The record's numbered fields come back under other names. Type 2 of the first piece is its
  // shen_level, and value 11 of the second piece is its fumo_id. A piece's own random attribute is
  // found whichever numbered place it fills: value 30 from the first, type 4 from the third.
  EXPECT_EQ(rebirth.at(0).item.item_id, 7);
  EXPECT_EQ(rebirth.at(0).item.param.shen_level, 2);
  EXPECT_EQ(rebirth.at(0).random_arrt_val, 30);
  EXPECT_FALSE(rebirth.at(1).item.frombody);
  // The record gives these pieces no index, so their place in the list serves as map key and as
  // item index.
  EXPECT_EQ(rebirth.at(1).item.index, 1);
  EXPECT_EQ(rebirth.at(1).random_attr_type, 4);
  EXPECT_EQ(rebirth.at(1).item.param.fumo_id, 11);
  EXPECT_TRUE(rebirth.at(0).is_browse && rebirth.at(1).is_browse);
}

TEST_F(BrowseCtrlTest, ASlotsRefiningsAndGemsComeFromItsForgeRecordAloneAndNeedOne) {
  BrowseData& data = BrowseCtrl::Instance().GetBrowseData();
  // The amounts per refining are read from the client's own table, so the expectations below are
  // products of it and hold when the table's numbers change.
  const std::optional<EquipRefineSettingsRow> settings = equipment::GetEquipJingLianAttrCfg();
  ASSERT_TRUE(settings);
  SCGetRoleBaseInfoAck ack;
  // Slot 3 has a forge entry but no worn piece in the record, so the results below can come from
  // nothing but the entry. The four counts 1, 2, 3 and 0 differ, so a mix-up of two kinds would
  // show.
  ack.equipforge_data = {{.index = 3,
                          .min_gongji_refine_count = 1,
                          .gongji_refine_count = 2,
                          .fangyu_refine_count = 3,
                          .maxhp_refine_count = 0,
                          .stone_ids = {26320, 0}}};
  data.SetRoleInfo(ack);
  ASSERT_TRUE(data.GetEquipForgeGridListById(3));
  EXPECT_EQ(data.GetEquipForgeGridListById(3)->gongji_refine_count, 2);
  ASSERT_TRUE(data.GetStoneInfoListByIndex(3));
  EXPECT_EQ(*data.GetStoneInfoListByIndex(3), (std::vector<int>{26320, 0}));
  const std::optional<BrowseRefinement> refine = data.GetEquipJingLianAttrById(3);
  ASSERT_TRUE(refine);
  // Each value is the count times the table's amount: two attack refinings give twice
  // gongji_attr_val. A count of 0 gives a value of 0 and does not make the result absent.
  EXPECT_EQ(refine->attr, (BrowseRefinement::Values{.min_gong_ji = settings->min_gongji_attr_val,
                                                    .gong_ji = 2 * settings->gongji_attr_val,
                                                    .fang_yu = 3 * settings->fangyu_attr_val,
                                                    .max_hp = 0}));
  EXPECT_EQ(refine->stuff.gong_ji_stuff_id, settings->gongji_stuff_id);
  EXPECT_EQ(refine->stuff.max_hp_stuff_id, settings->maxhp_stuff_id);
  EXPECT_EQ(refine->counts, (BrowseRefinement::Counts{.gong_ji_refine_count = 2,
                                                      .min_gong_ji_refine_count = 1,
                                                      .fang_yu_refine_count = 3,
                                                      .max_hp_refine_count = 0}));
  // A slot without a forge record has neither.
  EXPECT_FALSE(data.GetEquipForgeGridListById(4));
  EXPECT_FALSE(data.GetStoneInfoListByIndex(4));
  EXPECT_FALSE(data.GetEquipJingLianAttrById(4));
}

TEST_F(BrowseCtrlTest, TheDivineWeaponShowsTheBrowsedProfessionsWeaponAndLinesKeepOneName) {
  BrowseData& data = BrowseCtrl::Instance().GetBrowseData();
  SCGetRoleBaseInfoAck ack;
  ack.role_info.prof = 13;
  ack.updateattr = {{.type = BrowseLineType::ShenWu, .level = 3},
                    {.type = BrowseLineType::Wing, .level = 2}};
  data.SetRoleInfo(ack);
  const std::optional<BrowseLine> weapon = data.GetAdvancedData(BrowseLineType::ShenWu);
  ASSERT_TRUE(weapon && weapon->look);
  // The picture follows the profession 13 of the browsed record and not the line's level, which is
  // 3.
  EXPECT_EQ(weapon->look->appe_image_id, 13);
  EXPECT_EQ(data.GetFashionWuqiResId(5), 53);
  EXPECT_EQ(data.GetImageNameData(BrowseLineType::Wing, 0),
            data.GetImageNameData(BrowseLineType::Wing, 7));
  // Two empty names would also be equal, so this rules them out for the comparison above.
  EXPECT_FALSE(data.GetImageNameData(BrowseLineType::Wing, 1).empty());
}

TEST_F(ProfileTest, TheGuardianAndEachLinesSlotsShowTheBrowsedRecord) {
  SCGetRoleBaseInfoAck ack = Record(9, "Caelum");
  ack.xiaogui_data = {.item_id = 10100, .num = 1};
  // The mount has 4 pills in its first slot and the wing 6, so a page that showed the other line's
  // pills would fail. Slot 0 of the record is position 1 in the node names.
  ack.mountattr.shuxingdan_list = {{.slot_idx = 0, .count = 4}};
  ack.updateattr = {
      {.type = BrowseLineType::Wing, .level = 3, .shuxingdan_list = {{.slot_idx = 0, .count = 6}}}};
  Ctrl().OpenWithUid(9, BrowseViewIndex::Attr);
  Reply(ack);
  EXPECT_TRUE(IsShown("BrowseView/ph_equip_cell_xiaogui"));
  EXPECT_EQ(TextOf("BrowseView/lbl_xiaogui"), "Guardian");
  Ctrl().OpenWithUid(9, BrowseViewIndex::Mount);
  // Each open waits for a record of its own, even for the role already on show, so the same record
  // is pushed again before the new page is looked at.
  Reply(ack);
  EXPECT_EQ(TextOf("BrowseView/ph_shuxingdan_pos_1/lbl_sx_ban_use_num"), "4");
  // The mount's grade stands in digit pictures; a plain line shows none.
  const std::optional<BrowseLine> mount =
      Ctrl().GetBrowseData().GetAdvancedData(BrowseLineType::Mount);
  ASSERT_TRUE(mount && mount->grade_num);
  ASSERT_TRUE(IsShown("BrowseView/layout_line_grade"));
  const auto* units = dynamic_cast<const Sprite*>(FindNode("BrowseView/img_jie2"));
  ASSERT_TRUE(units);
  // The units picture is the grade's last digit: a grade of 12 would show num_gold_2.
  EXPECT_EQ(units->PicturePath(), Format("res/xui/common/num_gold_%d.png", *mount->grade_num % 10));
  // The power's digits stand on the power plate, a picture with its caption.
  const auto* plate = dynamic_cast<const Sprite*>(FindNode("BrowseView/img_zhandoulibg"));
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->PicturePath(), "res/xui/browse/img_zhandoulibg.png");
  EXPECT_TRUE(IsShown("BrowseView/img_zhandoulibg/ph_capability"));
  SaveShot("browse_mount_grade");
  // Each gain stands beside its arrow, in the mount lines' own panel.
  EXPECT_TRUE(IsShown("BrowseView/layout_mount_lingchong_attri/img_next_arrow"));
  EXPECT_FALSE(IsShown("BrowseView/layout_role_advanced_attri"));
  Ctrl().OpenWithUid(9, BrowseViewIndex::Wing);
  Reply(ack);
  EXPECT_EQ(TextOf("BrowseView/ph_shuxingdan_pos_1/lbl_sx_ban_use_num"), "6");
  EXPECT_FALSE(IsShown("BrowseView/layout_line_grade"));
  EXPECT_TRUE(IsShown("BrowseView/layout_role_advanced_attri/lbl_attr"));
  EXPECT_FALSE(IsShown("BrowseView/layout_mount_lingchong_attri"));
  SaveShot("browse_wing_attributes");
}

// The tip of a worn piece tells its refinings and its gems; the player's own piece of the same kind
// tells none of the browsed role's.
TEST_F(ProfileTest, AWornPiecesTipTellsItsRefiningsAndItsGems) {
  constexpr int kHelm = 500;
  constexpr int kGem = 26320;
  const std::optional<EquipRefineSettingsRow> settings = equipment::GetEquipJingLianAttrCfg();
  ASSERT_TRUE(settings);
  SCGetRoleBaseInfoAck ack = Record(9, "Caelum");
  ack.equipment_info = {{.index = 0, .equip_id = kHelm}};
  // Attack is refined twice and health once, while the other kinds stay at 0 and must have no line
  // in the tip. One gem and one 0 give a gem's name and an empty socket.
  ack.equipforge_data = {{.index = 0,
                          .gongji_refine_count = 2,
                          .maxhp_refine_count = 1,
                          .stone_ids = {kGem, 0},
                          .stone_refine_level = 3}};
  Ctrl().OpenWithUid(9, BrowseViewIndex::Attr);
  Reply(ack);
  // An empty slot wears the faint mark of its index; a worn one shows the piece alone.
  const auto shows_mark = [](int slot) {
    const Node* cell = FindNode(Format("BrowseView/ph_equip_cell_%d", slot));
    const std::string mark = Format("res/xui/equipbg/equip_bg_%d.png", slot);
    // A lambda cannot name itself, so the walk is handed to itself as an argument. It stops at a
    // hidden node and looks at nothing below it, so a mark that exists but is not visible does not
    // count.
    const auto walk = [&mark](const Node& node, const auto& self) -> bool {
      if (!node.IsVisible()) return false;
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (sprite && sprite->PicturePath() == mark) return true;
      return std::ranges::any_of(node.Children(),
                                 [&](const auto& child) { return self(*child, self); });
    };
    return cell && walk(*cell, walk);
  };
  EXPECT_TRUE(shows_mark(1));
  EXPECT_FALSE(shows_mark(0));
  Tap("BrowseView/ph_equip_cell_0");
  // The tip is polled for up to 5 seconds instead of being read at once after the tap.
  ASSERT_TRUE(WaitFor([] { return IsShown("ItemTip"); }, 5));
  const std::string tip = TextOf("ItemTip");
  EXPECT_NE(tip.find("Refinement"), std::string::npos) << tip;
  EXPECT_NE(tip.find(Format("Attack  +%d   (refines: 2)", 2 * settings->gongji_attr_val)),
            std::string::npos)
      << tip;
  EXPECT_NE(tip.find(Format("Health  +%d   (refines: 1)", settings->maxhp_attr_val)),
            std::string::npos)
      << tip;
  EXPECT_EQ(tip.find("Min. Attack"), std::string::npos) << "a kind never refined shows no line";
  EXPECT_NE(tip.find(ItemData::GetItemName(kGem)), std::string::npos) << tip;
  EXPECT_NE(tip.find("Empty socket"), std::string::npos) << tip;
  EXPECT_NE(tip.find("Gems refined to level 3"), std::string::npos) << tip;
  SaveShot("browse_equipment_tip");
  TipsCtrl::OpenItem({.item_id = kHelm, .num = 1, .index = 0}, ItemTip::FROM_BAG);
  Wait(0.2);
  EXPECT_EQ(TextOf("ItemTip").find("Refinement"), std::string::npos);
}

TEST_F(BrowseCtrlTest, PillsAddTheirLastRowTimesTheCountOfEachSlot) {
  // Slot 0 has two rows of the mount's type, and the later one counts. The row for slot 1 belongs
  // to another type and must stay out of the sum in spite of its large attack.
  WriteContent("scripts/config/auto_new/shuxingdan_cfg_auto.json", R"({"reward": [
      {"type": 1, "slot_idx": 0, "maxhp": 100},
      {"type": 1, "slot_idx": 0, "maxhp": 300, "gongji": 5},
      {"type": 1, "slot_idx": 2, "fangyu": 7},
      {"type": 0, "slot_idx": 1, "gongji": 1000}]})");
  constexpr int kMount = SHUXINGDAN_TYPE::SHUXINGDAN_TYPE_MOUNT;
  // The counts are for slots 0, 1 and 2. Slot 0 gives 2 x 300 = 600 health and 2 x 5 = 10 attack,
  // slot 2 gives 3 x 7 = 21 defence, and the 9 pills of slot 1 find no row of this type.
  const Attribute sum = browse::GetShuxingdanAllAttr(kMount, {2, 9, 3});
  EXPECT_EQ(sum.max_hp, 600);
  EXPECT_EQ(sum.gong_ji, 10);
  EXPECT_EQ(sum.fang_yu, 21);
  EXPECT_EQ(browse::GetShuxingdanAllAttr(kMount, {}), Attribute{});
  EXPECT_EQ(browse::GetShuxingdanAllAttr(kMount, {0, 0, 0}), Attribute{});
  // A type without rows adds nothing, like an empty list or counts of 0.
  EXPECT_EQ(browse::GetShuxingdanAllAttr(7, {5}), Attribute{});
}

// These tests write the rows they need and build a BrowseData of their own instead of taking the
// controller's.
class BrowseTableTest : public TableTest {};

// An advancement line's look plays at its image row's frame interval, 0.15 s where it gives none.
TEST_F(BrowseTableTest, AnUpgradeLinesModelPlaysAtItsImageRowsFrameInterval) {
  Write(BrowseUpgradeTable::kTable, R"({"image": [
    {"type": 0, "index": 0, "appe_image_id": 1, "scale_x_y": "1|0|20", "frame_interval": 0.25},
    {"type": 1, "index": 0, "appe_image_id": 1, "scale_x_y": "1|0|40"}]})");
  const BrowseData data;
  // The row of type 0 answers for the wing and the row of type 1 for the treasure, which is the
  // one without a frame_interval.
  const std::optional<BrowseLook> wing = data.GetImageData(BrowseLineType::Wing, 1);
  const std::optional<BrowseLook> treasure = data.GetImageData(BrowseLineType::FaBao, 1);
  ASSERT_TRUE(wing && treasure);
  EXPECT_DOUBLE_EQ(wing->frame_interval, 0.25);
  EXPECT_DOUBLE_EQ(treasure->frame_interval, 0.15);
}

// The spirit pet's total also holds its level's attributes, the sheet's entry for that level;
// the mount's has none of them.
TEST_F(BrowseTableTest, TheSpiritPetsTotalHoldsItsLevelsAttributes) {
  Write(BrowsePetTable::kTable,
        R"({"upstar_level": [{"star_level": 2, "grade_num": 1, "maxhp": 100}],
    "uplevel": [{"level": 0}, {"level": 1, "maxhp": 10}, {"level": 2, "maxhp": 20, "gongji": 3}]})");
  Write(BrowseMountTable::kTable,
        R"({"upstar_level": [{"star_level": 2, "grade_num": 1, "maxhp": 100}]})");
  BrowseData data;
  SCGetRoleBaseInfoAck record;
  record.lingchong.star_level = 2;
  record.mountattr.star_level = 2;
  data.SetRoleInfo(record);
  const std::optional<BrowseLine> pet = data.GetAdvancedData(BrowseLineType::LingChong);
  const std::optional<BrowseLine> mount = data.GetAdvancedData(BrowseLineType::Mount);
  ASSERT_TRUE(pet && mount);
  // The star row gives 100 and the entry for level 2 gives 20. The 10 of level 1 is not added, so
  // the levels do not pile up. The mount has the same star row and stays at 100.
  EXPECT_EQ(pet->total.max_hp, 120);
  EXPECT_EQ(pet->total.gong_ji, 3);
  EXPECT_EQ(mount->total.max_hp, 100);
}

}  // namespace
}  // namespace corvanth
