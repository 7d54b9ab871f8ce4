/*
 * Draws the ranking window: a column of buttons, the list of the chosen button, a header with its
 * first three and the main role's own row. Choosing a button asks the server for that list through
 * RankCtrl and at once redraws from what RankData already holds. One number, current_, counted
 * from 1, picks the entry in rank_config, and with it the kind, type and titles that each redraw
 * step works from. The page has to be refreshed before the header, because paging is what fills
 * the top three. Row classes turn one ranking line into texts and pictures according to the list's
 * type.
 */
#include "features/social/rank/rank_view.h"

#include "base/format.h"
#include "features/common/roles/role_head_cell.h"
#include "features/social/chat/chat_api.h"
#include "features/social/rank/rank_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"
#include "ui/widgets/radio_button.h"

namespace corvanth {
namespace {

namespace T = PersonRankType;

// The language section in which this window's texts are looked up.
constexpr std::string_view kModule = "Rank";
// The main role's row reads this beyond the places that a page shows.
constexpr int kShownPlaces = 50;
constexpr std::string_view kNoRankColor = "01ab24";
constexpr std::string_view kVipDigits = "num_108_";
// The heads of the first three: the plain head until a player is set, cut to the common plate.
constexpr std::string_view kDefaultHead = "big_1";
constexpr std::string_view kHeadShape = "bg_141";
// The digit pictures are drawn for headings; beside a name they stand at the badge's height.
constexpr float kVipDigitScale = 0.6F;

// A tab names the button that shows its list, in the order of the buttons; the tabs of lists
// without a button (the spirit bows, the cross-server lists) name none.
std::optional<int> ButtonOfTab(int tab) {
  // Button numbers count from 1 and must follow the order of rank_config. No tab leads to button
  // 11, the ZhanqiGrade list, which is reached by its own button.
  constexpr int kButtonsByTab[][2] = {
      {RankViewTab::RW_ZL, 1},  {RankViewTab::RW_DJ, 2},  {RankViewTab::RW_ML, 3},
      {RankViewTab::RW_BP, 4},  {RankViewTab::KF_GJE, 5}, {RankViewTab::XX_ZQ, 6},
      {RankViewTab::XX_FB, 7},  {RankViewTab::XX_YY, 8},  {RankViewTab::XX_SW, 9},
      {RankViewTab::LC_LC, 10}, {RankViewTab::LC_LQ, 12}, {RankViewTab::LC_LY, 13}};
  for (const auto& [named, button] : kButtonsByTab) {
    if (named == tab) return button;
  }
  return std::nullopt;
}

// The same five types have a table in RankData::GradeStarRow. A type added here without a case
// there would show the name "error" and an empty grade. FabaoGrade, WingGrade and ShenWuGrade are
// left out, as their values are shown as plain numbers.
bool IsGradeList(int type) {
  return type == T::MountGrade || type == T::LingChongGrade || type == T::ZhanqiGrade ||
         type == T::LingqiGrade || type == T::LingYiGrade;
}

std::string PerMinute(int64_t value) {
  return CommonDataManager::ConverExp(value) + "/" + LangAt("Common", "TimeList", "min");
}

const RankData& Data() { return RankCtrl::Instance().Data(); }

// Shows a VIP level: the badge where there is one, else the common picture with the digits.
void ShowVip(Sprite& image, NumberBar* digits, int vip_level) {
  // Badge and digits exclude each other: with a badge the digits are hidden, without one the
  // common picture stands beside them. At level 0 both are hidden. A caller without a digit bar
  // may pass null.
  const std::optional<std::string> badge = chat::GetVipRes(vip_level);
  image.SetPicture(badge ? *badge : ResPath::GetCommon(std::string(kVipDigits) + "v"));
  image.SetVisible(vip_level > 0);
  if (!digits) return;
  digits->SetScale(kVipDigitScale);
  digits->SetNumber(vip_level);
  digits->SetVisible(vip_level > 0 && !badge);
}

}  // namespace

// The position is the button number less one, so this order is tied to ButtonOfTab, the numbered
// toggles and the caption list. Titles are language keys for the four column heads; the guild
// entry has none because it shows a heading layout of its own.
const std::array<RankButton, kRankButtons> rank_config = {{
    {RankKind::Person, T::ZhanLi, {"PaiMing", "MingZi", "BangPai", "ZhanLi"}},
    {RankKind::Person, T::Level, {"PaiMing", "MingZi", "BangPai", "DengJi"}},
    {RankKind::Person, T::MeiLi, {"PaiMing", "MingZi", "XingBie", "MeiLi"}},
    {RankKind::Guild, GuildRankType::Capability, {}},
    {RankKind::Person, T::GUAJI_EFFICIENCY, {"PaiMing", "MingZi", "ZhanLi", "GuaJI"}},
    {RankKind::Person, T::MountGrade, {"PaiMing", "MingZi", "ZuoQi", "MountGrade"}},
    {RankKind::Person, T::FabaoGrade, {"PaiMing", "MingZi", "ZhiYe", "FaBaoLevel"}},
    {RankKind::Person, T::WingGrade, {"PaiMing", "MingZi", "ZhiYe", "WingLevel"}},
    {RankKind::Person, T::ShenWuGrade, {"PaiMing", "MingZi", "ZhiYe", "ShenBingLevel"}},
    {RankKind::Person, T::LingChongGrade, {"PaiMing", "MingZi", "LingChong", "LingChongGrade"}},
    {RankKind::Person, T::ZhanqiGrade, {"PaiMing", "MingZi", "ZHANQI", "ZHANQIGrade"}},
    {RankKind::Person, T::LingqiGrade, {"PaiMing", "MingZi", "LINGQI", "LINGQIGrade"}},
    {RankKind::Person, T::LingYiGrade, {"PaiMing", "MingZi", "LingYi", "LingYiGrade"}},
}};

// Turns a star level, which is what a grade list carries as its rank value, into the name, grade
// and star of its table row. A star level without a row gives nothing, and callers then show an
// empty text.
std::optional<RankGrade> RankGradeOf(int type, int64_t star_level) {
  const MountLineStarRow* row = Data().GradeStarRow(type, star_level);
  if (!row) return std::nullopt;
  return RankGrade{.name = type == T::LingChongGrade ? row->image_name : row->mount_name,
                   .grade_num = row->grade_num,
                   .star_num = row->star_num};
}

std::string GetNameByTypeAndLevel(int type, int64_t star_level) {
  return Data().GetNameByTypeAndLevel(type, star_level);
}

// ---- Rows ---------------------------------------------------------------------------------------

void BaseRankItem::FlushMmedal(int place) {
  // Place 2 shows the picture rank_2; a place outside 1 to 3, including 0, hides the medal. Rows
  // are filled again with other lines, so the hiding matters as much as the showing.
  Sprite& medal = Image("img_medal");
  const bool medalled = place >= 1 && place <= RankData::kTopCount;
  medal.SetVisible(medalled);
  if (medalled) medal.SetPicture(ResPath::GetRankResPath(Format("rank_%d", place)));
}

void BaseRankItem::FlushBackground(std::string_view node) {
  // A layout without this background node is left alone. Otherwise the main role's row comes
  // before the selected look, and that before the two alternating stripes.
  if (!FindNode(node)) return;
  std::string_view picture = GetIndex() % 2 == 0 ? "img9_200" : "img9_199";
  if (GetData().is_mine) {
    picture = "img9_198";
  } else if (IsSelect()) {
    picture = "img9_201";
  }
  Image(node).SetPicture(ResPath::GetCommon(picture));
}

// Made once per row and kept by pointer, since OnFlush and OnTap both work through the head and
// OnFlush through the digit bar.
void RankRoleItem::CreateChild() {
  head_ = &Place<RoleHeadCell>("ph_head");
  for (const char* left_out : {"PrivateChat", "SendMail", "Trade"})
    head_->RemoveMenuEntry(left_out);
  vip_ = &Place<NumberBar>("ph_vip_digits", ResPath::GetCommon(kVipDigits));
}

void RankRoleItem::OnFlush() {
  const RankRow& row = GetData();
  const RankLine& line = row.line;
  FlushBackground("img9_rankitem_role_bg");
  const int place = line.place > 0 ? line.place : 1;
  // The main role's row is read from the whole stored list, not from the page, so its place can
  // lie beyond the last one shown: 50 is written as 50, 73 as "50+".
  Text("label_1").Set(row.is_mine && place > kShownPlaces ? std::string("50+")
                                                          : Format("%d", place));
  FlushMmedal(row.is_mine && place > kShownPlaces ? 0 : place);
  ShowVip(Image("img_vip"), vip_, line.vip_level);
  Sprite& realm = Image("img_jingjie");
  realm.SetVisible(line.jingjie != 0);
  if (line.jingjie != 0)
    realm.SetPicture(ResPath::GetTitle(Format("img_jingjielevel%d", line.jingjie)));
  Text("label_camp_username").Set(line.user_name);
  std::string third;
  // The plain value is the default for the last column; the cases below replace it where the
  // number needs a unit, a level text or a table lookup.
  std::string fourth = Format("%d", line.rank_value);
  switch (row.type) {
    case T::ZhanLi:
      third = line.flexible_name;
      break;
    case T::Level:
      third = line.flexible_name;
      fourth = RoleData::GetLevelString(static_cast<int>(line.rank_value));
      break;
    case T::MeiLi:
      third = LangAt("Common", "SexName", line.sex);
      break;
    case T::GUAJI_EFFICIENCY:
      third = Format("%d", line.flexible_ll);
      fourth = PerMinute(line.rank_value);
      break;
    default:
      // In a grade list the value is a star level: the third column gets the name of its row and
      // the fourth the row's grade and star. The remaining lists, such as WingGrade, show the
      // profession and keep the plain value.
      if (IsGradeList(row.type)) {
        third = GetNameByTypeAndLevel(row.type, line.rank_value);
        const std::optional<RankGrade> grade = RankGradeOf(row.type, line.rank_value);
        fourth = grade ? Lang(kModule, "Jie", grade->grade_num, grade->star_num) : "";
      } else {
        third = LangAt("Common", "ProfName", line.prof);
      }
  }
  Text("label_3").Set(third);
  Text("label_4").Set(fourth);
  head_->SetRoleInfo(line.user_id, line.user_name, line.prof);
}

void RankRoleItem::OnTap() {
  // The main role gets no menu on its own row.
  if (!GetData().is_mine) head_->OpenMenu();
}

// Guild lines have five columns and neither head nor VIP level. The value is shortened by
// ConverExp, and a place beyond 50 is written out, unlike on a role row.
void RankGuildItem::OnFlush() {
  const RankLine& line = GetData().line;
  FlushBackground("img9_rankitem_guild_bg");
  const int place = line.place > 0 ? line.place : 1;
  Text("label_1").Set(Format("%d", place));
  FlushMmedal(place);
  Text("label_2").Set(line.guild_name);
  Text("label_3").Set(CommonDataManager::ConverExp(line.rank_value));
  Text("label_4").Set(Format("%d", line.guild_level));
  Text("label_5").Set(Format("%d", line.member_count));
}

// ---- The window ---------------------------------------------------------------------------------

RankView::RankView(RankData& data)
    : XuiBaseView({.name = "RankView",
                   .view_name = std::string(GuideModuleName::Rank),
                   .title = Lang("Rank", "Title"),
                   .config_tab = {{"rank_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/rank.png", "res/xui/title.png"},
                   .is_modal = true}),
      data_(data) {}

RankView::~RankView() = default;

void RankView::SetRankIndex(int tab) {
  const std::optional<int> button = ButtonOfTab(tab);
  if (!button) return;
  // Remembered even before the window is loaded, so that InitScrollBtnList can start on this
  // button. A tab without a button leaves the choice as it was.
  current_ = *button;
  if (IsLoaded()) Radio("radio_rank_lists").SelectIndex(current_);
}

void RankView::LoadCallBack(int, int loaded_times) {
  // The nodes below are placed once; a repeated call would place them a second time.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetRankResPath("t_rank"));
  for (int slot = 1; slot <= RankData::kTopCount; ++slot) {
    TopSlot& top = slots_[slot - 1];
    top.head = &Place<RoleHeadCell>(Format("ph_head_%d", slot));
    top.head->SetHeadShape(ResPath::GetCommon(kHeadShape));
    top.head->SetDefaultHead(ResPath::GetRoleHead(kDefaultHead));
    top.vip = &Place<NumberBar>(Format("ph_vip_digits_%d", slot), ResPath::GetCommon(kVipDigits));
  }
  my_role_row_ = Place<RankRoleItem>("ph_rankitem_pos");
  my_guild_row_ = Place<RankGuildItem>("ph_rankitem_guild_pos");
  // Comes last, because selecting the first button can run a redraw, which needs the slots and
  // both own rows in place.
  InitScrollBtnList();
}

void RankView::InitScrollBtnList() {
  const std::vector<std::string> names = LangList(kModule, "NameList");
  for (int button = 1; button <= kRankButtons; ++button) {
    const size_t at = static_cast<size_t>(button - 1);
    // Buttons count from 1 and names from 0. A language list that is too short leaves the
    // remaining buttons without a caption.
    Toggle(Format("toggle_rank_%d", button)).SetCaption(at < names.size() ? names[at] : "");
  }
  RadioButton& buttons = Radio("radio_rank_lists");
  // Set before the selection below, so that the first selection can already reach it.
  buttons.SetSelectCallback([this](int button) { OnOpenRankView(button); });
  buttons.SelectIndex(current_);
}

void RankView::OnOpenRankView(int button) {
  // The number becomes an index into rank_config and pages_, so one out of range must stop here.
  if (button < 1 || button > kRankButtons) return;
  current_ = button;
  const RankButton& entry = rank_config[static_cast<size_t>(button - 1)];
  RefreshTitle(entry);
  // The request goes out on each choice, even for a list already held. The redraw that follows
  // does not wait for the answer and shows the stored lines, or an empty list if there are none.
  RankCtrl::SendRankReq(entry.kind, entry.type);
  Flush();
}

void RankView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RankView::ShowIndexCallBack(int) {
  const RankButton& entry = rank_config[static_cast<size_t>(current_ - 1)];
  RankCtrl::SendRankReq(entry.kind, entry.type);
}

void RankView::ReleaseCallBack() {
  // The slots and pages point to nodes of the window being released. Emptied pages also make
  // RefreshPage place its lists again after the next load, and the choice returns to the first
  // button.
  slots_ = {};
  pages_ = {};
  current_ = 1;
}

void RankView::OnFlush(const FlushRequests&, int) {
  const RankButton& entry = rank_config[static_cast<size_t>(current_ - 1)];
  RefreshTitle(entry);
  // Must run before SetDaLaoInfo: reading the page makes RankData copy this list's first three
  // lines, which the header then draws.
  RefreshPage(entry);
  RefreshMine(entry);
  SetDaLaoInfo(entry);
}

void RankView::RefreshTitle(const RankButton& button) {
  const bool guilds = button.kind == RankKind::Guild;
  Show("layout_person_title", !guilds);
  Show("layout_guild_title", guilds);
  // Guild headings are part of their layout, and the guild entry's title keys are empty, so they
  // must not be looked up.
  if (guilds) return;
  for (size_t k = 0; k < button.titles.size(); ++k) {
    Text(Format("label_listname%d", static_cast<int>(k) + 1)).Set(Lang(kModule, button.titles[k]));
  }
}

void RankView::RefreshPage(const RankButton& button) {
  const bool guilds = button.kind == RankKind::Guild;
  ButtonPage& page = pages_[static_cast<size_t>(current_ - 1)];
  // One remembered index serves the lists of all buttons, so a selected row number carries over
  // from one list to the next.
  const auto remember = [this](const RankRow&, int index) { selected_row_ = index; };
  // A button's list is placed when it is first shown and kept afterwards. Button 4 fills the guild
  // half of its page, the others the role half.
  if (guilds && !page.guilds) {
    page.guilds = Place<ListView<RankGuildItem>>("ph_guild_listview");
    page.guilds->SetSelectCallBack(remember);
  } else if (!guilds && !page.roles) {
    page.roles = Place<ListView<RankRoleItem>>("ph_item_listview");
    page.roles->SetSelectCallBack(remember);
  }
  // Comes after the placing, so that a new list is shown and the previous button's list hidden in
  // the same pass.
  RefreshVisible();
  std::vector<RankRow> rows;
  // The page is a copy, so its lines can be moved into the rows without touching the stored list.
  // It starts at place 4, as the header shows the first three.
  for (RankLine& line : data_.GetRankPageData(button.kind, button.type)) {
    rows.push_back({.line = std::move(line), .type = button.type});
  }
  if (guilds) {
    page.guilds->SetDataList(std::move(rows));
    page.guilds->SelectIndex(selected_row_);
  } else {
    page.roles->SetDataList(std::move(rows));
    page.roles->SelectIndex(selected_row_);
  }
}

// Only the current button's list shows; the others keep their rows and scroll for a return.
void RankView::RefreshVisible() {
  for (size_t k = 0; k < pages_.size(); ++k) {
    const bool current = static_cast<int>(k) + 1 == current_;
    if (pages_[k].roles) pages_[k].roles->SetVisible(current);
    if (pages_[k].guilds) pages_[k].guilds->SetVisible(current);
  }
}

// The main role's row of a list. The plain rule leaves it as it was once the main role has lost
// its place, so it would go on showing a place that is no longer held: it hides instead, and the
// not-ranked line says so.
void RankView::RefreshMine(const RankButton& button) {
  const bool guilds = button.kind == RankKind::Guild;
  const std::optional<RankLine> mine = data_.GetMyRankData(button.kind, button.type);
  my_role_row_->SetVisible(!guilds && mine.has_value());
  my_guild_row_->SetVisible(guilds && mine.has_value());
  if (mine) {
    RankRow row{.line = *mine, .type = button.type, .is_mine = true};
    if (guilds) {
      my_guild_row_->SetData(std::move(row));
    } else {
      my_role_row_->SetData(std::move(row));
    }
    Rich("rich_my_rank").Set("");
    return;
  }
  // The text is escaped so that characters with a meaning in markup cannot break the colour tag
  // around it.
  Rich("rich_my_rank")
      .Set(Lang(kModule, "MyRank") +
           Format("{wordcolor;%s;%s}", kNoRankColor, EscapeMarkup(Lang(kModule, "NoRank"))));
}

// Slots count from 1, as the node names do. Emptying one also closes its menu, so a head without a
// player opens nothing.
void RankView::ClearSlot(int slot) {
  const std::string n = Format("%d", slot);
  TopSlot& top = slots_[static_cast<size_t>(slot - 1)];
  top.head->SetVisible(false);
  top.head->SetIsCanOpenMenu(false);
  Text("lbl_name_" + n).Set("");
  Text("lbl_zhanli_" + n).Set("");
  Image("img_vip_" + n).SetVisible(false);
  top.vip->SetVisible(false);
}

std::string RankView::TopValue(const RankButton& button, const RankLine& line) const {
  // Guild lists are settled before the switch, because its cases are personal types and a guild
  // type may have the same number.
  if (button.kind == RankKind::Guild) {
    return Lang(kModule, "RankZhanLi", CommonDataManager::ConverExp(line.rank_value));
  }
  const auto graded = [&](std::string_view key) {
    const std::optional<RankGrade> grade = RankGradeOf(button.type, line.rank_value);
    return grade ? Lang(kModule, key, grade->grade_num, grade->star_num) : std::string();
  };
  switch (button.type) {
    case T::MeiLi:
      return Lang(kModule, "Mei_Li", line.rank_value);
    case T::Level:
      return RoleData::GetLevelString(static_cast<int>(line.rank_value));
    case T::GUAJI_EFFICIENCY:
      return PerMinute(line.rank_value);
    case T::MountGrade:
      return graded("MountJie");
    case T::FabaoGrade:
      return Lang(kModule, "FaBao_Level", line.rank_value);
    case T::WingGrade:
      return Lang(kModule, "Wing_Grade", line.rank_value);
    case T::ShenWuGrade:
      return Lang(kModule, "ShenWuGrade", line.rank_value);
    case T::LingChongGrade:
      return graded("LingChong_Grade");
    case T::LingqiGrade:
      return graded("LingQi_Grade");
    case T::ZhanqiGrade:
      return graded("ZhanQi_Grade");
    case T::LingYiGrade:
      return graded("LingYi_Grade");
    // The power list ends here and shows its full number, while a guild's power above is
    // shortened.
    default:
      return Lang(kModule, "RankZhanLi", Format("%d", line.rank_value));
  }
}

// The plain rule draws the model's top three whatever list they came from, so a list that has not
// arrived yet would show the last list's three under its own value lines (power read as charm).
// The header stays empty until the current list is here.
void RankView::SetDaLaoInfo(const RankButton& button) {
  const bool guilds = button.kind == RankKind::Guild;
  for (int slot = 1; slot <= RankData::kTopCount; ++slot) ClearSlot(slot);
  if (data_.GetRankData(button.kind, button.type).empty()) return;
  const RankLines& top = data_.GetDaLaoData();
  // A list of two lines fills two slots and leaves the third as ClearSlot left it.
  for (size_t k = 0; k < top.size() && k < slots_.size(); ++k) {
    const RankLine& line = top[k];
    const std::string n = Format("%d", static_cast<int>(k) + 1);
    TopSlot& slot = slots_[k];
    slot.head->SetVisible(true);
    slot.head->SetRoleInfo(line.user_id, line.user_name, line.prof);
    slot.head->SetIsCanOpenMenu(!guilds);
    Text("lbl_name_" + n).Set(guilds ? line.guild_name : line.user_name);
    Text("lbl_zhanli_" + n).Set(TopValue(button, line));
    // For guilds the VIP picture and digits stay hidden from ClearSlot.
    if (!guilds) ShowVip(Image("img_vip_" + n), slot.vip, line.vip_level);
  }
}

}  // namespace corvanth
