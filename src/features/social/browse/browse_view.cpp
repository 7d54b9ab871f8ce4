#include "features/social/browse/browse_view.h"

#include <algorithm>

#include "base/format.h"
#include "features/common/grade_view.h"
#include "features/common/items/base_cell.h"
#include "features/common/line_slots.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "features/common/roles/role_info_widget.h"
#include "features/growth/advance/advanced_api.h"
#include "features/growth/mount_lines/mount_lines_api.h"
#include "features/social/browse/browse_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "protocol/equip.h"
#include "protocol/mount_lines.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/avatar_manager.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Browse";
constexpr std::string_view kTabPicture = "toggle_100";
constexpr int kPages = 6;
// The head picture stands a little larger than its frame in the portrait window.
constexpr float kHeadViewScale = 1.02F;
constexpr float kVipDigitScale = 0.8F;
// Seconds a frame of a line's model until its image row tells.
constexpr double kModelFrameInterval = 0.25;
constexpr std::string_view kMountAttrs = "layout_mount_lingchong_attri";
constexpr std::string_view kUpgradeAttrs = "layout_role_advanced_attri";

// The mount and the spirit pet grow by grades and stars; the other lines by levels.
bool IsMountLine(int line_type) {
  return line_type == BrowseLineType::Mount || line_type == BrowseLineType::LingChong;
}

ModelAnimate::PathFunc AnimPathOf(int line_type) {
  switch (line_type) {
    case BrowseLineType::LingChong:
      return ResPath::GetShowLingChongAnimPath;
    case BrowseLineType::Wing:
      return ResPath::GetShowChibangAnimPath;
    case BrowseLineType::FaBao:
      return ResPath::GetFaBaoAnimPath;
    case BrowseLineType::ShenWu:
      return ResPath::GetShowWuqiAnimPath;
    default:
      return ResPath::GetMountAnimPath;
  }
}

// One attribute row: its icon on the profile's own page, its name, its value (a rate as a
// percentage) and, beside an arrow, the next level's gain.
void DrawAttr(RenderNode& row, const BrowseAttrRow& attr) {
  if (row.FindNode("img_attr_icon")) {
    row.Image("img_attr_icon").SetPicture(ResPath::GetRole(Format("icon_%s", attr.attr_name)));
  }
  row.Text("lbl_attr")
      .Set(CommonDataManager::GetAttrName(attr.attr_name) + ": " +
           CommonDataManager::GetAttrValueText(attr.attr_name, attr.attr_value));
  if (row.FindNode("img_next_arrow")) row.Show("img_next_arrow", attr.next_value > 0);
  if (row.FindNode("lbl_next")) {
    row.Text("lbl_next")
        .Set(attr.next_value > 0
                 ? "+" + CommonDataManager::GetAttrValueText(attr.attr_name, attr.next_value)
                 : "");
  }
}

int64_t ValueOf(const Attribute& attribute, std::string_view key) {
  const AttributeField* field = CommonDataManager::FindAttribute(key);
  return field ? attribute.*(field->member) : 0;
}

std::vector<BrowseAttrRow> LinesOf(const Attribute& total, const Attribute& next) {
  std::vector<BrowseAttrRow> rows;
  for (const std::string_view key : CommonDataManager::GetAttrKeyList()) {
    const int64_t value = ValueOf(total, key);
    const int64_t gain = ValueOf(next, key);
    if (value != 0 || gain != 0) rows.push_back({std::string(key), value, gain});
  }
  return rows;
}

std::vector<TabSpec> Tabs(BrowseData& data) {
  const std::vector<std::string> names = LangList(kModule, "NameList");
  std::vector<TabSpec> tabs;
  for (int page = 1; page <= kPages; ++page) {
    const size_t at = static_cast<size_t>(page - 1);
    const bool attrs = page == BrowseViewIndex::Attr;
    tabs.push_back(
        {.index = page,
         .label = at < names.size() ? names[at] : "",
         .page = attrs ? PageOf<BrowseAttrPage>(std::ref(data))
                       : PageOf<BrowseAdvancedPage>(std::ref(data)),
         .config_tab = {{"browse_ui_cfg", attrs ? "layout_browse_attr" : "layout_browse_line"}}});
  }
  return tabs;
}

}  // namespace

BrowseView::BrowseView(BrowseData& data)
    : TabbedView({.name = "BrowseView",
                  .title = Lang(kModule, "Title"),
                  .texture_path_list = {"res/xui/browse.png", "res/xui/equipbg.png",
                                        "res/xui/master.png", "res/xui/advanced.png",
                                        "res/xui/role.png", "res/xui/mount_lingchong.png",
                                        "res/xui/skills_upgrade.png", "res/xui/vip.png"},
                  .def_index = 1,
                  .is_modal = true},
                 Tabs(data)),
      data_(data) {}

void BrowseView::OpenOn(std::optional<int> page) {
  // The mount page opens for a role without a mount only when asked for by name.
  SetTabLock(BrowseViewIndex::Mount,
             data_.HasMount() ? std::nullopt : std::optional(Lang(kModule, "MountNotActive")));
  Open(page);
}

void BrowseView::FlushAllPages() { Flush({1, 2, 3, 4, 5, 6}); }

void BrowseView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetBrowse("word_title"));
  if (Tabbar* tabbar = GetTabbar()) tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
}

void BrowseView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void BrowseView::ShowIndexCallBack(int index) { Flush({index}); }

// The quick-buy switch spends gold without asking, so it goes off again as windows that lead to
// growth come and go; this one too, whichever pages were shown.
void BrowseView::ReleaseCallBack() { QuickBuy::SetAutoBuyFlag(false); }

// ---- The head picture
// ----------------------------------------------------------------------------

BrowseHeadView::BrowseHeadView(BrowseData& data)
    : XuiBaseView({.name = "BrowseHeadView",
                   .title = Lang(kModule, "HeadTitle"),
                   .config_tab = {{"browse_ui_cfg", "layout_browse_head"}},
                   .is_modal = true}),
      data_(data) {}

void BrowseHeadView::OnFlush(const FlushRequests&, int) {
  Sprite& head = Image("img_head");
  head.SetScale(kHeadViewScale);
  AvatarManager::Instance().UpdateAvatarImg(head, data_.GetRoleId(), data_.GetRoleProf(), true);
}

void BrowseHeadView::ReleaseCallBack() {
  if (FindNode("img_head")) AvatarManager::Instance().CancelUpdateAvatar(Image("img_head"));
}

// ---- The attribute page -------------------------------------------------------------------------

void BrowseAttrPage::LoadCallBack() {
  power_ = Place<NumberBar>("ph_capability", ResPath::GetCommon("num_107_"));
  vip_ = Place<NumberBar>("ph_vipdata_name", ResPath::GetVipResPath("num_101_"),
                          NumberBarGravity::Center);
  vip_->SetScale(kVipDigitScale);
  vip_->SetNumber(0);
  display_ = Place<RoleDisplay>("ph_role_display");
  attrs_ = Place<ListView<BrowseAttrRow>>("ph_role_info_attri", DrawAttr);
  for (const std::string_view frame : {"btn_switchhead", "head_icon_frame"}) {
    OnClick(frame, [] { BrowseCtrl::Instance().HeadOpen(); });
  }
  // A cell by equipment index; an index the layout leaves out keeps an empty place.
  for (int index = 0; index < COMMON_CONSTS::MAX_EQUIPMENT_GRID_NUM; ++index) {
    const std::string name = Format("ph_equip_cell_%d", index);
    if (!FindNode(name)) {
      cells_.emplace_back();
      continue;
    }
    BaseCell& cell = Place<BaseCell>(name, ItemTipOrigin::FROME_BROWSE_ROLE);
    cell.SetCellBg(ResPath::GetCommon("cell_100"));
    cell.SetBgTa(RoleInfoView::GetEquipBg(index));
    cells_.emplace_back(cell);
  }
  imp_ = Place<BaseCell>("ph_equip_cell_xiaogui", ItemTipOrigin::FROME_BROWSE_ROLE);
  imp_->SetCellBg(ResPath::GetCommon("cell_109"));
  Text("lbl_xiaogui").Set(Lang("Role", "ShouHu"));
  Text("lbl_xiaogui").SetColor(COLOR3B::LIGHT_BROWN);
}

void BrowseAttrPage::ReleaseCallBack() {
  if (FindNode("img_head")) AvatarManager::Instance().CancelUpdateAvatar(Image("img_head"));
  cells_.clear();
}

void BrowseAttrPage::OnFlush(const FlushRequests&) {
  const SCGetRoleBaseInfoAck& record = data_.GetRoleInfo();
  const RoleVo& vo = record.role_info;
  power_->SetNumber(vo.capability);
  vip_->SetNumber(vo.vip_level);
  Text("lbl_role_name").Set(vo.role_name);
  Text("lbl_level").Set(RoleData::GetLevelString(vo.level));
  Text("lbl_guild").Set(vo.guild_id == 0 ? Lang("Role", "NoGuild") : vo.guild_name);
  Text("lbl_guild").SetColor(COLOR3B::BLUE);
  Text("lbl_lover")
      .Set(record.lover_info.lover_uid == 0 ? Lang("Common", "No") : record.lover_info.lover_name);
  Text("lbl_master")
      .Set(record.shitu_data.shifu_id == 0 ? Lang("Common", "No") : record.shitu_data.shifu_name);
  const Attribute attributes = CommonDataManager::GetAttributteByClass(vo);
  std::vector<BrowseAttrRow> rows;
  for (const std::string_view name : BrowseData::AttrNamesFor(vo.prof)) {
    int64_t value = ValueOf(attributes, name);
    if (name == "evil") value = vo.evil;
    if (name == "all_charm") value = vo.all_charm;
    rows.push_back({std::string(name), value});
  }
  const std::vector<std::pair<std::string_view, int64_t>> elements = {
      {"lei", vo.lei},           {"feng", vo.feng},
      {"huo", vo.huo},           {"yu", vo.yu},
      {"lei_kang", vo.lei_kang}, {"feng_kang", vo.feng_kang},
      {"huo_kang", vo.huo_kang}, {"yu_kang", vo.yu_kang}};
  const bool elemental =
      std::ranges::any_of(elements, [](const auto& element) { return element.second > 0; });
  if (elemental) {
    for (const auto& [name, value] : elements) rows.push_back({std::string(name), value});
  }
  attrs_->SetDataList(std::move(rows));
  // Each role's attributes read from their first row, whatever was scrolled for the one before.
  attrs_->JumpToIndex(1);
  const std::map<int, ItemDataWrapper> gear = data_.GetEquipInfoList();
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (!cell) continue;
    const auto found = gear.find(static_cast<int>(k));
    if (found == gear.end()) {
      cell->ClearData();
    } else {
      cell->SetData(found->second);
    }
  }
  if (record.xiaogui_data.item_id > 0) {
    imp_->SetData(data_.GetXiaoGuiInfoList());
  } else {
    imp_->ClearData();
  }
  display_->SetRoleVo(vo);
  Sprite& head = Image("img_head");
  AvatarManager::Instance().UpdateAvatarImg(head, vo.role_id, vo.prof, true);
}

// ---- The advancement pages ----------------------------------------------------------------------

BrowseAdvancedPage::BrowseAdvancedPage(std::reference_wrapper<BrowseData> data) : data_(data) {}

BrowseAdvancedPage::~BrowseAdvancedPage() = default;

void BrowseAdvancedPage::LoadCallBack() {
  power_ = Place<NumberBar>("ph_capability", ResPath::GetCommon("num_107_"));
  power_->SetSpace(-2);
  power_->SetNumber(0);  // Until a line is drawn.
  mount_attrs_ = Place<ListView<BrowseAttrRow>>("ph_mount_attri", DrawAttr);
  upgrade_attrs_ = Place<ListView<BrowseAttrRow>>("ph_advanced_attri", DrawAttr);
  model_ = Place<ModelAnimate>("ph_eqeffect", ResPath::GetMountAnimPath);
  model_->SetFrameInterval(kModelFrameInterval);
  mount_slots_ = mount_lines::PlaceReadOnlySlots(*this, "ph_skill_item_", "ph_shuxingdan_pos_");
  upgrade_slots_ = advanced::PlaceReadOnlySlots(*this, "ph_skill_item_", "ph_shuxingdan_pos_");
}

void BrowseAdvancedPage::ReleaseCallBack() {
  mount_slots_.reset();
  upgrade_slots_.reset();
}

void BrowseAdvancedPage::OnFlush(const FlushRequests&) {
  const std::optional<int> type = LineOfPage(Index());
  const std::optional<BrowseLine> line = type ? data_.GetAdvancedData(*type) : std::nullopt;
  // The plain rule would draw nothing without a line record, and the page would go on showing
  // the line of the player browsed before as this player's: it says the player has none instead.
  Show("layout_line", line.has_value());
  Show("lbl_no_line", !line);
  if (!line) {
    Text("lbl_no_line").Set(Lang(kModule, "NoLine"));
    model_->Show(0);
    return;
  }
  // The plain rule would leave the name as it was without an image row, which could be the name
  // of the line of the player browsed before: the name is always this line's.
  const std::string line_name = LangAt(kModule, "LineName", *type);
  Text("lbl_mount_name").Set(line->grade_name.empty() ? line_name : line->grade_name);
  // A mount line's grade stands in digit pictures; the other lines have no grade.
  Show("layout_line_grade", line->grade_num.has_value());
  power_->SetNumber(line->capability);
  const bool mount_line = IsMountLine(*type);
  Show(kMountAttrs, mount_line);
  Show(kUpgradeAttrs, !mount_line);
  (mount_line ? mount_attrs_ : upgrade_attrs_)->SetDataList(LinesOf(line->total, line->next));
  // Without an image row the model and its grade stay as they were.
  if (line->look) FlushModel(*type, *line->look);
  if (line->look && line->grade_num) {
    FlushUiGradeView(Image("img_jie1"), Image("img_jie2"), *line->grade_num);
  }
  FlushSlots(*type, *line);
}

void BrowseAdvancedPage::FlushModel(int line_type, const BrowseLook& look) {
  if (!look.name.empty()) Text("lbl_mount_name").Set(look.name);
  model_->SetPathFunc(AnimPathOf(line_type));
  model_->SetFrameInterval(look.frame_interval);
  // An image row whose scale part is missing reads scale 0. The plain rule would draw the model
  // at that scale, which hides it; such a row shows the model at its own size instead.
  model_->SetScale(look.place.scale > 0 ? static_cast<float>(look.place.scale) : 1.0F);
  model_->SetAnimPosition({static_cast<float>(look.place.x), static_cast<float>(look.place.y)});
  model_->Show(look.appe_image_id);
}

void BrowseAdvancedPage::FlushSlots(int line_type, const BrowseLine& line) {
  const bool mount_line = IsMountLine(line_type);
  GrowthLineState state{.type = line_type, .level = line.level};
  if (line_type == BrowseLineType::Mount) state.type = MOUTN_LINGCHONG_APPE_TYPE::MOUNT;
  if (line_type == BrowseLineType::LingChong) state.type = MOUTN_LINGCHONG_APPE_TYPE::LINGCHONG;
  for (const BrowsePills& pills : line.pills) state.pills_used[pills.slot_idx] = pills.count;
  GrowthLineSlots& shown = mount_line ? *mount_slots_ : *upgrade_slots_;
  GrowthLineSlots& hidden = mount_line ? *upgrade_slots_ : *mount_slots_;
  hidden.SetVisible(false);
  shown.SetVisible(true);
  shown.Show(state);
}

}  // namespace corvanth
