/*
 * Messages pushed as if from the server fill the model of the mount lines, the pet among them, and
 * the tests then read red dots, pill totals, the devour list and look-ups from it. A message
 * passes through the controller into the data, which also announces the change on the event bus.
 * The bag is the second input: blessing items, pills and pet food decide whether a dot lights.
 * Requests run the other way, from the controller to the recorded sent messages. Expected numbers
 * lean on the game's tables, so an edit to those tables can fail a test here.
 */
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/scene_events.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

// Of the shipped tables. The mount's grade 1 needs 150 blessing a star; its rebirth stone; the
// mount's first pill, open from grade 1; its level pill, which serves at star 90.
constexpr int kGreaterSteedCharm = 26345;  // +150
constexpr int kSteedCharm = 26344;         // +10
constexpr int kWarSteedCharm = 26979;      // The fight mount's +150.
constexpr int kSteedRebirthStone = 23550;
constexpr int kSteedVigourPill = 23501;
constexpr int kSteedLeapPill = 22729;
constexpr int kPetTreat = 23560;  // 500 experience.
constexpr int kPetFeast = 23561;  // 2000 experience.
// Purple equipment below id 8100, worth 4 and 5 experience.
constexpr int kPurpleWorth4 = 502;
// One experience above the other piece, so the devour test can sit on both sides of its strict
// edge: with a treat and 296 gathered, 296 + 500 + 4 is exactly 800 and 296 + 500 + 5 is 801.
constexpr int kPurpleWorth5 = 503;
// Star 202 finds no row in the look-up test. A mount at 201 has nothing left to raise, so its bar
// reads 100 and blessing items light no dot.
constexpr int kTopStar = 201;
// This level still has a row of its own; one level more finds none, and its experience reads 0.
constexpr int kPetTopLevel = 120;

// A count of 0 serves to take items away again: the red dot test puts such a stack over ten charms
// and then expects the dot to go out.
ItemDataWrapper Stack(int item_id, int64_t num = 1) { return {.item_id = item_id, .num = num}; }

// The helpers set up state through messages, the way the running game does, so that handlers,
// events and dots are exercised along with the data. A message replaces the whole record of its
// line; a test that still needs blessing or pills must give them again in the next push.
class MountLinesModelTest : public ItemTest {
 protected:
  static MountLingChongData& Data() { return MountLingChongCtrl::Instance().GetData(); }

  // The place of a number in the pill list is its slot: {5, 2} means five pills used in slot 0 and
  // two in slot 1. What is left out goes as zero or as an empty list, which wipes what an earlier
  // push stored.
  void PushMount(int star, int64_t bless = 0, std::vector<int> pills = {}, int flag = 0) {
    SCMountInfo info;
    info.mount_flag = flag;
    info.mount_star_level = star;
    info.upstar_bless_val = bless;
    info.shuxingdan_list = std::move(pills);
    Push(info);
  }

  // Level and experience drive the devour dot, so they must be given, while the star has a
  // default. Designated initializers have to follow the order of the message's fields, which is
  // why star comes before experience here and after it in the parameters.
  void PushPet(int level, int64_t exp, int star = 10) {
    Push(SCLingChongInfo{.level = level, .star_level = star, .uplevel_exp_val = exp});
  }

  // Reads the count that the red dot registry holds, unlike GetMountLingChongRemind, which asks
  // the model directly. A test that uses this also proves that the registry was told of the
  // change.
  static int Dot(std::string_view id) { return Remind::Instance().GetRemidNum(id); }
};

// One star more redraws the grade's image; another image in use redraws the image; else nothing.
TEST_F(MountLinesModelTest, ThePetsChangeSaysWhatItsImageDisplayRedraws) {
  // No case expects this value, so a listener that is not called fails at once.
  std::string_view key = "unset";
  const Token listening =
      GlobalEventSystem::Bind(MountLineEvents::MOUNT_LINE_CHANGED,
                              [&key](const MountLineChange& change) { key = change.flush_key; });
  // Sets the state that the first case is compared with: star 10, image 1.
  Push(SCLingChongInfo{.star_level = 10, .used_imageid = 1});
  const std::tuple<int, int, std::string_view> cases[] = {
      {11, 1, MountLineChange::kImageChanges},
      {11, 2, MountLineChange::kImageUse},
      {11, 2, ""},
      {13, 2, ""},
  };
  // The cases form a chain, since what a message redraws depends on the one before it. From 10 to
  // 11 is one star more, from image 1 to 2 is another image, the third repeats the second, and
  // from 11 to 13 is two stars, which redraws nothing. Another order would need other answers.
  for (const auto& [star, image, expected] : cases) {
    Push(SCLingChongInfo{.star_level = star, .used_imageid = image});
    EXPECT_EQ(key, expected) << star << " " << image;
  }
}

// A null record means that no message has come yet, and the red dot functions must cope with it by
// answering 0. The model is reached through a singleton, so this test depends on the fixture
// handing it over empty.
TEST_F(MountLinesModelTest, BeforeAnyMessageEveryLineIsEmptyAndDark) {
  EXPECT_EQ(Data().GetMountFlag(), 0);
  EXPECT_EQ(Data().GetFightMountFlag(), 0);
  for (int line = Line::kFirstLine; line <= Line::kLastLine; ++line) {
    EXPECT_EQ(Data().GetMountLingChognData(line), nullptr) << line;
    EXPECT_EQ(Data().GetMountLingChongRemind(line), 0) << line;
  }
  // Asked apart from the loop over the lines; it has no record either.
  EXPECT_EQ(Data().GetMountLingChognData(Line::CHENGHAO), nullptr);
  EXPECT_EQ(Data().GetLingChongDevourRemind(), 0);
}

// The riding state and the appearance window hear each line; only its first message is "first".
TEST_F(MountLinesModelTest, EachInfoIsStoredWholeAndAnnouncedWithItsLine) {
  std::vector<MountLineChange> heard;
  const Token listening =
      GlobalEventSystem::Bind(MountLineEvents::MOUNT_LINE_CHANGED,
                              [&heard](const MountLineChange& change) { heard.push_back(change); });
  // Flag and pills are filled here so that the third message, which has neither, can show that
  // nothing of the old record survives.
  PushMount(12, 30, {4, 2}, MountFlag::Mount);
  Push(SCFightMountInfo{});
  PushMount(13, 0, {});

  // Fatal, because the checks below index the three entries.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_TRUE(heard[0].line == Line::MOUNT && heard[0].first);
  EXPECT_TRUE(heard[1].line == Line::PKMOUNT && heard[1].first);
  // "First" is kept per line: the fight mount's message in between is a first of its own and does
  // not reset the mount's.
  EXPECT_TRUE(heard[2].line == Line::MOUNT && !heard[2].first);
  EXPECT_EQ(heard[0].flush_key, MountLineChange::kImageUse);  // Nothing was noted before.
  // From star 12 to 13 with the same image is one star more.
  EXPECT_EQ(heard[2].flush_key, MountLineChange::kImageChanges);
  const MountLineRecord* mount = Data().GetMountLingChognData(Line::MOUNT);
  ASSERT_NE(mount, nullptr);
  EXPECT_EQ(mount->star_level, 13);
  EXPECT_EQ(mount->PillsUsed(0), 0);  // The second message replaced the pills too.
  EXPECT_EQ(Data().GetMountFlag(), 0);
}

// A red dot follows the bag from the line's first message on, without anyone asking.
TEST_F(MountLinesModelTest, TheFirstMessageMakesTheRedDotFollowTheLinesItems) {
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);  // Red dots hear the bag.
  // Star 5 needs 150 blessing and has 50; nine charms bring it to 140.
  Put(0, Stack(kSteedCharm, 9));
  PushMount(5, 50);
  EXPECT_EQ(Dot(RemindId::mount_upstar), 0);  // 90 of the 100 missing.
  // Ten charms make exactly 150, so reaching the need is enough to light the dot.
  Put(0, Stack(kSteedCharm, 10));
  EXPECT_EQ(Dot(RemindId::mount_upstar), 1);
  // The charms go first, so that the pill alone is judged at star 5.
  Put(0, Stack(kSteedCharm, 0));
  Put(1, Stack(kSteedLeapPill));
  EXPECT_EQ(Dot(RemindId::mount_upstar), 0);  // The level pill serves at star 90 only.
  // The bag is unchanged here; the line's message by itself must bring the dot up to date.
  PushMount(90);
  EXPECT_EQ(Dot(RemindId::mount_upstar), 1);
}

// Star 100 is an exception to the usual weighing of blessing items: there the mount waits for its
// rebirth, so five greater charms worth 750 stay dark while a single rebirth stone or a usable
// pill lights the dot. The fight mount is dark at 100 too, though no stone helps it. Star 200
// follows the common rule again, and 201 is the end.
TEST_F(MountLinesModelTest, TheStarRedDotWeighsRebirthPillsAndTheTop) {
  struct Case {
    const char* what;
    int line;
    int star;
    std::vector<ItemDataWrapper> bag;
    int dot;
  };
  const Case cases[] = {
      {"enough blessing", Line::MOUNT, 5, {Stack(kGreaterSteedCharm)}, 1},
      {"at 100 star items do not count", Line::MOUNT, 100, {Stack(kGreaterSteedCharm, 5)}, 0},
      {"at 100 the rebirth stone does", Line::MOUNT, 100, {Stack(kSteedRebirthStone)}, 1},
      {"at 100 a pill that fits", Line::MOUNT, 100, {Stack(kSteedVigourPill)}, 1},
      {"a fight mount has no rebirth", Line::PKMOUNT, 100, {Stack(kWarSteedCharm, 5)}, 0},
      {"200 is like any star", Line::MOUNT, 200, {Stack(kGreaterSteedCharm, 5)}, 1},
      {"nothing to raise at the top", Line::MOUNT, kTopStar, {Stack(kGreaterSteedCharm, 5)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<int, ItemDataWrapper> grids;
    // The size is read before operator[] inserts the new entry, so the items land in grids 0, 1, 2
    // and so on.
    for (const ItemDataWrapper& item : c.bag) grids[static_cast<int>(grids.size())] = item;
    Deal(grids);
    SCMountInfo info;
    info.mount_star_level = c.star;
    if (c.line == Line::MOUNT) Push(info);
    // The fight mount's message is built around the mount's, so one set of fields serves both
    // lines.
    if (c.line == Line::PKMOUNT) Push(SCFightMountInfo{info});
    EXPECT_EQ(Data().GetMountLingChongRemind(c.line), c.dot);
  }
}

// A pill slot that is full at the grade lights nothing, however many pills the bag holds.
TEST_F(MountLinesModelTest, PillsCountTheirLimitAtTheCurrentGradeAndAddToTheTotal) {
  // Three pills stay in the bag throughout; what changes is the room that the grade leaves for
  // them.
  Put(0, Stack(kSteedVigourPill, 3));
  PushMount(5, 0, {5});  // Grade 1 takes 5 of slot 0.
  // This list describes the moment of the first message. It is used again after the second push,
  // but for its table rows alone, as its counts and limits belong to grade 1.
  const std::vector<MountLinePill> pills = Data().GetBaseImageSXDan(Line::MOUNT);
  ASSERT_EQ(pills.size(), 3u);
  EXPECT_TRUE(pills[0].is_open_sx);
  EXPECT_EQ(pills[0].limit_num, 5);
  EXPECT_EQ(pills[0].use_num, 5);
  EXPECT_FALSE(pills[1].is_open_sx);  // Opens at grade 4.
  EXPECT_EQ(pills[1].limit_num, 0);
  // Slot 0 is full at 5 of 5, and no blessing item is in the bag, so there is nothing else to
  // light the dot.
  EXPECT_EQ(Data().GetMountLingChongRemind(Line::MOUNT), 0);

  PushMount(15, 0, {5, 2});  // Grade 2: 10 of slot 0.
  // The limit has grown from 5 to 10 with five used, so a pill fits again.
  EXPECT_EQ(Data().GetMountLingChongRemind(Line::MOUNT), 1);
  // The total goes by the pills used. Slot 1 opens at grade 4, yet the two pills reported for it
  // count at grade 2 as well.
  const MountLineExtraAttributes extra = Data().GetBaseFujiaAttriList(Line::MOUNT);
  const MountLinePillRow& first = pills[0].row;
  const MountLinePillRow& second = pills[1].row;
  EXPECT_EQ(extra.attributes.gong_ji, 5 * first.gongji + 2 * second.gongji);
  // The attr_per column is in ten-thousandths: a sum of 100 would give a multiplier of 1.01.
  // Dividing by 10000.0 keeps the fraction that integer division would drop.
  EXPECT_DOUBLE_EQ(extra.multiplier, 1 + (5 * first.attr_per + 2 * second.attr_per) / 10000.0);
}

// Items alone may reach the missing experience exactly; items and equipment together must pass it.
TEST_F(MountLinesModelTest, TheDevourRedDotIsAtMostForItemsAndStrictForBoth) {
  struct Case {
    const char* what;
    int level;
    // Counts towards the 800 of level 0: with 300 gathered one treat of 500 is just enough, and
    // with 296 there are 504 to find, which a treat and a piece worth 4 match without passing.
    int64_t exp;
    std::vector<ItemDataWrapper> bag;
    int dot;
  };
  // Level 0 needs 800.
  const Case cases[] = {
      {"food exactly enough", 0, 300, {Stack(kPetTreat)}, 1},
      {"food and gear exactly enough", 0, 296, {Stack(kPetTreat), Stack(kPurpleWorth4)}, 0},
      {"food and gear past it", 0, 296, {Stack(kPetTreat), Stack(kPurpleWorth5)}, 1},
      {"at the top level", kPetTopLevel, 0, {Stack(kPetFeast, 50)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<int, ItemDataWrapper> grids;
    for (const ItemDataWrapper& item : c.bag) grids[static_cast<int>(grids.size())] = item;
    Deal(grids);
    PushPet(c.level, c.exp);
    EXPECT_EQ(Data().GetLingChongDevourRemind(), c.dot);
  }
}

// Covers the whole way from bag to choice: which items enter the list, in what order, how it is
// padded, and which places the filter picks.
TEST_F(MountLinesModelTest, TheDevourListPutsGearFirstPadsTo32AndTheFilterKeepsFood) {
  // Carries a strengthen level so that the test can tell the list's copy, where it reads 0, from
  // the item in the bag, where it must remain.
  ItemDataWrapper strengthened = Stack(kPurpleWorth5);
  strengthened.param.strengthen_level = 7;
  strengthened.param.star_level = 2;
  // Food lies in the first grid on purpose: gear at the head of the list cannot then come from bag
  // order. The charm is neither food nor gear and must not appear.
  Deal({{0, Stack(kPetTreat, 3)},
        {1, strengthened},
        {2, Stack(kPurpleWorth4)},
        {3, Stack(kSteedCharm, 4)}});
  const std::vector<DevourEntry> list = Data().GetLingChongDevourEquiplist();
  // Three real entries and 29 blanks, which hold no item; code that walks the list has to test for
  // that first.
  ASSERT_EQ(list.size(), 32u);
  ASSERT_TRUE(list[0].item && list[1].item && list[2].item);
  EXPECT_FALSE(list[3].item);
  EXPECT_TRUE(list[0].IsEquipment() && list[1].IsEquipment());
  EXPECT_EQ(list[2].item->item_id, kPetTreat);
  // The worth of a single treat, though the stack holds three.
  EXPECT_EQ(list[2].lingchong_devoru_exp, 500);
  for (const DevourEntry& entry : list) {
    if (entry.item) EXPECT_EQ(entry.item->param.strengthen_level, 0);
  }
  EXPECT_EQ(ItemData::Instance().GetGridData(1)->param.strengthen_level, 7);  // The bag keeps it.

  using Places = std::set<int>;
  // The answers are places in the list, not item ids or bag grids, so 2 is the treat. A limit of
  // -1, here or in the next call, shuts out both pieces of gear and leaves the food.
  EXPECT_EQ(Data().GetLingChongDevourScreenEquip(list, -1, 10000, 10), Places{2});
  EXPECT_EQ(Data().GetLingChongDevourScreenEquip(list, 6, -1, 10), Places{2});
  EXPECT_EQ(Data().GetLingChongDevourScreenEquip(list, 6, 10000, 1).size(), 2u);
  EXPECT_EQ(Data().GetLingChongDevourScreenEquip(list, 6, 10000, 2).size(), 3u);
  // A missing limit does not mean "no limit": nothing is chosen, not even the food.
  EXPECT_TRUE(Data().GetLingChongDevourScreenEquip(list, 6, std::nullopt, 2).empty());
}

// Nothing the tables hold makes a bar or a loop divide by zero.
TEST_F(MountLinesModelTest, BarsPurchasesAndStepsStayWithinTheirBoundsWhateverTheTable) {
  // The percentage is rounded down, so 149 of 150 is 99 and a bar looks full only when it is. More
  // than the need is held at 100, and a need of zero or less counts as full instead of being
  // divided by.
  const std::tuple<int64_t, int64_t, int> bars[] = {
      {0, 150, 0}, {149, 150, 99}, {150, 150, 100}, {900, 150, 100}, {5, 0, 100}, {5, -3, 100}};
  for (const auto& [have, need, percent] : bars) {
    EXPECT_EQ(MountLingChongData::GetProgressPercent(have, need), percent) << have << "/" << need;
  }
  // Rounded up, since 151 at 10 apiece takes 16 items. A worth of zero or less is treated as 1,
  // the count is at least 1 even when nothing is missing, and it stops at 999.
  const std::tuple<int64_t, int64_t, int> purchases[] = {
      {150, 10, 15}, {151, 10, 16}, {7, 0, 7}, {7, -5, 7}, {0, 10, 1}, {1'000'000, 1, 999}};
  for (const auto& [missing, per_item, count] : purchases) {
    EXPECT_EQ(MountLingChongData::GetPurchaseCount(missing, per_item), count)
        << missing << " by " << per_item;
  }
  // One second divided by the rate, but no shorter than a tenth: 5 gives 0.2, while 50 would give
  // 0.02 and is raised to 0.1. A rate of zero or less falls back to a whole second.
  const std::pair<double, double> steps[] = {{5, 0.2}, {50, 0.1}, {0, 1}, {-2, 1}};
  for (const auto& [rate, seconds] : steps) {
    EXPECT_DOUBLE_EQ(MountLingChongData::GetOneKeyInterval(rate), seconds) << rate;
  }
  PushMount(kTopStar, 40);  // The top row needs nothing more.
  EXPECT_EQ(Data().GetUpstarPercent(Line::MOUNT), 100);
  // 75 of the 150 that a star of grade 1 needs.
  PushMount(5, 75);
  EXPECT_EQ(Data().GetUpstarPercent(Line::MOUNT), 50);
}

TEST_F(MountLinesModelTest, LookUpsAnswerTheirDocumentedDefaults) {
  EXPECT_EQ(Data().MountLingChongUplevelItem(Line::MOUNT, kGreaterSteedCharm), 150);
  // An item that does not belong to the line is worth 1, not 0.
  EXPECT_EQ(Data().MountLingChongUplevelItem(Line::MOUNT, kWarSteedCharm), 1);
  EXPECT_EQ(Data().MountLingChongUplevelItem(Line::CHENGHAO, kGreaterSteedCharm), 1);
  EXPECT_EQ(Data().GetBaseUpstarCfgByLevel(Line::LINGYI, kTopStar + 1), nullptr);
  ASSERT_NE(Data().GetBaseImageInfoByGrade(Line::PKMOUNT, 21), nullptr);
  // Grades count from 1, so 0 has no row even though the fight mount's table reaches 21.
  EXPECT_EQ(Data().GetBaseImageInfoByGrade(Line::PKMOUNT, 0), nullptr);
  EXPECT_EQ(Data().GetBaseLingChongUpMaxLeve(), kPetTopLevel);
  ASSERT_NE(Data().GetBaseLingChongUpLeveData(kPetTopLevel), nullptr);
  EXPECT_EQ(Data().GetBaseLingChongUpLeveData(kPetTopLevel)->level, kPetTopLevel);
  EXPECT_EQ(Data().GetBaseLingChongUpLeveData(kPetTopLevel + 1), nullptr);
  // The row look-up answers null past the top, this one a plain 0.
  EXPECT_EQ(Data().GetLingChongExpByLevel(kPetTopLevel + 1), 0);
  EXPECT_EQ(MountLingChongData::GetLingCHongWuqiByImageID(999), 1);

  const ColoredName nowhere = MountLingChongData::GetLingChongName(999);
  EXPECT_EQ(nowhere.name, "");
  EXPECT_EQ(nowhere.color, COLOR3B::DARK_PURPLE);
  EXPECT_FALSE(MountLingChongData::GetLingChongName(1).name.empty());
  EXPECT_FALSE(MountLingChongData::GetSpecialImageNamw(Line::MOUNT, 0).name.empty());
  // The same index names an image for the mount and nothing here; the answer is an empty name.
  EXPECT_EQ(MountLingChongData::GetSpecialImageNamw(Line::LINGQI, 0).name, "");

  // A star of 101 or 201 with nothing gathered is the first after a rebirth.
  const std::tuple<int, int64_t, bool> rebirths[] = {
      {101, 0, true}, {101, 5, false}, {100, 0, false}, {201, 0, true}};
  for (const auto& [star, bless, first] : rebirths) {
    MountLineInfo info;
    info.mount_star_level = star;
    info.upstar_bless_val = bless;
    EXPECT_EQ(MountLingChongData::GetMountInfoFlag(info), first) << star << " " << bless;
  }
}

// Special-image skills without a number take the default row's; a row without a y offset reads 0.
TEST_F(MountLinesModelTest, TheTablesFillMissingColumnsFromTheirDefaultRows) {
  const MountLineImageSheets wing = Data().GetSpecialImageCfg(Line::LINGYI);
  ASSERT_TRUE(wing.upgrade && !wing.upgrade->empty());
  const MountLineImageGradeRow& grade = wing.upgrade->front();
  EXPECT_EQ(grade.fangyu, 410);
  EXPECT_EQ(grade.fa_fangyu, 410);
  EXPECT_EQ(grade.maxhp, 14250);
  EXPECT_EQ(grade.pojia, 410);
  // Makes sure the row indexed below exists.
  ASSERT_GE(wing.skill->size(), 3u);
  EXPECT_EQ((*wing.skill)[1].skill_id, 1);
  const ModelPlacement first = ParseScaleXY(Data().GetBaseImageCfg(Line::MOUNT).front().scale_x_y);
  EXPECT_DOUBLE_EQ(first.scale, 1.1);
  EXPECT_DOUBLE_EQ(first.y, 0);
  EXPECT_FALSE(Data().GetMountCfg().image_list.empty());
}

// Rows lean on their default rows; a resource that names no mount, -1 included, answers mount 1.
TEST_F(MountLinesModelTest, TheTwoRiderTableFillsFromDefaultsAndLooksUpByResource) {
  const MultiMountConfig& multi = Data().GetMultiMountCfg();
  EXPECT_EQ(multi.GetMountCount(), 5);
  EXPECT_EQ(multi.GetMaxGrade(), 10);
  EXPECT_EQ(multi.GetMountResId(3), 203);
  // Ids past the fifth mount answer 0, not the resource of some other mount.
  EXPECT_EQ(multi.GetMountResId(6), 0);
  EXPECT_EQ(multi.GetMountName(5), "Wanderers' Carriage");
  EXPECT_EQ(multi.GetMountName(9), "");
  for (int mount = 1; mount <= 5; ++mount) {
    ASSERT_NE(multi.GetGradeCfg(mount, 10), nullptr) << mount;
    EXPECT_EQ(multi.GetGradeCfg(mount, 10)->max_bless, 1800) << mount;
    EXPECT_EQ(multi.GetActiveGrade(mount), 4) << mount;
  }
  // Grade 4 of mount 2 opens mount 3; 0 in this column means that the grade opens none.
  EXPECT_EQ(multi.GetGradeCfg(2, 4)->active_mount_id, 3);
  EXPECT_EQ(multi.GetGradeCfg(2, 3)->active_mount_id, 0);
  EXPECT_EQ(multi.GetGradeAttribute(4, 2).move_speed, 700);
  EXPECT_EQ(multi.GetGradeAttribute(1, 1).gong_ji, 115);
  // Because unknown resources answer 1, a caller cannot tell them from a real mount 1 by the
  // result.
  const std::pair<int, int> by_resource[] = {{204, 4}, {999, 1}, {-1, 1}, {0, 1}};
  for (const auto& [res_id, mount] : by_resource) {
    EXPECT_EQ(multi.GetMountIdByResId(res_id), mount) << res_id;
  }
  EXPECT_EQ(multi.GetSpecialImageResId(1), 206);
  EXPECT_EQ(multi.GetSpecialImageResId(2), 0);
}

// The line picks the type of message, and the operation's arguments travel as param1 and param2 in
// the order given.
TEST_F(MountLinesModelTest, RequestsGoOutOnTheirLinesMessage) {
  Sent().Clear();
  MountLingChongCtrl::SendLineReq(Line::LINGQI,
                                  LINGQI_MOUNT_OPERA_TYPE::LINGQI_MOUNT_OPERA_TYPE_UPSTAR, 26994);
  MountLingChongCtrl::SendLineReq(Line::LINGCHONG,
                                  LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_USE_SHUXINGDAN, 1, 3);
  MountLingChongCtrl::SendLingChongDevourEquip(1, {4, 9});
  MountLingChongCtrl::SendFightGoonMount(FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GOON);
  // Last may come back empty, so it is tested before it is dereferenced.
  ASSERT_TRUE(Sent().Last<CSLingQiMountReq>());
  EXPECT_EQ(Sent().Last<CSLingQiMountReq>()->param1, 26994);
  ASSERT_TRUE(Sent().Last<CSLingChongReq>());
  EXPECT_EQ(Sent().Last<CSLingChongReq>()->param2, 3);
  EXPECT_EQ(Sent().Last<CSLingChongDevourEquip>()->index_list, (std::vector<int>{4, 9}));
  EXPECT_EQ(Sent().Last<CSFightGoonMount>()->mount_flag,
            FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GOON);
  // None of the requests above was for the mount, so a line routed to the wrong message would show
  // here.
  EXPECT_EQ(Sent().Count<CSMountReq>(), 0);
}

}  // namespace
}  // namespace corvanth
