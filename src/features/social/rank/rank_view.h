#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/handle.h"
#include "features/social/rank/rank_data.h"
#include "framework/constants/tab_index.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;
class RoleHeadCell;
class Sprite;

// The rank window's tabs: a TabIndex entry divided by 1000, as the router hands them on.
namespace RankViewTab {
inline constexpr int RW_ZL = TabIndex::TabOf(TabIndex::rank_role_zhanli);
inline constexpr int RW_DJ = TabIndex::TabOf(TabIndex::rank_role_dengji);
inline constexpr int RW_ML = TabIndex::TabOf(TabIndex::rank_role_meili);
inline constexpr int RW_BP = TabIndex::TabOf(TabIndex::rank_role_bangpai);
inline constexpr int KF_GJE = TabIndex::TabOf(TabIndex::rank_role_guaji_efficiency);
inline constexpr int XX_ZQ = TabIndex::TabOf(TabIndex::rank_xingxiang_zuoqi);
inline constexpr int XX_FB = TabIndex::TabOf(TabIndex::rank_xingxiang_fabao);
inline constexpr int XX_YY = TabIndex::TabOf(TabIndex::rank_xingxiang_yuyi);
inline constexpr int XX_SW = TabIndex::TabOf(TabIndex::rank_xingxiang_shengwu);
inline constexpr int LC_LC = TabIndex::TabOf(TabIndex::rank_lingchong_lingchong);
inline constexpr int LC_LG = TabIndex::TabOf(TabIndex::rank_lingchong_linggong);
inline constexpr int LC_LQ = TabIndex::TabOf(TabIndex::rank_lingchong_lingqi);
inline constexpr int LC_LY = TabIndex::TabOf(TabIndex::rank_lingchong_lingyi);
inline constexpr int KF_ZL = TabIndex::TabOf(TabIndex::rank_kuafu_zhanli);
inline constexpr int KF_1V1 = TabIndex::TabOf(TabIndex::rank_kuafu_1v1);
inline constexpr int KF_3V3 = TabIndex::TabOf(TabIndex::rank_kuafu_3v3);
inline constexpr int KF_MVP = TabIndex::TabOf(TabIndex::rank_kuafu_mvp);
}  // namespace RankViewTab

// One button of the rank window: its list and the four column titles of a player list.
struct RankButton {
  RankKind kind = RankKind::Person;
  int type = 0;
  std::array<std::string_view, 4> titles{};
};

inline constexpr int kRankButtons = 13;
extern const std::array<RankButton, kRankButtons> rank_config;

// A row of the rank window: the line and the list it belongs to.
struct RankRow {
  RankLine line;
  int type = -1;
  bool is_mine = false;
};

// What a grade list's value reads: the grade name and its grade and star, from the line's own
// table. Nothing for a star level that its table lacks.
struct RankGrade {
  std::string name;
  int grade_num = 0;
  int star_num = 0;
};
std::optional<RankGrade> RankGradeOf(int type, int64_t star_level);
// The grade name of a star level, or "error".
std::string GetNameByTypeAndLevel(int type, int64_t star_level);

// The common base of rank rows: a medal for places 1 to 3, and the background by position.
class BaseRankItem : public UnmarkedRender<RankRow> {
 public:
  static constexpr float RankItemHeight = 65;

 protected:
  void FlushMmedal(int place);
  void FlushBackground(std::string_view node);
};

// A player's row: place, VIP, realm title, name and two values that depend on the list.
class RankRoleItem : public BaseRankItem {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool) override { FlushBackground("img9_rankitem_role_bg"); }
  void OnTap() override;

  RoleHeadCell* head_ = nullptr;
  NumberBar* vip_ = nullptr;
};

// A guild's row. A tap only selects it.
class RankGuildItem : public BaseRankItem {
 private:
  void OnFlush() override;
  void OnSelectChange(bool) override { FlushBackground("img9_rankitem_guild_bg"); }
};

// The server's rankings: a column of 13 lists, the first three of the chosen one above, places 4
// to 50 below, and the main role's own row.
class RankView : public XuiBaseView {
 public:
  explicit RankView(RankData& data);
  ~RankView() override;

  // Chooses the button that the tab names; the cross-server tabs name none.
  void SetRankIndex(int tab);
  int CurrentButton() const { return current_; }

 private:
  struct TopSlot {
    RoleHeadCell* head = nullptr;
    NumberBar* vip = nullptr;
  };

  // A button's own list, made the first time its page is drawn, so that each keeps its place in
  // the scroll.
  struct ButtonPage {
    Handle<ListView<RankRoleItem>> roles;
    Handle<ListView<RankGuildItem>> guilds;
  };

  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void InitScrollBtnList();
  void OnOpenRankView(int button);
  void RefreshTitle(const RankButton& button);
  void RefreshPage(const RankButton& button);
  void RefreshVisible();
  void RefreshMine(const RankButton& button);
  void SetDaLaoInfo(const RankButton& button);
  void ClearSlot(int slot);
  std::string TopValue(const RankButton& button, const RankLine& line) const;

  RankData& data_;
  int current_ = 1;
  int selected_row_ = 1;  // Stays across lists and loads.
  std::array<ButtonPage, kRankButtons> pages_{};
  Handle<RankRoleItem> my_role_row_;
  Handle<RankGuildItem> my_guild_row_;
  std::array<TopSlot, RankData::kTopCount> slots_{};
};

}  // namespace corvanth
