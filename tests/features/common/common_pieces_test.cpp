/*
 * Places shared widgets such as item cells, reward rows, role heads, attribute lists and figures
 * into one test window, then checks what they show and which requests their taps send. The fixture
 * opens that window from a layout it writes itself, and tests put widgets on its placeholders by
 * name and read them back through node paths. Bag and worn items come from Put, Deal and Wear, and
 * an item tip is opened from a filled grid, so the grid has to be set first. Extra actions,
 * sections and menu entries live as long as the Token or Scope that holds them.
 */
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "features/common/attr_list.h"
#include "features/common/items/held_items.h"
#include "features/common/items/reward_row.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "features/common/roles/role_head_cell.h"
#include "features/common/tips/item_links.h"
#include "features/common/tips/tips_ctrl.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "support/item_fixture.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kWhetstone = 26100;
constexpr int kCoinPouch = 22000;
constexpr int kGreenHelm = 500;
constexpr int kRedHelm = 504;
constexpr int kLancersSpear = 5400;

// Place and the node paths find these nodes by name, so a rename here has to be repeated in the
// tests. ph_cell sits inside layout_row so that a tap the cell does not take can reach the row,
// and the width of 250 given to ph_rewards is the limit its cells are measured against.
constexpr std::string_view kLayout = R"([{"name": "layout_stand", "size": [900, 560], "children": [
  {"name": "layout_row", "style": "row", "rect": [0, 460, 200, 100], "children": [
    {"name": "ph_cell", "style": "cell"}]},
  {"name": "ph_head", "rect": [220, 470, 80, 80]},
  {"name": "ph_rewards", "rect": [320, 470, 250, 80]},
  {"name": "rich_link", "rect": [600, 490, 300, 30]},
  {"name": "ph_role", "style": "inset", "rect": [0, 0, 290, 440]},
  {"name": "ph_model", "style": "inset", "rect": [300, 0, 290, 440]},
  {"name": "ph_attrs", "style": "inset", "padding": 10, "rect": [600, 0, 300, 440]}]}])";

class CommonPiecesTest : public ItemTest {
 protected:
  // The layout has to be written before the window opens, since the window finds it by the name
  // stand_ui_cfg. Loading is not asynchronous, so tests can place widgets as soon as SetUp
  // returns.
  void SetUp() override {
    ItemTest::SetUp();
    WriteContent("scripts/gameui/config/stand_ui_cfg.json", kLayout);
    view_.emplace(ViewSettings{.name = "Stand",
                               .title = "Pieces",
                               .config_tab = {{"stand_ui_cfg", 1}},
                               .is_async_load = false});
    view_->Open();
  }

  // The grid must already hold an item, because its data is dereferenced straight away. The step
  // gives the tip a frame before the test looks at it.
  void OpenTip(int index, ItemTipOrigin origin = ItemTip::FROM_BAG) {
    TipsCtrl::OpenItem(*ItemData::Instance().GetGridData(index), origin);
    Step();
  }

  // Optional because the window can only be made once the base SetUp has run and the layout is
  // written.
  std::optional<XuiBaseView> view_;
};

TEST_F(CommonPiecesTest, CostFollowsWhatIsHeldUntilPlainDataReplacesIt) {
  BaseCell& cell = view_->Place<BaseCell>("ph_cell");
  cell.SetCost(kWhetstone, 5);
  EXPECT_EQ(TextOf("ph_cell/lbl_count"), "0/5");
  // No call is made on the cell here: the change of the bag alone has to turn 0/5 into 7/5.
  Put(3, {kWhetstone, 7});
  EXPECT_EQ(TextOf("ph_cell/lbl_count"), "7/5");

  // The hook's answer takes the place of the bag's count instead of adding to it, so 7 held in the
  // bag now reads 2/5, not 9/5. The token must stay alive for as long as the hook should answer.
  const Token own_bag = HeldItems::Instance().kept_elsewhere.Add([](int) { return 2; });
  HeldItems::Instance().changed_elsewhere.Emit();
  EXPECT_EQ(TextOf("ph_cell/lbl_count"), "2/5");

  // Plain data ends the cost display. Large counts are cut, not rounded: 123456 is 123.456
  // thousand and shows as 123.4K, where rounding would give 123.5K.
  cell.SetData({kWhetstone, 123456});
  EXPECT_EQ(TextOf("ph_cell/lbl_count"), "123.4K");
}

// A window's own plate lies under any count the corner shows, and goes with the count.
TEST_F(CommonPiecesTest, AnOwnCountPlateFollowsTheCount) {
  BaseCell& cell = view_->Place<BaseCell>("ph_cell");
  // Looks the node up afresh on each call and gives "none" alike for a plate that was never made
  // and for one that is hidden.
  const auto plate = [] {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode("ph_cell/img_count_plate"));
    return sprite && sprite->IsVisible() ? sprite->PicturePath() : std::string("none");
  };
  cell.SetData({kWhetstone, 5});
  EXPECT_EQ(plate(), "none");
  cell.SetCountPlate("left_cell");
  EXPECT_EQ(plate(), ResPath::GetCommon("left_cell"));
  // A count of 1 is not written by default, so the plate goes too; lowering the threshold to 0
  // brings both back without new data.
  cell.SetData({kWhetstone, 1});
  EXPECT_EQ(plate(), "none");
  cell.SetHideNumTxtLessNum(0);
  EXPECT_EQ(plate(), ResPath::GetCommon("left_cell"));
  cell.SetRightBottomText("3/1");
  EXPECT_EQ(plate(), ResPath::GetCommon("left_cell"));
}

TEST_F(CommonPiecesTest, ReusedCellKeepsNoMarkOfItsLastItem) {
  Wear(0, {kGreenHelm, 1});
  BaseCell& cell = view_->Place<BaseCell>("ph_cell", ItemTip::FROM_BAG);
  // Chosen to raise all four marks at once: it beats the worn helm, is bound, and has a grade and
  // two stars. Each mark then has to be cleared by the data that follows.
  cell.SetData({.item_id = kRedHelm, .num = 1, .is_bind = 1, .param = {.star_level = 2}});
  for (const char* mark : {"img_better", "img_bound", "lbl_grade", "layout_stars/*"}) {
    EXPECT_TRUE(IsShown(Format("ph_cell/%s", mark))) << mark;
  }
  cell.SetData({kLancersSpear, 1});
  EXPECT_TRUE(IsShown("ph_cell/img_useless"));
  EXPECT_FALSE(IsShown("ph_cell/img_better"));

  // The count of 5 and the bound flag are set on purpose: with this id, neither may be drawn, nor
  // anything left from the spear.
  cell.SetData({.item_id = 987654, .num = 5, .is_bind = 1});
  for (const char* mark : {"img_item", "img_quality", "img_useless", "img_bound", "lbl_grade",
                           "lbl_count", "layout_stars/*"}) {
    EXPECT_FALSE(IsShown(Format("ph_cell/%s", mark))) << mark;
  }
}

TEST_F(CommonPiecesTest, CellOpensItsTipOrElseLeavesTheTapToItsRow) {
  int row_taps = 0;
  view_->OnClick("layout_row", [&] { ++row_taps; });
  BaseCell& cell = view_->Place<BaseCell>("ph_cell");
  cell.SetData({kWhetstone, 1});
  // The tap goes to a screen position, not to a named node, so that whatever lies there decides
  // between the cell and the row around it.
  const Vec2 at = cell.BoundsOnScreen().Center();
  const std::string tap = Format("tap %d %d", int(at.x), int(at.y));
  Play(tap + "\nuntil ItemTip/lbl_name Rough Whetstone\ntap 5 5\ngone ItemTip");
  EXPECT_EQ(row_taps, 0);

  cell.SetIsShowTips(false);
  Play(tap);
  EXPECT_EQ(row_taps, 1);
  EXPECT_FALSE(IsShown("ItemTip"));
}

TEST_F(CommonPiecesTest, TipComparesWithTheWornPieceAndOffersWhatItsOriginAllows) {
  Wear(0, {kGreenHelm, 1});
  Deal({{4, {kRedHelm, 1}}});
  // The same helm from the same grid is opened twice: this origin still compares it with the worn
  // piece but offers no buttons, while the default bag origin below offers wearing.
  OpenTip(4, ItemTip::FROME_BROWSE_ROLE);
  EXPECT_EQ(TextOf("card_worn/lbl_name"), "Reed Helm");
  EXPECT_EQ(TextOf("card_item/lbl_score_lead"), "+154");
  EXPECT_FALSE(IsShown("btn_wear") || IsShown("btn_sell"));

  OpenTip(4);
  Tap("ItemTip/btn_wear");
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 4);

  // This item is passed in directly and lies in no grid; the request names the equipment slot, not
  // a bag index.
  TipsCtrl::OpenItem({5100, 1}, ItemTip::FROM_BAG_EQUIP);
  Tap("ItemTip/btn_take_off");
  EXPECT_EQ(Sent().Last<CSTakeOffEquip>()->index, GameEnum::EQUIP_INDEX_WUQI);
}

// A tutorial's step, or a change of scene, closes every window: the tip goes with them.
TEST_F(CommonPiecesTest, ATipGoesWhenEveryWindowIsClosed) {
  Deal({{0, {kWhetstone, 5}}});
  OpenTip(0);
  ASSERT_TRUE(IsShown("ItemTip"));
  ViewManager::Instance().CloseAllView();
  Step(2);
  EXPECT_FALSE(IsShown("ItemTip"));
  EXPECT_FALSE(IsShown("Stand"));
}

TEST_F(CommonPiecesTest, NothingIsSpentFromAGridThatChangedUnderTheTipOrItsQuestions) {
  Deal({{0, {kCoinPouch, 5}}});
  OpenTip(0);
  // Another item in the grid closes the open tip at once.
  Put(0, {kWhetstone, 5});
  EXPECT_FALSE(IsShown("ItemTip"));

  Put(0, {kCoinPouch, 5});
  OpenTip(0);
  Tap("ItemTip/btn_use");
  // Here the grid changes while the keypad is already asking for a number, so confirming it must
  // send nothing.
  Put(0, {22010, 5});
  Tap("NumKeypad/btn_ok");
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);

  Put(0, {kRedHelm, 1});
  OpenTip(0);
  Tap("ItemTip/btn_sell");
  // Id and count stay the same and only the star level differs, which is enough to make it another
  // item and drop the sale.
  Put(0, {.item_id = kRedHelm, .num = 1, .param = {.star_level = 3}});
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSDiscardItem>(), 0);

  Put(0, {kWhetstone, 5});
  OpenTip(0);
  // The undisturbed path, for contrast: the keypad's 2 is the number sold, while
  // item_num_in_client reports the whole stack of 5.
  Play("tap ItemTip/btn_sell\ntap NumKeypad/btn_num_2\ntap NumKeypad/btn_ok\ntap Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->discard_num, 2);
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->item_num_in_client, 5);
}

TEST_F(CommonPiecesTest, ChoiceGiftOpensOnlyWithTheChosenSlot) {
  constexpr int kArtisansChoice = 28002;
  Deal({{6, {kArtisansChoice, 2}}});
  OpenTip(6);
  Play("key back\ngone ItemTip\nuntil Stand");
  OpenTip(6);
  // Using the gift only brings up the choice; the request leaves once an entry is tapped, and
  // carries that entry's index.
  Tap("ItemTip/btn_use");
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);
  Tap("\"Fine Whetstone × 5\"");
  EXPECT_EQ(Sent().Last<CSUseItem>()->select_list, std::vector{1});
}

TEST_F(CommonPiecesTest, FeaturesAddSectionsAndReplaceActions) {
  Deal({{0, {kCoinPouch, 1}}});
  int uses = 0;
  Scope plugs;
  // The action has the name of the tip's own use button and so replaces it: the tap raises uses
  // and no use request is sent.
  plugs += ItemTipParts::AddAction({"btn_use", "Open", 10, [](const TipItem&) { return true; },
                                    [&](const TipItem&) { ++uses; }});
  plugs += ItemTipParts::AddSection([](const TipItem&) {
    return ItemTipSection{40, "Gems", {"One ruby"}};
  });
  OpenTip(0);
  EXPECT_THAT(TextOf("card_item/rich_body"), HasSubstr("One ruby"));
  Tap("ItemTip/btn_use");
  EXPECT_EQ(uses, 1);
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);

  // Clearing the scope withdraws both plugs, and the tip opened next is built without the section.
  plugs.Clear();
  OpenTip(0);
  EXPECT_THAT(TextOf("card_item/rich_body"), Not(HasSubstr("One ruby")));
}

TEST_F(CommonPiecesTest, EquipmentLinkCarriesItsLegendaryAttributes) {
  // The last three positions hold legendary attributes and are filled up with zeros, so a single 7
  // is written as 7:0:0.
  const std::string link = ItemLink({.item_id = kRedHelm, .param = {.xianpin_type_list = {7}}});
  EXPECT_EQ(link, "{eq;504;2:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:7:0:0:}");
  // The star level stands fourth, and only the first three legendary attributes fit.
  const ItemDataWrapper starred{.item_id = kRedHelm,
                                .param = {.star_level = 5, .xianpin_type_list = {7, 8, 9, 10}}};
  EXPECT_EQ(ItemLink(starred), "{eq;504;2:0:0:5:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:7:8:9:}");
  EXPECT_EQ(ItemLink({.item_id = kWhetstone}), Format("{i;%d;}", kWhetstone));
  // Neither added piece yields any text, so only the helm's name is left to show.
  view_->Rich("rich_link").Set(link + "{i;987654}{eq;x;y}");
  EXPECT_EQ(view_->Rich("rich_link").ShownText(), "[Fabled Reed Helm]");
  const Rect box = view_->Rich("rich_link").BoundsOnScreen();
  // Lands 40 right of the box's left edge and 12 below its top, on the name. The tip is then built
  // from the link's text alone, which shows that the attributes survive the trip.
  Play(Format("tap %d %d", int(box.x) + 40, int(box.Top()) - 12));
  EXPECT_THAT(TextOf("card_item/rich_body"), HasSubstr("Legendary"));
}

TEST_F(CommonPiecesTest, HeadOffersThePluggedEntriesForOthersOnly) {
  int64_t invited = 0;
  Scope plugs;
  plugs += RoleMenu::Add({"Invite", "Invite", 1, [&](auto& role) { invited = role.role_id; }});
  plugs += RoleMenu::Add({"PrivateChat", "Whisper", 2, [](auto&) {}});
  RoleHeadCell& head = view_->Place<RoleHeadCell>("ph_head");
  // Entries are removed by their key, not by the label the player reads, and the removal outlasts
  // the later SetRoleInfo.
  head.RemoveMenuEntry("PrivateChat");
  head.SetRoleInfo(RoleData::Vo().role_id, "Me", 1);
  Tap("ph_head");
  EXPECT_FALSE(Shows("Invite"));

  head.SetRoleInfo(99, "Wren", 2);
  Play("tap ph_head\nuntil \"Invite\"");
  EXPECT_FALSE(Shows("Whisper"));
  Tap("\"Invite\"");
  EXPECT_EQ(invited, 99);
}

TEST_F(CommonPiecesTest, ShowpiecesFitTheirPlaceholdersAndAnActionEndsOnce) {
  RewardRow& rewards = view_->Place<RewardRow>("ph_rewards");
  // The empty second entry gets no cell, so five entries make four cells.
  const std::vector<ItemDataWrapper> items{{kWhetstone, 2}, {}, {kRedHelm}, {22003, 9}, {26091}};
  rewards.SetDataList(items);
  ASSERT_EQ(rewards.Cells().size(), 4U);
  EXPECT_LE(rewards.Cells().back()->BoundsInParent().Right(), 250.5F);

  // Rows are numbered from 1. Health rises from 900 to 1000 and shows a gain of 100; attack stays
  // at 40, so the second row has no gain mark.
  view_->Place<AttrList>("ph_attrs")
      .FlushAttrView({.max_hp = 900, .gong_ji = 40},
                     {.max_hp = 1000, .gong_ji = 40, .per_baoji = 150});
  EXPECT_THAT(TextOf("ph_attrs_1/lbl_attr_gain"), HasSubstr("100"));
  EXPECT_FALSE(IsShown("ph_attrs_2/img_attr_gain"));

  view_->Place<ModelAnimate>("ph_model", ResPath::GetMonsterAnimPath).Show(113);
  view_->Place<RoleHeadCell>("ph_head").SetRoleInfo(9, "Wren", 2);
  view_->Place<BaseCell>("ph_cell").SetCost(kWhetstone, 12);
  RoleDisplay& role = view_->Place<RoleDisplay>("ph_role");
  role.FollowMainRole();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::wing_appeid, 3);
  int ends = 0;
  // The wait of four seconds leaves time for the action to end, and for a repeated callback to
  // push ends past 1.
  role.PlayOnce(SceneObjState::Atk, [&] { ++ends; });
  Wait(4);
  EXPECT_EQ(ends, 1);
  SaveShot("common_pieces");
}

// Painting a figure's first frame to measure it would stall the frame that opens its page.
TEST_F(CommonPiecesTest, AFigureIsFittedToItsFirstFrameOnceTheBackgroundHasPaintedIt) {
  ResourceMgr& resources = ResourceMgr::Instance();
  resources.Loads().StartWorkers();
  const auto body = [](ModelAnimate& model) -> Node& { return *model.Children().front(); };
  // While this is held no first frame gets painted, so the figure has to stay hidden and unscaled.
  std::optional<Token> held = resources.HoldPainting();
  ModelAnimate& waiting = view_->Place<ModelAnimate>("ph_model", ResPath::GetMonsterAnimPath);
  waiting.Show(116);
  Step(3);
  EXPECT_FALSE(body(waiting).IsVisible());
  EXPECT_EQ(body(waiting).Scale(), Vec2(1, 1));

  // The order matters: painting is released first, a step lets work go on, Finish waits for the
  // loads, and the last steps let the figure take up the result.
  held.reset();
  Step();
  resources.Loads().Finish();
  Step(2);
  EXPECT_TRUE(body(waiting).IsVisible());
  // Shown after the frame has been painted, this second figure is the measure for the first: a
  // late fit must give the same scale and position. The first is still read below, so placing
  // another on the same placeholder must leave it alive.
  ModelAnimate& painted = view_->Place<ModelAnimate>("ph_model", ResPath::GetMonsterAnimPath);
  painted.Show(116);
  Step(2);
  EXPECT_NE(body(waiting).Scale(), Vec2(1, 1));
  EXPECT_EQ(body(waiting).Scale(), body(painted).Scale());
  EXPECT_EQ(body(waiting).Position(), body(painted).Position());
}

}  // namespace
}  // namespace corvanth
