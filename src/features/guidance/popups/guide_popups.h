#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/seam.h"
#include "base/singleton.h"
#include "features/guidance/popups/open_server_menu_registry.h"

namespace corvanth {

struct FunOpenRow;

// A look that the role has just gained.
struct NoticeTwoData {
  std::string name = "fabao";
  int res_id = 1;
};

// Owns the two showcases and the open-server menu.
class GuidePopups : public Singleton<GuidePopups> {
 public:
  static constexpr double kDefaultCloseSeconds = 3;

  GuidePopups();
  ~GuidePopups();

  // For a function of the type OpenView: "res_id#name#notice_two" or "index#notice_three#seconds".
  void OpenShowcase(const FunOpenRow& row);
  void NoticeTwoOpen(NoticeTwoData data = {});
  // The first top-up's offer, for a role that is known to have paid next to nothing.
  void NoticeThreeOpen(double close_time = kDefaultCloseSeconds);
  void OpenServerMenuOpen();

  // Each button of the menu is its feature's to add.
  Registry<OpenServerMenuIndex, OpenServerMenuEntry> open_server_entries{"open_server_entries"};

 private:
  struct Windows;

  void AddTourStops();

  std::unique_ptr<Windows> windows_;
  Scope scope_;
};

}  // namespace corvanth
