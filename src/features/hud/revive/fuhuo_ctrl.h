#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/seam.h"
#include "framework/base_controller.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/global_config_table.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {

class ReviveWindow;
struct RoleChange;

// Opens the scene type's revive panel when the main role dies, and closes it when the role lives.
class FuhuoCtrl : public BaseController, public Singleton<FuhuoCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[FuhuoCtrl] attempt to create singleton twice!";

  FuhuoCtrl();
  ~FuhuoCtrl() override;

  // A feature's own panel for a type of scene. It must outlive the token.
  Token RegisterPanel(SceneType type, ReviveWindow& panel, Origin origin = Origin::current());
  // Runs before the player, by choice, asks to be revived at the revive point.
  Hooks<void()> before_going_home{"before_going_home"};

  void Open();
  ReviveWindow& GetFuhuoView() const;
  // Both are markup.
  void SetKillerName(std::string name) const;
  void SetKillerLevel(const std::string& level) const;
  // The price of reviving on the spot.
  // Read once it is found, and kept for the controller's life, through reloads of the table.
  int64_t GetFuhuoGold() const;
  // The automatic battle to go back to after revival.
  void SetOldGuaJiType(GUAI_JI_TYPE type) { old_guaiji_type_ = type; }

 private:
  void OnHpChange(const RoleChange& change);
  void OnLoadingComplete();
  void OnMainRoleRealive();
  void AddTourStop(ReviveWindow& panel);

  std::unique_ptr<ReviveWindow> view_;
  std::unique_ptr<ReviveWindow> nobtn_view_;
  std::unique_ptr<ReviveWindow> equp_fb_view_;
  Registry<SceneType, ReviveWindow*> panels_{"panels"};
  GUAI_JI_TYPE old_guaiji_type_ = GUAI_JI_TYPE::NOT;
  Table<GlobalConfigTable> config_;
  mutable std::optional<int64_t> realive_cost_all_gold_;
};

}  // namespace corvanth
