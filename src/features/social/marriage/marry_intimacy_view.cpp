/*
 * Lists the intimacy levels with their bonuses and shows which level a given intimacy reaches.
 * SetIntimacyView stores the value, then opens and flushes the window. The flush fills the list
 * from the marriage data and looks up the level for the value. The list is made at the first load,
 * which has to come before any flush.
 */
#include "features/social/marriage/marry_intimacy_view.h"

#include "base/format.h"
#include "framework/constants/colors.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Wedding";
// From these levels on the names turn blue, then purple.
constexpr int kBlueLevel = 5;
constexpr int kPurpleLevel = 9;
// Rows from these places on are drawn blue, then purple.
constexpr int kBlueRow = 6;
constexpr int kPurpleRow = 10;

// A gongji of 0 or less makes the whole bonus read as none, whatever the other two values are. The
// key picks the wording, so that list rows and the player's own level share this.
std::string Bonus(const IntimacyLevelRow& row, std::string_view key) {
  if (row.gongji <= 0) return Lang("Common", "No");
  return Lang("Marry", key, row.gongji, row.maxhp, row.kill_monster_per_exp);
}

// Levels up to 4 are green, 5 to 8 blue, 9 and above purple.
Color LevelColor(int level) {
  if (level < kBlueLevel) return COLOR3B::DARK_GREEN;
  return level < kPurpleLevel ? COLOR3B::DARK_BLUE : COLOR3B::DARK_PURPLE;
}

}  // namespace

// A level: its name, the intimacy it needs and its bonus.
class IntimacyAttrRender : public BaseRender<IntimacyLevelRow> {
 private:
  void OnFlush() override {
    const IntimacyLevelRow& row = GetData();
    const int place = GetIndex();
    Text("lbl_name").Set(row.buff_name);
    Text("lbl_need").Set(Format("%d", row.intimacy));
    // The first place reads as no bonus, whatever its row holds.
    Text("lbl_attr").Set(place == 1 ? Lang("Common", "No") : Bonus(row, "MarryIntimacy"));
    if (place < kBlueRow) return;
    const Color color = place < kPurpleRow ? COLOR3B::DARK_BLUE : COLOR3B::DARK_PURPLE;
    for (const std::string_view label : {"lbl_name", "lbl_need", "lbl_attr"}) {
      Text(label).SetColor(color);
    }
  }
};

MarryIntimacyView::MarryIntimacyView(MarryData& data)
    : XuiBaseView({.title = Lang(kModule, "IntimacyTitle"),
                   .config_tab = {{"wedding_ui_cfg", "layout_intimacy"}},
                   .texture_path_list = {"res/xui/marry.png"}}),
      data_(data) {}

MarryIntimacyView::~MarryIntimacyView() = default;

void MarryIntimacyView::SetIntimacyView(int intimacy) {
  role_intimacy_ = intimacy;
  Open();
  // Flushed explicitly so that a window already open is redrawn for the new value.
  Flush();
}

void MarryIntimacyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = &Place<ListView<IntimacyAttrRender>>("ph_intimacy_item");
}

void MarryIntimacyView::OnFlush(const FlushRequests&, int) {
  list_->SetDataList(data_.GetIntimacyCfg());
  // Only -1 means no value yet; 0 is a real intimacy and is looked up.
  const IntimacyLevelRow* level =
      role_intimacy_ > -1 ? data_.GetIntimacyLevelByIntimacy(role_intimacy_) : nullptr;
  if (level == nullptr) return;
  Text("lbl_role_intimacy").Set(Format("%d", role_intimacy_));
  Text("lbl_intimacy_level").Set(Lang("Activity", "XXLevel", level->buff_level));
  Text("lbl_intimacy_attr").Set(Bonus(*level, "IntimacyAttr"));
  Label& name = Text("lbl_intimacy_name");
  name.Set(level->buff_name);
  name.SetColor(LevelColor(level->buff_level));
}

}  // namespace corvanth
