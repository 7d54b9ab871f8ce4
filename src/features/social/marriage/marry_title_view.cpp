/*
 * Shows the marriage titles as a scrolling list, each with its conditions and a claim button. The
 * view places the list once on load; each flush then rebuilds the rows from the marriage data and
 * the current friend list. A cell draws its row and, on a click, sends the claim request with the
 * row's index.
 */
#include "features/social/marriage/marry_title_view.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/social/marriage/marry_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr std::string_view kLayouts = "marry_ui_cfg";
constexpr int kShineEffect = 3090;
constexpr double kShineFrame = 0.08;
constexpr float kShineLeft = 20;  // Of the title's picture.
constexpr double kJumpSeconds = 0.8;
constexpr float kJumpHeight = 12;
constexpr float kConditionFont = 18;

// A value short of what it needs is written red.
std::string Need(int64_t value, int64_t needed) {
  // Need(3, 5) wraps the 3 in the red colour tag, while Need(5, 5) gives a plain 5: reaching the
  // amount is enough. The result is markup, so it must go to a text that parses it.
  const std::string text = Format("%d", value);
  return value < needed ? "{wordcolor;df140f;" + text + "}" : text;
}

}  // namespace

// One title: its picture, what it asks for and whether it is claimed.
class MarryTitleItemRender : public BaseRender<MarryTitle> {
 private:
  void CreateChild() override {
    Node& picture = GetNode("img_title");
    // The shine is added to the picture's parent, not to the picture, so it stays still while the
    // picture jumps.
    RenderUnit::CreateEffect(
        kShineEffect, *picture.Parent(),
        {.position = Vec2{picture.Position().x - kShineLeft, picture.Position().y},
         .z_order = -1,
         .frame_interval = kShineFrame});
    // The zero offset brings each jump back to where it began, so the endless repeat does not
    // drift.
    picture.RunAction(actions::RepeatForever(actions::JumpBy(kJumpSeconds, {0, 0}, kJumpHeight)));
    OnClick("btn_lingqu", [this] {
      // The index is read at the click, not when the cell is built, so the request names the title
      // the cell holds at that moment.
      MarryCtrl::SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_FETCH_LOVER_TITLE,
                                      GetData().row.index);
    });
  }

  void OnFlush() override {
    const MarryTitle& title = GetData();
    const MarryData& data = MarryData::Instance();
    const int level = data.TitleRingLevel();
    // Flag 0 shows the button and flag 1 the claimed mark; any other value hides both.
    Show("btn_lingqu", title.title_flag == 0);
    Show("img_lingqu", title.title_flag == 1);
    RichTextUtil::ParseRichText(
        Rich("rich_condition_1"),
        Lang(kModule, "MarryTitleEquip", Need(level, title.row.need_equip_level),
             title.row.need_equip_level),
        kConditionFont, COLOR3B::LIGHT_BROWN);
    RichTextUtil::ParseRichText(
        Rich("rich_condition_2"),
        Lang(kModule, "MarryTitleIntimacy", Need(title.intimacy, title.row.need_intimacy),
             title.row.need_intimacy),
        kConditionFont, COLOR3B::LIGHT_BROWN);
    // A baby_limit of 2 means the title asks for no baby. The line is shown or hidden on every
    // flush, so a cell given another title does not keep the old state.
    const bool needs_baby = title.row.baby_limit != 2;
    Show("rich_condition_3", needs_baby);
    if (needs_baby) {
      std::string name = data.TitleBabyName(title.row);
      if (name.empty()) name = Lang(kModule, "TitleSomeBaby");
      // Turns yes or no into a count out of 1, so an inactive baby reads as a red 0.
      const int active = data.IsTitleBabyActive(title.row) ? 1 : 0;
      Rich("rich_condition_3").Set(Lang(kModule, "MarryTitleBaby", name, Need(active, 1), 1));
    }
    Button("btn_lingqu").SetEnabled(data.IsTitleMet(title));
    Image("img_title").SetPicture(ResPath::GetTitle(Format("title_%d", title.row.title_show)));
  }
};

MarryTitleView::MarryTitleView(MarryData& data)
    : XuiBaseView({.title = Lang(kModule, "TitleViewTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_marry_title"}},
                   .texture_path_list = {"res/xui/marry.png"}}),
      data_(data) {}

MarryTitleView::~MarryTitleView() = default;

void MarryTitleView::LoadCallBack(int, int loaded_times) {
  // Later loads keep the list already placed instead of adding a second one.
  if (loaded_times > 1) return;
  list_ = &Place<ListView<MarryTitleItemRender>>("ph_title_list");
}

void MarryTitleView::ShowIndexCallBack(int) { Flush(); }

void MarryTitleView::OnFlush(const FlushRequests&, int) {
  list_->SetDataList(data_.GetMarryTitleCfg(SocietyData::Instance().GetFriendList()));
  // Every flush returns the player to the first title, wherever the list was scrolled.
  list_->JumpToTop();
}

}  // namespace corvanth
