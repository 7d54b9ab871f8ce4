/*
 * Fills the picture page of one activity and takes the player into it by a table of rules.
 * LoadCallBack sets what stays fixed for the page's index, ShowIndexCallBack the caption of the
 * enter button, and OnFlush the drops and, on the ghost page, the day's figures. The activity is
 * looked up through Row(), which can be null, so its users check it first. The enter button finds
 * the EntryRule of the row's act type, runs the level test, then the open test, and only then
 * follows the rule's way.
 */
#include "features/events/day_activity/activity_picture_page.h"

#include <string>

#include "base/format.h"
#include "base/random.h"
#include "base/text.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/day_activity/activity_view.h"
#include "features/events/day_activity/zhua_gui_invite.h"
#include "features/guidance/story/story.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace ACTIVITY_TYPE;

constexpr int kTextSize = 22;
constexpr int kBoxTextSize = 20;
constexpr int kPlaceBoxes = 4;
// Both the size of the point array and the upper end of the random draw in TravelToHuiZhan, so it
// must match the number of position pairs below.
constexpr int kHuiZhanPoints = 5;

// The five gathering points of the capital's assembly.
struct HuiZhanPointsTable {
  // The five points share one scene; each is an x and y pair with the same number.
  struct Other {
    int scene_id = 0;
    int pos1_x = 0, pos1_y = 0, pos2_x = 0, pos2_y = 0, pos3_x = 0, pos3_y = 0, pos4_x = 0,
        pos4_y = 0, pos5_x = 0, pos5_y = 0;
    FIELDS(scene_id, pos1_x, pos1_y, pos2_x, pos2_y, pos3_x, pos3_y, pos4_x, pos4_y, pos5_x, pos5_y)
  };
  static constexpr TableName kTable{.name = "huangchenghuizhancfg_auto", .partial = true};
  Other other;
  FIELDS(other)
};

// How the enter button takes the player to an activity of each kind.
enum class Way { kNone, kEscort, kRoom, kEnter, kHuiZhan, kOwnWindow, kInvite, kCross };

// `act_type` is the kind in the page's table, while the tests and `activity` use the numbers of
// ACTIVITY_TYPE. An empty test is skipped: QunXianDou must be open but asks for no level here,
// HuiZhan asks for a level but not that it be open. The invite enters nothing, so its activity is
// 0.
struct EntryRule {
  int act_type;
  std::optional<int> level_test;  // The activity whose level the role must have.
  std::optional<int> open_test;   // The activity that must be open.
  Way way;
  int activity;  // What the way enters.
  bool closes;   // Whether the window closes after.
};

// clang-format off
constexpr EntryRule kEntryRules[] = {
    {Day_Act_Type::HuSong,         {},               {},               Way::kEscort,    HUSONG,           true},
    {Day_Act_Type::Zhuxie,         {},               ZHUXIE,           Way::kRoom,      ZHUXIE,           false},
    {Day_Act_Type::QunXianDou,     {},               QUNXIANLUANDOU,   Way::kEnter,     QUNXIANLUANDOU,   true},
    {Day_Act_Type::HuiZhan,        HUANGCHENGHUIZHAN, {},              Way::kHuiZhan,   HUANGCHENGHUIZHAN, false},
    {Day_Act_Type::KfHonorhalls,   KF_HONORHALLS,    KF_HONORHALLS,    Way::kOwnWindow, KF_HONORHALLS,    false},
    {Day_Act_Type::KfPvp,          KF_PVP,           KF_PVP,           Way::kOwnWindow, KF_PVP,           false},
    {Day_Act_Type::KfShuiJing,     KF_SHUIJING,      KF_SHUIJING,      Way::kOwnWindow, KF_SHUIJING,      false},
    {Day_Act_Type::ZhuaGui,        {},               {},               Way::kInvite,    0,                false},
    {Day_Act_Type::Chaoswar,       {},               CHAOSWAR,         Way::kRoom,      CHAOSWAR,         false},
    {Day_Act_Type::Kffarmhounting, KF_FARMHUNTING,   KF_FARMHUNTING,   Way::kCross,     KF_FARMHUNTING,   false},
    {Day_Act_Type::Swim,           HOTSPRING,        HOTSPRING,        Way::kEnter,     HOTSPRING,        true},
};
// clang-format on

const EntryRule* RuleOf(int act_type) {
  // Kinds such as GongCheng have no entry and give null, which GoToJoinTheActivity takes as
  // nothing to do.
  for (const EntryRule& rule : kEntryRules) {
    if (rule.act_type == act_type) return &rule;
  }
  return nullptr;
}

// Tells the player why on failure, so the caller can simply return. The level itself is enough:
// with 40 required, a role at 40 passes and one at 39 gets the message naming 40. An activity
// without a config row requires level 0.
bool PassesLevelTest(int activity) {
  const DailyActivityRow* row = ActivityData::Instance().Config().GetActivityConfig(activity);
  const int level = row ? row->level : 0;
  if (RoleData::Vo().level >= level) return true;
  SysMsgCtrl::ErrorRemind(Lang("Activity", "KuFuLevelTis", level));
  return false;
}

bool PassesOpenTest(int activity) {
  if (ActivityData::Instance().GetActivityIsOpen(activity)) return true;
  SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKaiQi"));
  return false;
}

// Gives an item id only for a positive number: "1203" gives 1203, while "0" or text that is no
// number gives nothing and leads to an empty cell.
std::optional<int> ParseDrop(const std::string& field) {
  const std::optional<int> item_id = ParseInt(field);
  return item_id && *item_id > 0 ? item_id : std::nullopt;
}

std::string White(std::string_view markup) {
  return HtmlTool::GetHtml(markup, COLOR3B::WHITE, kTextSize);
}

}  // namespace

// Looked up on every call instead of being stored. Null when the table isn't loaded or the index
// stands for no single activity, such as a tab with several.
const DailyActShowRow* ActivityPicturePage::Row() const { return ActivityView::GetCurRow(Index()); }

void ActivityPicturePage::LoadCallBack() {
  for (size_t i = 0; i < drop_cells_.size(); ++i) {
    drop_cells_[i] = Place<BaseCell>(Format("ph_big_reward_cell_%d", i + 1));
  }
  // Wired before the row is checked, because GoToJoinTheActivity looks the row up again on the tap
  // and copes with its absence.
  OnClick("btn_enter_activity", [this] { GoToJoinTheActivity(); });
  if (Index() == ActivityViewIndex::HuanJing) CreateShuijingLayouts();
  const DailyActShowRow* row = Row();
  // Both extras are hidden before the early return, so that a page without a row doesn't show
  // them; the cases below bring them back.
  Show("rich_siege_first_day", false);
  Show("btn_detail_return", false);
  if (!row) return;
  if (row->act_type == Day_Act_Type::GongCheng) {
    Show("rich_siege_first_day", true);
    Rich("rich_siege_first_day")
        .Set(HtmlTool::GetHtml(Lang("Activity", "FirstDay"), COLOR3B::GREEN, kTextSize));
  }
  // A detail page was opened from a cell of a group tab, so it gets a way back to that tab. The
  // index is read when the button is tapped.
  if (ActivityViewIndex::IsDetail(Index())) {
    Show("btn_detail_return", true);
    OnClick("btn_detail_return",
            [this] { view_.ChangeToIndex(ActivityViewIndex::TabOfPage(Index())); });
  }
  OnClick("btn_pic_tips", [this] { OnOpenTips(); });
  Rich("rich_act_name_title").Set(White(row->act_name));
  Rich("rich_act_desc").Set(White(row->dec));
  // The row's `res` picks the picture: 7 gives act_7.
  Image("img_activity_big_bg").SetPicture(kDayActivityPictures(Format("act_%d", row->res)));
}

// The four places of the realm of illusions, each named in a box over its picture.
void ActivityPicturePage::CreateShuijingLayouts() {
  // Uses fixed names and texts instead of a table row, so it can run before LoadCallBack checks
  // for one.
  Image("img_activity_big_bg").SetPicture(kDayActivityPictures("act_huanjing"));
  Rich("rich_act_name_title").Set(White(Lang("DayActivity", "HuanJing")));
  for (int box = 1; box <= kPlaceBoxes; ++box) {
    Show(Format("layout_sj_box_%d", box), true);
    Rich(Format("rich_sj_box_%d", box))
        .Set(HtmlTool::GetHtml(LangAt("Activity", "SjLayStr", box), COLOR3B::YELLOW, kBoxTextSize));
  }
}

// The ghost page's button calls for team members instead of entering, in line with its
// Way::kInvite rule.
void ActivityPicturePage::ShowIndexCallBack() {
  const bool invites = Index() == ActivityViewIndex::GuiTask;
  Button("btn_enter_activity")
      .SetCaption(Lang("Activity", invites ? "WorldInvite" : "GoToActivity"));
}

void ActivityPicturePage::OnFlush(const FlushRequests&) {
  const DailyActShowRow* row = Row();
  const DailyActivityData* table = DailyActivityData::TryInstance();
  if (row && table) {
    // Without a level row every drop field is missing, so every cell is emptied.
    const DailyActLevelRow* level = table->GetLevelCfgByType(row->act_type);
    // A named object, not a temporary: `drops_of` refers to it until the cells are filled.
    const DailyActLevelRow none;
    const DailyActLevelRow& drops_of = level ? *level : none;
    const std::string drops[] = {drops_of.drop_item_1, drops_of.drop_item_2, drops_of.drop_item_3,
                                 drops_of.drop_item_4};
    for (size_t i = 0; i < drop_cells_.size(); ++i) {
      // A cell without a valid drop is cleared, or it would go on showing an item from an earlier
      // flush.
      const std::optional<int> item_id = ParseDrop(drops[i]);
      item_id ? drop_cells_[i]->SetData({.item_id = *item_id, .num = 1})
              : drop_cells_[i]->ClearData();
    }
  }
  // On the ghost page the description set at load is replaced by the day's counts, which can
  // change while the page lives; the other pages keep theirs.
  if (Index() != ActivityViewIndex::GuiTask || !row) return;
  const SCZhuaGuiRoleInfo& ghosts = activities::Daily()->GetCurDayZhuaGuiInfo();
  Rich("rich_act_desc")
      .Set(White(Lang("Activity", "DayZhuaGuiInfo", ghosts.zhuagui_day_gethuoli,
                      ghosts.zhuagui_day_catch_count)));
}

void ActivityPicturePage::OnOpenTips() {
  const DailyActShowRow* row = Row();
  // The kind picks both texts: 5 reads DailyActAfterTips5 and DailyActTips5. Kind 1 stands in when
  // there is no row.
  const int act_type = row ? row->act_type : 1;
  DescTip::SetContent(Lang("Activity", Format("DailyActAfterTips%d", act_type)),
                      Lang("Activity", Format("DailyActTips%d", act_type)));
}

// Does nothing while a story is playing. The level is tested before the opening, so a player who
// fails both sees just the message about the level, and nothing is sent.
void ActivityPicturePage::GoToJoinTheActivity() {
  const DailyActShowRow* row = Row();
  const Story* story = Story::TryInstance();
  if (!row || (story && story->GetIsStoring())) return;
  const EntryRule* rule = RuleOf(row->act_type);
  if (!rule) return;
  if (rule->level_test && !PassesLevelTest(*rule->level_test)) return;
  if (rule->open_test && !PassesOpenTest(*rule->open_test)) return;

  ActivityData& activities = ActivityData::Instance();
  ActivitySeams& seams = ActivitySeams::Instance();
  switch (rule->way) {
    case Way::kNone:
      break;
    // The escort and the cross-server activities each register their own way in; until the
    // escort has a feature of its own, its page only closes the window.
    case Way::kEscort:
    case Way::kOwnWindow:
      // Looked up by activity; when no entry window is registered nothing opens, and the rule's
      // `closes` still applies.
      if (const auto* open = seams.entry_windows.Find(rule->activity)) (*open)();
      break;
    case Way::kRoom:
      activities.OnEnterRoom(rule->activity);
      break;
    case Way::kEnter:
      activities::SendActivityEnterReq(rule->activity);
      break;
    case Way::kHuiZhan:
      TravelToHuiZhan();
      break;
    case Way::kInvite:
      WorldInvite();
      break;
    case Way::kCross:
      seams.cross_start(rule->activity, 0);
      break;
  }
  // Comes after the switch, so the request is already out when the window goes. The rules that
  // close are the escort's and the two that enter directly.
  if (rule->closes) Window().Close();
}

void ActivityPicturePage::TravelToHuiZhan() {
  const Table<HuiZhanPointsTable> table;
  const HuiZhanPointsTable::Other& other = table->other;
  const std::pair<int, int> points[kHuiZhanPoints] = {{other.pos1_x, other.pos1_y},
                                                      {other.pos2_x, other.pos2_y},
                                                      {other.pos3_x, other.pos3_y},
                                                      {other.pos4_x, other.pos4_y},
                                                      {other.pos5_x, other.pos5_y}};
  // Drawn anew on each tap, so two taps can lead to different points. The draw counts from 1 and
  // the array from 0: a 5 reads points[4], the last.
  const int k = SharedRandom::Instance().Int(1, kHuiZhanPoints);
  const auto [x, y] = points[k - 1];
  Scene::Instance().GetSceneLogic().FlyToPos({x, y}, other.scene_id, SceneObjType::Common,
                                             /*clear_operations=*/false);
}

// Ghosts are caught by a team: its leader calls for members in the world channel.
void ActivityPicturePage::WorldInvite() { ZhuaGuiInvite::WorldInvite(); }

}  // namespace corvanth
