/*
 * Shows the open group as pages of icons and turns taps and guide steps into openings. OnFlush
 * fetches the group from ActHallData, ShownCells filters it for the player, and the result goes to
 * both shown_ and the grid, so an index means the same cell in both. A tap marks the icon as
 * opened, opens its activity or window and closes the pop-up through ActHallCtrl. Reminder totals
 * are collected in group_totals_ and lead to another flush.
 */
#include "features/events/icon_hall/act_hall_view.h"

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "features/guidance/guide/function_guide.h"
#include "features/hud/hud_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/society/team_finder_seams.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kCellsPerPage = 12;
constexpr float kBottomTextSize = 20;
constexpr float kBottomTextGap = 4;
constexpr float kTextOutline = 2;
// The HUD's icon of the team dungeons.
constexpr std::string_view kTeamFbIcon = "btn_teamfb";
// The HUD's icon of destiny, the one icon that glows in the pop-up.
constexpr std::string_view kDestinyIcon = "btn_destiny";
constexpr std::string_view kGuideModules[] = {GuideModuleName::FuncReel, GuideModuleName::FubenReel,
                                              GuideModuleName::RebateReel};

bool IsActivity(const HallCell& cell) { return cell.fun_type == ActHallData::kActivityGroup; }

// Gives an empty string for an activity, which has a number and no module name.
std::string ModuleOf(const HallIconType& type) {
  const std::string* name = std::get_if<std::string>(&type);
  return name ? *name : std::string();
}

}  // namespace

void ActHallItemRender::CreateChild() {
  AddClickEventListener([this] { OnClickActIcon(GetData().fun_type); });
}

void ActHallItemRender::OnFlush() {
  // The last page is padded with cells that have no data, and these hide themselves.
  SetVisible(HasData());
  if (!HasData()) return;
  const HallCell& cell = GetData();
  Image("img_icon").SetPicture(cell.path_name(cell.icon_name));
  // The caption picture is named after the icon with a prefix: "btn_destiny" has "m_btn_destiny".
  Image("img_caption").SetPicture(cell.path_name("m_" + cell.icon_name));
  const bool unopened = ActHallData::Instance().GetRemindPromptRecord(cell.icon_type);
  // The icon's own count comes first; without one, an icon not opened yet counts as 1.
  // SetRemindNum shows the mark for a count above zero and does not print the number.
  SetRemindNum(cell.remind_num >= 1 ? cell.remind_num : unopened ? 1 : 0);
  // The team dungeons' icon says so while the team waits to go in.
  const bool waits = cell.icon_name == kTeamFbIcon && TeamFinderSeams::Instance().team_fb_waiting();
  Show("img_wait", waits);
}

void ActHallItemRender::SetRemindNum(int count) { Show("img_remind", count > 0); }

void ActHallItemRender::SetEffectVisible(std::string_view icon_name, bool on) {
  if (icon_name == kDestinyIcon) SetIconEffectState(on);
}

void ActHallItemRender::SetIconEffectState(bool on, int effect_id) {
  // The effect is created the first time it is turned on. Later calls just show or hide it, so
  // their effect_id has no influence.
  if (on && !glow_) {
    glow_ = RenderUnit::CreateEffect(effect_id, *this);
    glow_->SetName("img_glow");
  }
  if (glow_) glow_->SetVisible(on);
}

void ActHallItemRender::SetBottomContent(std::string_view text) {
  if (!bottom_text_) {
    bottom_text_ = Add<Label>();
    bottom_text_->SetName("lbl_bottom");
    bottom_text_->SetStyle(
        {.size = kBottomTextSize, .color = COLOR3B::WHITE, .outline = kTextOutline});
    bottom_text_->SetAnchor({0.5F, 1});
    // With the anchor at the text's top middle, the negative offset hangs it 4 units below the
    // cell's lower edge.
    bottom_text_->SetPosition({ContentSize().width / 2, -kBottomTextGap});
  }
  bottom_text_->Set(text);
}

void ActHallItemRender::SetBottomWaitImg(std::string_view path, float y) {
  Image("img_wait").SetPicture(std::string(path));
  SetBottonWaitImgPos(ContentSize().width / 2, y);
}

void ActHallItemRender::SetBottonWaitImgVisible(bool on) { Show("img_wait", on); }

void ActHallItemRender::SetBottonWaitImgPos(float x, float y) {
  GetNode("img_wait").SetPosition({x, y});
}

void ActHallItemRender::OnClickActIcon(std::string_view fun_type) {
  if (fun_type.empty() || !HasData()) return;
  // A copy, because the calls below may refresh the grid and change this cell's data while it is
  // still in use.
  const HallCell cell = GetData();
  ActHallData::Instance().SetRemindPromptRecord(cell.icon_type);
  // The icon now counts as opened, so the mark for an unopened one goes and just a real count
  // keeps it lit.
  SetRemindNum(cell.remind_num >= 1 ? cell.remind_num : 0);
  if (IsActivity(cell)) {
    // std::get throws if the variant holds a string; ActHallData fills the activity group with
    // numeric types, which keeps this valid.
    activities::OpenPopView(std::get<int>(cell.icon_type));
  } else {
    FunOpen::Instance().OpenViewByName(ModuleOf(cell.icon_type));
  }
  // The pop-up closes on any tap, its icons' included: what they open stands alone, and an
  // activity they enter is not left under it.
  if (ActHallCtrl* hall = ActHallCtrl::TryInstance()) hall->Close();
}

ActHallView::ActHallView()
    : XuiBaseView({.config_tab = {{"act_hall_ui_cfg", "layout_act_hall"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void ActHallView::LoadCallBack(int, int) {
  grid_ = Place<BaseGrid<ActHallItemRender>>("ph_grid");
  grid_->CreateRadioBtn();
  for (const std::string_view module : kGuideModules) {
    // The lookup uses this view and its grid, so the registration lasts until release and no
    // longer.
    UntilRelease() += GuideTargets::RegisteGetGuideUi(
        module, [this](std::string_view ui_name, const GuideTargets::Params& params) {
          return FindGuideCell(ui_name, params);
        });
  }
}

std::optional<GuideTarget> ActHallView::FindGuideCell(std::string_view ui_name,
                                                      const GuideTargets::Params& params) const {
  if (!IsOpen() || !grid_) return std::nullopt;
  // A cell answers to the step's first parameter or to its UI name, whichever it holds.
  const auto answers_to = [](const HallIconType& type, std::string_view wanted) {
    // A window matches by module name and an activity by its type written out in decimal, so type
    // 12 answers to "12".
    return ModuleOf(type) == wanted ||
           (std::holds_alternative<int>(type) && std::to_string(std::get<int>(type)) == wanted);
  };
  for (size_t i = 0; i < shown_.size(); ++i) {
    const HallIconType& type = shown_[i].icon_type;
    const bool matches =
        (!params.empty() && answers_to(type, params.front())) || answers_to(type, ui_name);
    if (!matches) continue;
    ActHallItemRender* cell = grid_->GetItemAt(static_cast<int>(i));
    if (!cell) return std::nullopt;
    // The guide's action takes the same path as a tap, including the opened record and the closing
    // of the pop-up.
    return GuideTarget{.node = *cell,
                       .action = [cell] { cell->OnClickActIcon(cell->GetData().fun_type); }};
  }
  return std::nullopt;
}

void ActHallView::OpenCallBack() {
  AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::MAP);
  UntilClose() += Remind::Instance().NotifyRemindGroupChange(
      [this](const std::string& group_id, int total) { RemindGroupChange(group_id, total); });
}

void ActHallView::RemindGroupChange(const std::string& group_id, int total) {
  // Totals are kept by group, since a notice brings one group while a flush needs those of all the
  // icons shown.
  group_totals_[group_id] = total;
  Flush();
}

std::vector<HallCell> ActHallView::ShownCells(const HallGroup& group) const {
  const int level = RoleData::Instance().GetRoleLevel().level;
  const bool is_activity = group.fun_type == ActHallData::kActivityGroup;
  std::vector<HallCell> cells;
  for (const HallIcon& icon : group.icon_list) {
    if (icon.is_activity) {
      // An activity without a level is left out. At level 40 one that opens at 40 is shown and one
      // that opens at 41 is not.
      if (!icon.open_level || *icon.open_level > level) continue;
    } else if (!is_activity) {
      const std::string module = ModuleOf(icon.icon_type);
      // A window has to be unlocked for the player as well as have a route.
      if (!FunOpen::Instance().GetFunIsOpened(FunOpen::GetFunNameByViewName(module))) continue;
      // A module that this client has no window for would be a dead cell.
      if (!FunOpen::Instance().HasRoute(module)) continue;
    }
    int remind = icon.remind_num;
    if (!is_activity) {
      const auto total = group_totals_.find(icon.remind_group_id);
      // A window counts 0 when it names no reminder group or its group has not reported a total
      // yet.
      remind = icon.remind_group_id.empty() || total == group_totals_.end() ? 0 : total->second;
    }
    cells.push_back({icon.icon_name, group.path_name, icon.icon_type, group.fun_type, remind});
  }
  return cells;
}

void ActHallView::OnFlush(const FlushRequests&, int) {
  const std::optional<HallGroup> group = ActHallData::Instance().GetOpenHallType();
  // Without a group the grid keeps what it showed.
  if (!group) return Show("lbl_empty", shown_.empty());
  shown_ = ShownCells(*group);
  Text("lbl_title").Set(Lang("ActHall", group->fun_type));
  const int count = static_cast<int>(shown_.size());
  // Rounds up to whole pages and keeps at least one: 13 icons give (13 + 11) / 12 = 2 pages and 24
  // cells, and no icons still give 12 empty cells.
  const int pages = std::max(1, (count + kCellsPerPage - 1) / kCellsPerPage);
  grid_->CreateCells(pages * kCellsPerPage);
  grid_->SetDataList(shown_);
  Show("lbl_empty", shown_.empty());
}

void ActHallView::CloseCallBack(CloseReason reason) {
  // Closing by the player's own hand also ends the guides of the modules on show; for other
  // reasons they go on.
  if (reason == CloseReason::kPlayer) {
    for (const HallCell& cell : shown_) {
      FunctionGuide::Instance().StopGuideByModuleName(ModuleOf(cell.icon_type));
    }
  }
  // The flag is cleared before the handler runs, so one request folds the row once even if the
  // handler leads back here.
  if (std::exchange(need_close_, false)) hud::ClickOnOffRandActBtnHandler();
}

}  // namespace corvanth
