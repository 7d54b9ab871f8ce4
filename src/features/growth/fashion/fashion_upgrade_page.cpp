/*
 * Shows the list of one kind's entries and, for the chosen entry, its stars, attributes, material,
 * model and two buttons. Choosing a row stores a copy of it in item_, and OnFlushFashionData
 * redraws the details from that copy and the current levels in data_. Drawing the material also
 * sets fashion_id_, which the upgrade button later uses to find the piece. The buttons change no
 * levels here: they send a request or open another view, and the new state appears at a later
 * flush. A bag change refreshes just the rows and the material count.
 */
#include "features/growth/fashion/fashion_upgrade_page.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "features/character/titles/title_data.h"
#include "features/common/attr_list.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "features/growth/advance/advanced_ctrl.h"
#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/fashion/fashion_ctrl.h"
#include "features/growth/fashion/fashion_stars.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Kind = SHIZHUANG_TYPE;

constexpr std::string_view kModule = "Appearance";
constexpr float kEffectScale = 1.5F;
constexpr float kTitleModelScale = 0.8F;
constexpr float kBowJump = 8;
constexpr double kBowJumpSeconds = 1.2;
constexpr int kFirstRow = 1;

// The wing, treasure, weapon and spirit-bow looks are worn through their upgrade line.
struct LineLook {
  int kind = 0;
  int upgrade_type = 0;
  int show_pos_type = 0;  // The line's number in the special-image positions.
};

constexpr LineLook kLineLooks[] = {
    {Kind::WING, ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_WING, 0},
    {Kind::FABAO, ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_FABAO, 1},
    {Kind::SHENBING, ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_SHENBING, 2},
    {Kind::LINGGONG, ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_LINGGONG, 3},
};

// Null means that the kind is worn through FashionCtrl and not through an upgrade line; the use
// button and its tap both branch on this.
const LineLook* LineLookOf(int kind) {
  for (const LineLook& look : kLineLooks) {
    if (look.kind == kind) return &look;
  }
  return nullptr;
}

int64_t BagCount(int item_id) {
  const ItemData* items = ItemData::TryInstance();
  return items && item_id > 0 ? items->GetItemNumInBagById(item_id) : 0;
}

bool OwnsTitle(int title_id) {
  const TitleData* titles = TitleData::TryInstance();
  if (!titles) return false;
  const std::vector<int>& owned = titles->GetTitleIdList();
  return std::ranges::find(owned, title_id) != owned.end();
}

}  // namespace

// ---- Building ----

void FashionUpgradePage::LoadCallBack() { InitJinJieStatics(); }

void FashionUpgradePage::InitJinJieStatics() {
  // The list is created further down, so its presence marks the set-up as done. A second run would
  // build the controls and register the bag callback again.
  if (list_) return;
  Show("layout_max", false);
  stuff_cell_ = Place<BaseCell>("ph_fashion_stuff_cell");
  for (int star = 1; star <= FashionStars::kPageStars; ++star) {
    Image(Format("img_page_star_%d", star)).SetPicture(ResPath::GetCommon("start_100_lock"));
  }
  SetUpGradeCapability(0);
  // Both models share one placeholder and start hidden; UpdataUpGradeView hides both before it
  // shows the one that the kind needs.
  preview_ = Place<ModelAnimate>("ph_eqeffect", ResPath::GetShowRoleAnimPath);
  preview_->SetVisible(false);
  role_model_ = Place<RoleDisplay>("ph_eqeffect");
  role_model_->SetVisible(false);
  attributes_ = Place<AttrList>("layout_sz_attr_txt");
  list_ = Place<ListView<AppearanceItemRender>>("ph_fashion_list");
  list_->SetSelectCallBack(
      [this](const FashionEntry& entry, int) { OnClickProductHandler(entry); });
  OnClick("btn_app_jinjie", [this] { OnClickBtnUpgrade(); });
  OnClick("btn_save_xingxiang", [this] { OnClickBtnSave(); });
  // The callback captures this, so its registration is tied to the page's release.
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) {
    for (AppearanceItemRender* row : list_->GetItems()) row->ItemDataChangeCallback();
    // FlushStuffNum reads item_ without a check, and bag changes can arrive before any row is
    // chosen.
    if (item_) FlushStuffNum();
  });
}

void FashionUpgradePage::SetUpGradeCapability(int64_t power) {
  // A layout without this panel is allowed, and the power is then simply not shown.
  if (!FindNode("layout_zhanli")) return;
  if (!power_) {
    power_ = Place<NumberBar>("ph_zhanli_number", ResPath::GetCommon("num_107_"));
    power_->SetSpace(-2);
  }
  power_->SetNumber(power);
}

// Each show of the tab starts from the first row, or from the row handed over at open.
void FashionUpgradePage::ShowIndexCallBack() {
  ClearJinJieData();
  Flush();
}

void FashionUpgradePage::ClearJinJieData() {
  item_.reset();
  fashion_id_ = 0;
  fashion_level_ = 0;
  // With the selection gone, the next flush has to pick a row again.
  if (list_) list_->CancelSelect();
}

// ---- Drawing ----

void FashionUpgradePage::OnFlush(const FlushRequests& requests) {
  if (requests.All()) OnFlushFashion();
}

void FashionUpgradePage::OnFlushFashion() {
  list_->SetDataList(data_.GetAppearanceListByIndex(appearance_index_));
  AppearanceCtrl* appearance = AppearanceCtrl::TryInstance();
  if (const std::optional<int> row =
          appearance ? appearance->TakeLsitSelectIndex() : std::nullopt) {
    list_->SelectIndex(*row);
    list_->JumpToIndex(*row);
  }
  // Reached with no selection only when no row was handed over and none was kept. An empty list
  // selects nothing, and OnFlushFashionData returns at once if item_ is empty too.
  if (!list_->GetSelectIndex() && list_->GetCount() > 0) {
    list_->SelectIndex(kFirstRow);
    list_->JumpToIndex(kFirstRow);
  }
  // A redraw keeps the chosen row, whose record may have moved to another level.
  if (const FashionEntry* selected = list_->GetSelectData()) item_ = *selected;
  OnFlushFashionData();
}

void FashionUpgradePage::OnClickProductHandler(const FashionEntry& entry) {
  item_ = entry;
  OnFlushFashionData();
}

// Gives the current level and the top one. Titles are looked up by title_id, pieces by the item
// that activates them.
FashionUpgradePage::Levels FashionUpgradePage::LevelsOf(const FashionEntry& entry) const {
  if (entry.IsTitle()) {
    return {data_.GetTitleLevel(entry.title.title_id),
            data_.GetTitleMaxLevel(entry.title.title_id)};
  }
  return {data_.GetFashionLevel(entry.piece.active_stuff_id),
          data_.GetFashionMaxLevel(entry.piece.active_stuff_id)};
}

bool FashionUpgradePage::IsActivated(const FashionEntry& entry) const {
  return data_.GetFashionActFlag(entry.part_type, entry.Index());
}

void FashionUpgradePage::OnFlushFashionData() {
  if (!item_) return;
  OnFlushGradeFashion();
  UpdataUpGradeView();
  FlushUseButton();
}

void FashionUpgradePage::OnFlushGradeFashion() {
  const FashionEntry& entry = *item_;
  const Levels levels = LevelsOf(entry);
  fashion_level_ = levels.level;
  const std::vector<std::string> stars = FashionStars::PagePictures(levels.level);
  for (int star = 1; star <= FashionStars::kPageStars; ++star) {
    Image(Format("img_page_star_%d", star))
        .SetPicture(ResPath::GetCommon(stars[static_cast<size_t>(star - 1)]));
  }
  const Attribute current = data_.GetNowFashionAttr(entry.part_type, entry.Index(), levels.level);
  // At the top level no row follows, so this is an empty set.
  const Attribute next = data_.GetNowFashionAttr(entry.part_type, entry.Index(), levels.level + 1);
  attributes_->FlushAttrView(current, next);
  SetUpGradeCapability(CommonDataManager::GetCapability(current));
  FlushStuffNum();

  // Must come after FlushStuffNum, which has just set fashion_id_. If that item belongs to a title
  // the role owns, the button offers to advance even at level 0.
  const std::optional<int> material_title = data_.GetTitleById(fashion_id_);
  const bool advances = levels.level > 0 || (material_title && OwnsTitle(*material_title));
  // At level 4 of 5 the button is on; at 5 it is off and layout_max appears. An entry without
  // level rows has a top of 0 and also counts as finished.
  const bool can_advance = levels.level < levels.top;
  Button("btn_app_jinjie").SetCaption(Lang(kModule, advances ? "JinJie" : "JiHuo"));
  Button("btn_app_jinjie").SetEnabled(can_advance);
  Show("layout_max", !can_advance);
}

void FashionUpgradePage::FlushStuffNum() {
  const FashionEntry& entry = *item_;
  const Levels levels = LevelsOf(entry);
  // Stays 0 at the top level or without a next row, which FlushSuiPianCell takes as no count to
  // show.
  int64_t needed = 0;
  int64_t held = 0;
  std::string name;
  if (entry.IsTitle()) {
    fashion_id_ = entry.title.stuff_id;
    title_id_ = entry.title.title_id;
    name = ItemCatalogue::GetItemName(entry.title.stuff_id);
    // The cost of a step stands in the row of the level it leads to: going from 2 to 3 reads row
    // 3.
    const TitleUpgradeRow* next = data_.GetTitleLevelCfg(title_id_, levels.level + 1);
    if (levels.level < levels.top && next) {
      needed = next->stuff_count;
      held = BagCount(next->stuff_id);
    }
  } else {
    fashion_id_ = entry.piece.active_stuff_id;
    name = ItemCatalogue::GetItemName(fashion_id_);
    const FashionLevelRow* next = data_.GetFashionLevelCfg(fashion_id_, levels.level + 1);
    if (levels.level < levels.top && next) {
      needed = next->stuff_num;
      held = BagCount(next->stuff_id);
    }
  }
  // This is the name of the material item, not the name of the look.
  Text("lbl_appearnce_name").Set(name);
  FlushSuiPianCell(held, needed);
}

void FashionUpgradePage::FlushSuiPianCell(int64_t held, int64_t needed) {
  stuff_cell_->SetData({.item_id = fashion_id_, .num = 1});
  // With nothing needed the count is blanked, so that the last entry's text does not stay. Holding
  // 3 of 5 prints 3/5 in red, and 5 of 5 in white.
  if (needed == 0) {
    stuff_cell_->SetRightBottomText("");
    return;
  }
  stuff_cell_->SetRightBottomText(Format("%d/%d", held, needed),
                                  held >= needed ? COLOR3B::WHITE : COLOR3B::RED);
}

void FashionUpgradePage::UpdataUpGradeView() {
  const FashionEntry& entry = *item_;
  // Both models are reused for every kind, so the last entry's scale, offset and endless jump must
  // be undone before the new one is drawn.
  preview_->SetVisible(false);
  role_model_->SetVisible(false);
  preview_->SetScale(1.0F);
  preview_->SetAnimPosition({});
  preview_->StopAllActions();
  const int view = entry.piece.view_resouce;
  const auto play = [&](ModelAnimate::PathFunc paths, int res_id, double frame_seconds) {
    preview_->SetPathFunc(paths);
    preview_->SetFrameInterval(frame_seconds);
    preview_->SetVisible(true);
    preview_->Show(res_id);
  };
  // Without a placement the preview keeps the scale and position reset above. A scale of 0 or less
  // is ignored, but the offset still applies.
  const auto place = [&](int show_pos_type) {
    const AppearanceData* looks = AppearanceData::TryInstance();
    const std::optional<ModelPlacement> at =
        looks ? looks->GetAdvanceShowPos(show_pos_type, entry.piece.index, view) : std::nullopt;
    if (!at) return;
    if (at->scale > 0) preview_->SetScale(static_cast<float>(at->scale));
    preview_->SetAnimPosition({static_cast<float>(at->x), static_cast<float>(at->y)});
  };
  switch (entry.part_type) {
    case Kind::BODY:
      return play(ResPath::GetShowRoleAnimPath, AdvancedData::GetFashionBodyResId(view),
                  FrameTime::FbAddEff);
    case Kind::SHENBING:
      role_model_->FollowMainRole();
      // Set each time, because a title leaves the shared role model at its smaller scale.
      role_model_->SetScale(1.0F);
      role_model_->SetFashionWuqi(view);
      role_model_->SetVisible(true);
      return;
    case Kind::TitleUpgrade: {
      role_model_->FollowMainRole();
      role_model_->SetScale(kTitleModelScale);
      const int title_ids[] = {entry.title.title_id};
      role_model_->SetTitleList(title_ids);
      role_model_->SetVisible(true);
      return;
    }
    case Kind::WING:
      play(ResPath::GetShowChibangAnimPath, view, FrameTime::FbAddEff);
      // WING, FABAO and LINGGONG must keep their rows in kLineLooks, as the result is dereferenced
      // directly.
      return place(LineLookOf(Kind::WING)->show_pos_type);
    case Kind::FABAO:
      play(ResPath::GetFaBaoAnimPath, view, FrameTime::FbAddEff);
      return place(LineLookOf(Kind::FABAO)->show_pos_type);
    case Kind::LINGGONG:
      play(ResPath::GetShowLingGongnimPath, view, FrameTime::FbAddEff);
      place(LineLookOf(Kind::LINGGONG)->show_pos_type);
      // The jump has no displacement, so each one ends where it began. It repeats until
      // StopAllActions at the next draw.
      preview_->RunAction(actions::RepeatForever(actions::JumpBy(kBowJumpSeconds, {}, kBowJump)));
      return;
    case Kind::FOOT:
    case Kind::GUANGHUAN:
      play(ResPath::GetEffectAnimPath, view > 0 ? view : entry.title.title_id,
           FrameTime::RoleGuanghuan);
      preview_->SetScale(kEffectScale);
      return;
    default:
      return;
  }
}

void FashionUpgradePage::FlushUseButton() {
  const FashionEntry& entry = *item_;
  PushButton& button = Button("btn_save_xingxiang");
  if (entry.IsTitle()) {
    // The tap opens the role's title view instead of wearing the title here, so owning the title
    // is the only condition.
    button.SetEnabled(OwnsTitle(entry.title.title_id));
    button.SetCaption(Lang(kModule, "SelectTitle"));
    return;
  }
  const bool in_use = data_.IsFashionInUse(entry.part_type, entry.piece.index);
  const bool activated = IsActivated(entry);
  const bool worn_by_line = LineLookOf(entry.part_type) != nullptr;
  // A look worn through a line turns the button off once it is in use. Other pieces keep it on
  // while worn, and a tap then sends the same request again.
  button.SetEnabled(worn_by_line ? activated && !in_use : activated);
  // Language entries count from 1. A wing in use takes text 2 of SaveXingXiangBtn.2, and a body
  // not in use takes text 1 of SaveXingXiangBtn.1.
  button.SetCaption(
      LangAt(kModule, Format("SaveXingXiangBtn.%d", worn_by_line ? 2 : 1), in_use ? 2 : 1));
}

// ---- Taps ----

// The server checks the counts and answers with the new state.
void FashionUpgradePage::OnClickBtnUpgrade() {
  if (!item_) return;
  const FashionEntry& entry = *item_;
  if (!entry.IsTitle()) {
    // Uses the id that the last draw stored for the chosen row; if it matches no piece, nothing is
    // sent.
    const FashionPieceRow* piece = data_.GetFashionCfg(fashion_id_);
    if (piece) FashionCtrl::OnUplevel(piece->part_type, piece->index);
    return;
  }
  // An owned title is raised with its seq less one, so seq 1 goes out as 0. A title not yet owned
  // is activated by using one of its items from the bag.
  if (OwnsTitle(entry.title.title_id)) {
    return FashionCtrl::SendNewTitleOpear(kNewTitleUplevel, entry.title.seq - 1);
  }
  BagCtrl::Instance().SendUseItem(ItemData::Instance().GetItemIndex(entry.title.stuff_id), 1);
}

void FashionUpgradePage::OnClickBtnSave() {
  if (!item_) return;
  const FashionEntry& entry = *item_;
  if (entry.IsTitle()) {
    FunOpen::Instance().OpenViewByName(GuideModuleName::RoleView, TabIndex::role_title);
    return;
  }
  // FlushUseButton already disables the button for such a piece; this covers a state that has
  // changed since the last draw.
  if (!IsActivated(entry)) return SysMsgCtrl::ErrorRemind(LangAt("Role", "FashionSaveTips", 1));
  // A line look is sent by its resouce together with the line's upgrade type, while the other
  // kinds are sent by kind and index.
  if (const LineLook* line = LineLookOf(entry.part_type)) {
    AdvancedCtrl::SendUpgradeReq(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_IMAGE, line->upgrade_type,
                                 entry.piece.resouce);
    return;
  }
  FashionCtrl::OnUseShizhuang(entry.part_type, entry.piece.index);
}

}  // namespace corvanth
