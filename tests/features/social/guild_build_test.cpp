/*
 * Checks the guild window's donation and building tabs, and the hall and stuff rows, by writing
 * guild state straight into the controller's data, opening the page and reading its nodes or the
 * requests it sends. State is set before opening, because a page already on screen is redrawn only
 * when told to. Two tests rewrite the guild configuration sheet and then run the set-up again so
 * that the new numbers are read. One fixture plays against the practice server instead, where the
 * yields of a real donation are compared with the words on the page.
 */
#include <string>

#include "base/content.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/guild/build/guild_build_rows.h"
#include "features/social/guild/build/guild_juanxian_page.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "protocol/fight.h"
#include "protocol/guild.h"
#include "protocol/role.h"
#include "support/client_fixture.h"
#include "support/item_fixture.h"
#include "support/scene_fixture.h"
#include "ui/text/rich_text.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;

GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }
// Taken from the configuration, so the tests follow the table if the donation item changes.
int TokenId() { return Ctrl().Data().Config().other_config.jianshe_item_id; }

// A member of guild 7 at the donation or building tab.
class GuildBuildTest : public ItemTest {
 protected:
  // Some tests call this a second time midway, so it sets all the role and guild values again, and
  // whatever a test wrote to the guild before that call has to be written once more after it.
  void SetUp() override {
    ItemTest::SetUp();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::role_id, int64_t{1001});
    role.SetMainRoleVoValue(&RoleVo::level, 60);
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    SetPost(GUILD_POST::CHENG_YUAN);
    Ctrl().Data().GUILDVO.guild_id = kOwnGuild;
  }

  // The post is held both by the role and by the guild data. Both are written together, so that a
  // permission check gets the same answer whichever it reads.
  static void SetPost(int post) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_post, post);
    Ctrl().Data().GUILDVO.guild_post = post;
  }

  // Call this only while the donation tab is open, as the label must exist. The cast to a
  // reference throws if the node is of another type.
  static Color AmountColor() {
    return dynamic_cast<Label&>(*FindNode("lbk_guild_jx")).Style().color;
  }

  // Opening may itself send requests. They are cleared after the wait, so that the counts in a
  // test begin at zero with its first tap.
  void OpenAt(int tab) {
    Ctrl().Open(tab);
    Wait(0.5);
    Sent().Clear();
  }
};

// Every donation row's words and the building tab's tip are light brown at size 20.
TEST_F(GuildBuildTest, TheDonationAndBuildingWordsAreLightBrown) {
  // A failed assertion in here leaves only the lambda, so the calling loop goes on and each
  // missing node is reported by its name.
  const auto expect_light_brown = [](const std::string& name) {
    const auto* rich = dynamic_cast<const RichText*>(FindNode(name));
    ASSERT_NE(rich, nullptr) << name;
    EXPECT_EQ(rich->Style().color, COLOR3B::LIGHT_BROWN) << name;
    EXPECT_EQ(rich->Style().size, 20) << name;
  };
  OpenAt(GuildViewIndex::JX);
  // Prefix and row number make up the node's name, from rich_build_val1 to rich_lh_val2, six nodes
  // in all.
  for (const char* node : {"rich_build_val", "rich_money_val", "rich_lh_val"}) {
    for (int row = 1; row <= 2; ++row) expect_light_brown(Format("%s%d", node, row));
  }
  Ctrl().Data().GUILDVO.guild_level = 1;
  OpenAt(GuildViewIndex::JS);
  expect_light_brown("rich_build_tips");
}

TEST_F(GuildBuildTest, TokensGoAllAtOnceAndNoneIsRefused) {
  OpenAt(GuildViewIndex::JX);
  // With no token in the bag the tap must send nothing, not a donation of zero.
  Tap("btn_jx_1");
  EXPECT_EQ(Sent().Count<CSGuildDevelopOperate>(), 0);

  // The page is already open when the tokens arrive, so the next tap has to count the bag anew and
  // not rely on what was there at opening.
  Put(0, {.item_id = TokenId(), .num = 17});
  Wait(0.5);
  Tap("btn_jx_1");
  ASSERT_EQ(Sent().Count<CSGuildDevelopOperate>(), 1);
  const CSGuildDevelopOperate sent = *Sent().Last<CSGuildDevelopOperate>();
  EXPECT_EQ(sent.operate_type, GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_CONTRIBUTE);
  EXPECT_EQ(sent.param1, GUILD_CONTRIBUTE_TYPE::ITEM);
  // One tap gives the whole pile: the amount sent is the 17 held, not 1.
  EXPECT_EQ(sent.param2, 17);
}

TEST_F(GuildBuildTest, TheKeypadSetsTheGoldInTensAndTheGoldIsSentEvenWhenShort) {
  OpenAt(GuildViewIndex::JX);
  // Gold for the opening amount of 200 but not for the 350 entered next, which sets up the change
  // of colour.
  Push(SCMoneyChange{.gold = 300});
  EXPECT_EQ(TextOf("lbk_guild_jx"), "200");
  Tap("layout_juanxian_gold_txt");
  // Keys 3 and 5 enter 35, and the page takes entries in tens, hence 350.
  for (const char* key : {"btn_num_3", "btn_num_5", "btn_ok"}) Tap(key);
  EXPECT_EQ(TextOf("lbk_guild_jx"), "350");
  EXPECT_EQ(AmountColor(), COLOR3B::DARK_RED);
  // Exactly the amount counts as enough. The colour must turn with the money message alone,
  // without a new entry.
  Push(SCMoneyChange{.gold = 350});
  EXPECT_EQ(AmountColor(), COLOR3B::LIGHT_BROWN);
  Tap("layout_juanxian_gold_txt");
  Tap("btn_ok");  // An entry of 0 keeps the amount.
  EXPECT_EQ(TextOf("lbk_guild_jx"), "350");
  Tap("btn_jx_2");
  ASSERT_EQ(Sent().Count<CSGuildDevelopOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildDevelopOperate>()->param1, GUILD_CONTRIBUTE_TYPE::GOLD);
  // The request carries the 350 in gold, not the 35 typed on the keypad.
  EXPECT_EQ(Sent().Last<CSGuildDevelopOperate>()->param2, 350);
}

TEST_F(GuildBuildTest, OnlyTheLeaderOrDeputyInspires) {
  OpenAt(GuildViewIndex::JS);
  // The set-up gave the role an ordinary post, so this tap must be refused before any request is
  // made.
  Tap("btn_guildbuff_reward");
  EXPECT_EQ(Sent().Count<CSGuildDevelopOperate>(), 0);
  // The page stays open while the post changes, so the right to inspire has to be looked up at the
  // tap and not at opening.
  SetPost(GUILD_POST::FU_TUANGZHANG);
  Tap("btn_guildbuff_reward");
  ASSERT_EQ(Sent().Count<CSGuildDevelopOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildDevelopOperate>()->operate_type,
            GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_OPENGUWU);
}

TEST_F(GuildBuildTest, TheHighestLevelKeepsWhatTheNextGroupShowed) {
  // The table holds hundredths of a percent, so 500 reads +5%. Whole-number division would drop a
  // fraction, so this helper suits only rows with whole percents. The level must have a row, as
  // the result is read through directly.
  const auto percent = [](int level) {
    return Format("+%d%%", Ctrl().Data().GetGuildLevelCfg(level)->guwu_add_per_gongji / 100);
  };
  // Climbs until a level has no row, which finds the highest one without writing its number here.
  int top = 1;
  while (Ctrl().Data().GetGuildLevelCfg(top + 1)) ++top;
  // With a top of 2 both labels would read the same percentage, and a kept text could not be told
  // from a fresh one.
  ASSERT_GT(top, 2);
  Ctrl().Data().GUILDVO.guild_level = 1;
  OpenAt(GuildViewIndex::JS);
  EXPECT_EQ(TextOf("lbl_buff_gongji"), percent(1));
  EXPECT_EQ(TextOf("lbl_buff_gongji_add"), percent(2));
  EXPECT_FALSE(IsShown("lbl_guild_tips"));

  Ctrl().Data().GUILDVO.guild_level = top;
  // The level was written straight into the data, so the open page has to be told to draw itself
  // again.
  Ctrl().GuildViewFlush(GuildViewIndex::JS);
  Wait(0.2);
  EXPECT_EQ(TextOf("lbl_buff_gongji"), percent(top));
  // No level follows the top one, so the second group is left as it was drawn at level 1 and still
  // reads level 2's value.
  EXPECT_EQ(TextOf("lbl_buff_gongji_add"), percent(2));
}

// The building page shows the first hall's picture once the guild's halls are known.
TEST_F(GuildBuildTest, TheBuildingPageShowsTheFirstHall) {
  Ctrl().Data().GUILDVO.guild_level = 1;
  // The first hall is at level 3, yet the picture expected below ends in 1: the number names the
  // hall and not its level.
  Ctrl().Data().GUILDVO.hall_level_list = {3, 2, 1, 1};
  OpenAt(GuildViewIndex::JS);
  const auto* hall = dynamic_cast<const Sprite*>(FindNode("img_change_flag"));
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->PicturePath(), "res/xui/guild/guild_hall_1.png");
}

// The buff is given in hundredths of a percent and reads as the real quotient: a part of a percent
// shows, a whole one shows no decimals.
TEST_F(GuildBuildTest, TheBuffReadsItsHundredthsOfAPercentAsTheyAre) {
  const std::string_view sheet = "scripts/config/auto_new/guildconfig_auto.json";
  const std::string shipped = *ReadFile(ContentRoot::ShippedFolder() / sheet);
  // Has to match the shipped sheet letter for letter, spaces included, since it is searched for as
  // plain text. The neighbouring literals join into one string.
  const std::string_view first = R"("level": 1, "max_exp": 1200, "max_member": 20, )"
                                 R"("open_guwu_need_money": 5000, "guwu_add_per_gongji": 500, )"
                                 R"("guwu_add_per_maxhp": 500, "guwu_add_per_fangyu": 500)";
  // If the row's wording changes, the replacement would find nothing and the test would run on the
  // old numbers, so it stops here instead.
  ASSERT_NE(shipped.find(first), std::string::npos);
  // The three values cover each way of writing the quotient: 1450 gives 14.5, 1425 gives 14.25,
  // and 1400 gives a bare 14.
  WriteContent(sheet, ReplaceAll(shipped, first,
                                 R"("level": 1, "max_exp": 1200, "max_member": 20, )"
                                 R"("open_guwu_need_money": 5000, "guwu_add_per_gongji": 1450, )"
                                 R"("guwu_add_per_maxhp": 1425, "guwu_add_per_fangyu": 1400)"));
  SetUp();  // A client made afresh reads the sheet.
  Ctrl().Data().GUILDVO.guild_level = 1;
  OpenAt(GuildViewIndex::JS);
  EXPECT_EQ(TextOf("lbl_buff_gongji"), "+14.5%");
  EXPECT_EQ(TextOf("lbl_buff_hp"), "+14.25%");
  EXPECT_EQ(TextOf("lbl_buff_fangyu"), "+14%");
  // Level 2's row was left alone, so the next group still shows the shipped value; only level 1
  // was rewritten.
  EXPECT_EQ(TextOf("lbl_buff_gongji_add"), "+6%");
  SaveShot("guild_build_buff_fractions");
}

// A level without a row stops the page at its funds and hall; a row whose buff is nothing at all
// hides both groups and says so for the current level.
TEST_F(GuildBuildTest, ALevelWithoutARowShowsItsFundsAndABuffOfNothingSaysSo) {
  constexpr int kNoRowLevel = 99;
  // Guards the premise: if the table ever grew to level 99, the test would no longer cover a
  // missing row.
  ASSERT_EQ(Ctrl().Data().GetGuildLevelCfg(kNoRowLevel), nullptr);
  Ctrl().Data().GUILDVO.guild_level = kNoRowLevel;
  Ctrl().Data().GUILDVO.guild_money = 4321;
  OpenAt(GuildViewIndex::JS);
  // The funds need no row and must appear even though the level has none, while the tip about an
  // empty buff stays hidden.
  EXPECT_TRUE(IsShown("lbl_guild_money"));
  EXPECT_EQ(TextOf("lbl_guild_money"), "4321");
  EXPECT_FALSE(IsShown("lbl_guild_tips"));

  const std::string_view sheet = "scripts/config/auto_new/guildconfig_auto.json";
  const std::string shipped = *ReadFile(ContentRoot::ShippedFolder() / sheet);
  // The highest level, so that no next level's group speaks after it.
  const std::string_view top = R"("level": 10, "max_exp": 260000, "open_guwu_need_money": 50000, )"
                               R"("guwu_add_per_gongji": 1400, "guwu_add_per_maxhp": 1400, )"
                               R"("guwu_add_per_fangyu": 1400)";
  ASSERT_NE(shipped.find(top), std::string::npos);
  // All three bonuses become 0. A single one above zero would still be a buff, and the groups
  // would have reason to stay.
  WriteContent(sheet,
               ReplaceAll(shipped, top,
                          R"("level": 10, "max_exp": 260000, "open_guwu_need_money": 50000, )"
                          R"("guwu_add_per_gongji": 0, "guwu_add_per_maxhp": 0, )"
                          R"("guwu_add_per_fangyu": 0)"));
  SetUp();  // A client made afresh reads the sheet.
  Ctrl().Data().GUILDVO.guild_level = 10;
  OpenAt(GuildViewIndex::JS);
  EXPECT_FALSE(IsShown("layout_buff_attr"));
  EXPECT_FALSE(IsShown("layout_buff_attr_add"));
  EXPECT_TRUE(IsShown("lbl_guild_tips"));
  EXPECT_EQ(TextOf("lbl_guild_tips"), Lang("EquipShen", "ZWSX"));
  // The funds are out of sight in this case, unlike at the level without a row above, where they
  // read 4321.
  EXPECT_FALSE(IsShown("lbl_guild_money"));
}

// Against the practice server: the gold that the page offers first yields what the page shows
// beside the gold button, the second row's yields, and both notices say the same.
class GuildBuildPracticeTest : public PracticeTest {};

TEST_F(GuildBuildPracticeTest, AGoldDonationYieldsWhatThePageShows) {
  Play("enter veteran");
  Ctrl().Open(GuildViewIndex::JX);
  Play("until lbl_guild_money");
  // Index 1 is the second row, the one beside the gold button. It is copied, and funds and merit
  // are noted, before the tap, so the gains can be measured against them.
  const GuildContributeRow row = Ctrl().Data().Config().contribute.at(1);
  const int64_t funds = Ctrl().Data().GUILDVO.guild_money;
  const int64_t merit = RoleData::Vo().longhun;
  // Makes sure the words exist, since comparing two lookups of a missing text would prove nothing
  // about the page.
  ASSERT_TRUE(Language::Instance().Find("Guild", "JuanxianMoneyTxts.add_guild_money"));
  EXPECT_EQ(TextOf("rich_money_val2"),
            Lang("Guild", "JuanxianMoneyTxts.add_guild_money", row.add_guild_money));
  EXPECT_EQ(TextOf("rich_lh_val2"),
            Lang("Guild", "JuanxianMoneyTxts.add_longhun", row.add_longhun));

  Tap("btn_jx_2");
  // Waits for any change and only then checks the exact sum, so a wrong yield fails on its number
  // and not by running out of time. Merit and funds are awaited separately, as one may change
  // before the other.
  ASSERT_TRUE(WaitFor([&] { return RoleData::Vo().longhun != merit; }, 5));
  EXPECT_EQ(RoleData::Vo().longhun, merit + row.add_longhun);
  ASSERT_TRUE(WaitFor([&] { return Ctrl().Data().GUILDVO.guild_money != funds; }, 5));
  EXPECT_EQ(Ctrl().Data().GUILDVO.guild_money, funds + row.add_guild_money);
  // The first notice names merit and guild experience, the second merit alone. Both take their
  // numbers from the same row as the page.
  EXPECT_TRUE(Shows(Lang("Guild", "AddGongXianVal", row.add_longhun, row.add_guild_exp)));
  EXPECT_TRUE(Shows(Lang("SysRemind", "AddBangGong", row.add_longhun)));
}

// The hall and stuff rows that no page lists yet, as the tour shows them.
class GuildBuildRowsTest : public SceneTest {
 protected:
  // The hall levels are written before the rows are opened, so that they are there to be drawn.
  // Entering a scene gives the role an object, which the blessing test needs to put an effect on.
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    Ctrl().Data().GUILDVO.hall_level_list = {3, 2, 1, 1};
    Tour::Instance().Find("GuildBuildRows")->open();
    Wait(0.2);
    Sent().Clear();
  }
};

TEST_F(GuildBuildRowsTest, AHallRowAsksForItsBlessingAndConfirmsOneAlreadyOn) {
  // The level list reads 3, 2, 1, 1, so the second hall stands at level 2 and both arguments are
  // 2.
  const GuildHallRow* second = Ctrl().Data().GetHallCfgByLvAndType(2, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(TextOf("hall_2/lbl_hall_level"), "LV.2");
  // The list of names counts from 0 while the rows count from 1, so hall 2 takes entry 1.
  EXPECT_EQ(TextOf("hall_2/lbl_hall_name"), LangList("Guild", "GuildHallNames").at(1));
  EXPECT_EQ(TextOf("hall_2/lbl_hall_cost"), Format("%d", second->get_buff_cost_gongxian));
  const auto* picture = dynamic_cast<const Sprite*>(FindNode("hall_2/img_hall"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->PicturePath(), "res/xui/guild/guild_hall_s_2.png");

  Tap("hall_2/btn_hall_buff");
  EXPECT_EQ(Sent().Count<CSGuildDevelopOperate>(), 1) << "no blessing on the role: at once";
  // The effect's type is worked out from the hall's number, here 2. This is how a row can tell its
  // own blessing from that of another hall.
  const FightEffect blessing{.unique_key = 9,
                             .client_effect_type = GuildBuffItem::ECT_GUILD_BUFF(2)};
  Push(SCEffectInfo{kMainObjId, blessing});
  Tap("hall_1/btn_hall_buff");
  EXPECT_EQ(Sent().Count<CSGuildDevelopOperate>(), 2) << "another hall's blessing is not on it";
  // The count stays at 2 because the row first opens a question; the request leaves only when it
  // is confirmed, which makes it the third.
  Tap("hall_2/btn_hall_buff");
  EXPECT_EQ(Sent().Count<CSGuildDevelopOperate>(), 2) << "its own blessing asks first";
  Tap("Alert/btn_ok");
  ASSERT_EQ(Sent().Count<CSGuildDevelopOperate>(), 3);
  EXPECT_EQ(Sent().Last<CSGuildDevelopOperate>()->operate_type,
            GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_OPENGUWU);
}

TEST_F(GuildBuildRowsTest, AStuffRowIsGreyWhileTheBagHoldsNoneAndCountsSmall) {
  // Nothing is put into the bag in this test, so the count must read 0 and the cell must be grey.
  const auto* count = dynamic_cast<const Label*>(FindNode("stuff_1/lbl_count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Style().size, GuildStuffCell::kCountFont);
  EXPECT_EQ(count->Text(), "0");
  EXPECT_TRUE(FindNode("stuff_1/cell_stuff")->IsGray());
  const auto* name = dynamic_cast<const Label*>(FindNode("stuff_1/lbl_stuff_name"));
  ASSERT_NE(name, nullptr);
  // The name takes the colour the catalogue gives the donation item, which ties the first stuff
  // row to that item.
  EXPECT_EQ(name->Style().color, ItemCatalogue::GetItemColor(TokenId()));
}

}  // namespace
}  // namespace corvanth
