/*
 * Shows the listed titles in a paged grid and lets the player try a choice on a model of the role
 * before sending it. FlushRoleTitleView sets the choice back to what data_ says is worn, and a
 * click on a cell edits it; both then ask for a flush, and OnFlush redraws from ticked_, preview_,
 * described_ and expiry_title_. Nothing here writes to data_: saving sends a request, and the page
 * follows when TitleCtrl emits changed. A timer rewrites the time left while the tab is shown.
 */
#include "features/character/titles/title_page.h"

#include "base/timers.h"
#include "features/character/titles/title_ctrl.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr float kDescribedBadgeScale = 1.3F;
constexpr float kModelScale = 0.8F;
constexpr float kRadioRowHeight = 28;
constexpr float kRadioPitch = 30;

// The summed bonus in its order: the key of its labels, the field, and where its name is found.
struct Bonus {
  std::string_view key;
  int64_t Attribute::*value;
  std::string_view names;
  std::string_view name_key;
};

// This table drives both the sum and the labels in OnClickAddition, so a bonus added here also
// needs its two labels in the layout, such as label_addition_namemaxhp and
// label_addition_nummaxhp.
constexpr Bonus kBonuses[] = {
    {"maxhp", &Attribute::max_hp, "AttrName", "max_hp"},
    {"gongji", &Attribute::gong_ji, "AttrName", "gong_ji"},
    {"fangyu", &Attribute::fang_yu, "ShortAttrName", "fang_yu"},
    {"fa_fangyu", &Attribute::fa_fang_yu, "ShortAttrName", "fa_fang_yu"},
    {"pojia", &Attribute::po_jia, "AttrName", "po_jia"},
};

}  // namespace

void TitlePage::LoadCallBack() {
  pages_ = Place<GridScroll<TitleRow>>(
      "page_title_list", [this](RenderNode& cell, const TitleRow& row) { DrawCell(cell, row); });
  // Needs pages_, to which the radios are added as a child.
  CreateTitleRadios();
  role_model_ = Place<RoleDisplay>("ph_title_display");
  role_model_->FollowMainRole();
  role_model_->SetScale(kModelScale);
  panel_ui_title_ = Place<TitleBadge>("ph_title_discr");
  // The described title stands larger than the cells' badges; its place leaves room for that.
  panel_ui_title_->SetScale(kDescribedBadgeScale);
  attrs_ = Place<AttrList>("ph_title_attr");

  OnClick("btn_show_title", [this] { OnClickSaveTitle(); });
  OnClick("layout_title_add", [this] { OnClickAddition(); });
  OnClick("btn_addition_close", [this] { Show("layout_addition_tips", false); });
  UntilRelease() += TitleCtrl::Instance().changed.Connect([this] { FlushRoleTitleView(); });
}

void TitlePage::CreateTitleRadios() {
  RadioButton& radios = pages_->Add<RadioButton>();
  radios.SetFrame({0, -kRadioRowHeight, pages_->ContentSize().width, kRadioRowHeight});
  // These two callbacks tie grid and radios together in both directions: choosing a radio turns
  // the page, and turning the page marks its radio.
  radios.SetSelectCallback([this](int page) { pages_->ChangeToPage(page); });
  pages_->SetPageChangeCallBack([this](int page) { radios_->ShowSelected(page); });
  radios_ = radios;
}

void TitlePage::RefreshTitleRadios() {
  const int count = pages_->GetPageCount();
  // The radios are rebuilt only when the number of pages has changed; the current page is marked
  // either way.
  if (radios_->Count() != count) {
    radios_->RemoveAllChildren();
    std::vector<ToggleButton*> toggles;
    for (int page = 1; page <= count; ++page) {
      ToggleButton& radio = radios_->Add<ToggleButton>("", Theme::Style("page_radio"));
      radio.SetName(Format("page_dot_%d", page));
      // Centres the row: three pages stand at -30, 0 and 30 from the middle, two at -15 and 15.
      // Dividing by 2.0F keeps the half that an integer division would lose.
      radio.SetPosition(radios_->ContentSize().Center() +
                        Vec2{(page - (count + 1) / 2.0F) * kRadioPitch, 0});
      toggles.push_back(&radio);
    }
    radios_->SetToggleList(toggles);
  }
  radios_->ShowSelected(pages_->GetCurPageIndex());
}

void TitlePage::ShowIndexCallBack() {
  Show("layout_addition_tips", false);
  // Draws at once from the data at hand. The answer to the request below comes in through changed
  // and draws again.
  FlushRoleTitleView();
  TitleCtrl::SendGetTitleListReq();
  UntilHidden() += GlobalTimerQuest::AddRunQuest([this] { FlushTitleExpiredtime(); }, 1);
}

// Unsaved ticks are lost here, also when changed fires while the player is still choosing.
void TitlePage::FlushRoleTitleView() {
  const std::vector<TitleRow> listed = data_.GetShowTitleCfgList();
  preview_ = data_.GetUsedTitleId();
  if (std::ssize(preview_) > kMostWornTitles) preview_.resize(kMostWornTitles);
  ticked_ = preview_;
  // A title that the grid does not list could not be unticked, yet would use up one of the places,
  // so it stays in the preview only.
  std::erase_if(ticked_, [&](int title_id) {
    return title_id == data_.GetEvilTitle() || !FindBy(listed, &TitleRow::title_id, title_id);
  });
  // The last worn title that is listed ends up here; if none is, the earlier value stays.
  for (const int title_id : preview_) {
    if (FindBy(listed, &TitleRow::title_id, title_id)) expiry_title_ = title_id;
  }
  const TitleRow* first = At(TitleData::GetAllTitleConfig(), 0);
  described_ = !preview_.empty() ? preview_.back() : first ? first->title_id : 0;
  Flush();
}

int TitlePage::ShownId(int title_id) const {
  if (!TitleData::IsWelkinTitle(title_id)) return title_id;
  return data_.GetTitleAreaplaceNowID().value_or(title_id);
}

void TitlePage::OnFlush(const FlushRequests&) {
  pages_->SetDataList(data_.GetShowTitleCfgList());
  // Comes after SetDataList, since the number of radios is read from the grid's pages.
  RefreshTitleRadios();
  role_model_->SetTitleList(preview_);
  UpdataDiscripPanel();
  FlushTitleExpiredtime();
}

void TitlePage::DrawCell(RenderNode& cell, const TitleRow& row) {
  const int shown_id = ShownId(row.title_id);
  const bool is_red_name = row.title_id == data_.GetEvilTitle();
  Sprite& badge = cell.Image("img_title");
  badge.SetPicture(ResPath::GetTitle(Format("title_%d", shown_id)));
  // The red-name title keeps its colours, and its hook below, whether or not it is in the owned
  // list.
  badge.SetGray(!is_red_name && !data_.IsThisTitleActive(shown_id));
  cell.Show("img_hook", is_red_name || Contains(ticked_, row.title_id));
  // The click gets the listed row's id, not shown_id, because ticked_ is compared with listed ids.
  cell.AddClickEventListener([this, title_id = row.title_id] { OnClickTitleCell(title_id); });
}

void TitlePage::UpdataDiscripPanel() {
  const TitleRow* row = TitleData::GetTitleConfig(described_);
  Show("layout_title_attr", row != nullptr);
  if (!row) return;
  panel_ui_title_->SetTitleId(described_);
  Text("label_title_desc").Set(row->desc);
  attrs_->FlushAttrView(CommonDataManager::GetAttributteByClass(row));
  Image("img_is_active")
      .SetPicture(ResPath::GetCommon(data_.IsThisTitleActive(described_) ? "stamp_8" : "stamp_7"));
}

void TitlePage::FlushTitleExpiredtime() {
  const int64_t expiry = data_.expiry_of(expiry_title_);
  const double left = static_cast<double>(expiry) - TimeCtrl::GetServerTime();
  // An expiry of 0 means no limit, and one already past gives a negative rest; both leave the
  // label blank. An expiry of 1000 at server time 940 shows 60 seconds.
  const bool is_running_out = expiry != 0 && left >= 0;
  Text("lbl_title_expiredtime")
      .Set(is_running_out ? Lang("Role", "TitleExpiredTime",
                                 TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kClock))
                          : "");
}

void TitlePage::OnClickTitleCell(int title_id) {
  expiry_title_ = title_id;
  // Done before the red-name title is turned away, so that a click on it still shows its time
  // left.
  FlushTitleExpiredtime();
  const int red_name_title = data_.GetEvilTitle();
  if (title_id == red_name_title) return;
  if (Contains(ticked_, title_id)) {
    std::erase(ticked_, title_id);
  } else if (std::ssize(ticked_) < kMostWornTitles) {
    ticked_.push_back(title_id);
  } else {
    // The ticks stay as they are, but the clicked title is still described below.
    SysMsgCtrl::ErrorRemind(Lang("Role", "SelectedTooMany"));
  }
  described_ = ShownId(title_id);
  preview_ = ticked_;
  if (red_name_title > 0) preview_.push_back(red_name_title);
  TitleData::SortByShowLevel(preview_);
  // One removal is enough, as ticked_ holds at most kMostWornTitles and the red-name title adds
  // one. The order is ascending, so the title with the highest show level goes.
  if (std::ssize(preview_) > kMostWornTitles) preview_.pop_back();
  Flush();
}

void TitlePage::OnClickSaveTitle() const {
  if (ticked_.empty()) return SysMsgCtrl::ErrorRemind(Lang("Role", "PleaseSelectTitle"));
  std::vector<int> owned = ticked_;
  // Titles not owned can be ticked for the preview. They are left out of the request without a
  // message as long as an owned one remains: {3, 5} with only 3 owned sends {3}.
  std::erase_if(owned, [this](int title_id) { return !data_.IsThisTitleActive(title_id); });
  if (owned.empty()) return SysMsgCtrl::ErrorRemind(Lang("Role", "TitleNotActivate"));
  TitleData::SortByShowLevel(owned);
  TitleCtrl::SendUseTitleReq(std::move(owned));
}

void TitlePage::OnClickAddition() {
  const Attribute total = data_.GetTitleAttribute();
  int64_t sum = 0;
  for (const Bonus& bonus : kBonuses) sum += total.*bonus.value;
  // The sum mixes different attributes and serves only to tell whether there is any bonus to list.
  if (sum == 0) return SysMsgCtrl::ErrorRemind(Lang("Role", "NotHaveTitle"));
  for (const Bonus& bonus : kBonuses) {
    Text(Format("label_addition_name%s", bonus.key))
        .Set(LangAt("Common", bonus.names, bonus.name_key));
    Text(Format("label_addition_num%s", bonus.key)).Set(Format("+ %d", total.*bonus.value));
  }
  Show("layout_addition_tips");
}

}  // namespace corvanth
