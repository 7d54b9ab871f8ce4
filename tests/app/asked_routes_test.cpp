#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "base/content.h"
#include "base/files.h"
#include "base/format.h"
#include "player/unlock/route_watch.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

namespace fs = std::filesystem;

// Routes that a control asks for before the window that answers them exists: "route why".
constexpr std::string_view kWaitingFile = "tools/waiting_routes.txt";
constexpr std::string_view kModuleNames = "src/framework/constants/guide_module_name.h";

// A route that code opens, by its name or by a module constant: through the router, by a
// configured "name#tab", or as a control's way in a table of buttons ({"btn_x", module, tab}).
const std::regex kAsked(
    R"re((?:OpenViewByName\(|OpenViewNameByCfg\()\s*(?:"(\w+)|GuideModuleName::(\w+))|)re"
    R"re(\{"btn_\w+",\s*()GuideModuleName::(\w+))re");
const std::regex kModuleName(R"re(X\((\w+), "(\w+)"\))re");

fs::path Root() { return ContentRoot::ShippedFolder().parent_path(); }

std::string Read(const fs::path& path) {
  Result<std::string> text = ReadFile(path);
  return text ? *text : std::string();
}

// Route name -> the first file that asks for it.
std::map<std::string, std::string> AskedRoutes() {
  std::map<std::string, std::string> constants;
  const std::string names = Read(Root() / kModuleNames);
  for (std::sregex_iterator it(names.begin(), names.end(), kModuleName), end; it != end; ++it) {
    constants[(*it)[1]] = (*it)[2];
  }
  std::map<std::string, std::string> asked;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root() / "src")) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    const std::string text = Read(path);
    for (std::sregex_iterator it(text.begin(), text.end(), kAsked), end; it != end; ++it) {
      const std::ssub_match& constant = (*it)[2].matched ? (*it)[2] : (*it)[4];
      const std::string name = (*it)[1].matched ? (*it)[1].str() : constants[constant.str()];
      if (!name.empty()) asked.emplace(name, fs::relative(path, Root()).string());
    }
  }
  return asked;
}

// The fields of shipped tables whose texts are routes, "module#tab#key=value": the daily to-do
// and activeness rows, the challenge and secret-realm boards, the currencies' and items' ways in,
// the item sources, the helper's advice, the crazy-high tasks and the NPCs whose talk a task sends
// the player to. `part` is the place of the route among the "#"-joined fields: the hall's top
// button is "label#route".
struct RouteField {
  std::string_view file;  // Under the configuration folder.
  std::string_view field;
  int part = 0;
};
constexpr RouteField kRouteFields[] = {
    {"auto_new/activedegree_auto.json", "goto_panel"},
    {"auto_new/challenge_pannel_auto.json", "open_panel_name"},
    {"auto_new/daily_activity_auto.json", "open_panel_name"},
    {"auto_new/dailywork_auto.json", "open_panel"},
    {"auto_new/dailywork_auto.json", "open_panel_name"},
    {"auto_new/getway_auto.json", "open_panel"},
    {"auto_new/helper_auto.json", "open_param"},
    {"auto_new/huobi_type_auto.json", "open_panel"},
    {"auto_new/item/other_auto.json", "open_panel"},
    {"auto_new/mijingcfg_auto.json", "open_panel_name"},
    {"auto_new/randactivityconfig_auto.json", "open_param"},
    {"auto_new/client_activity_auto.json", "top_btn", 1},
    {"auto_new/npc_auto.json", "fun"},
    {"auto_new/dynamic_npc_auto.json", "fun"},
};

const std::regex kRouteName(R"re([A-Za-z_]\w*)re");
constexpr std::string_view kStorage = "storage";

// Route name -> the table and field that name it.
std::map<std::string, std::string> TableRoutes() {
  std::map<std::string, std::string> named;
  const fs::path folder = ContentRoot::ShippedFolder() / "scripts" / "config";
  for (const RouteField& source : kRouteFields) {
    const std::string text = Read(folder / source.file);
    EXPECT_FALSE(text.empty()) << source.file << " is missing";
    const std::regex value("\"" + std::string(source.field) + R"re("\s*:\s*"([^"]*)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), value), end; it != end; ++it) {
      std::vector<std::string> parts;
      std::istringstream fields((*it)[1].str());
      for (std::string part; std::getline(fields, part, '#');) parts.push_back(part);
      const auto place = static_cast<size_t>(source.part);
      // A caption is no route: the month card's button names two before its route, and an NPC's
      // storage opens the bag by its own rule.
      if (place >= parts.size() || !std::regex_match(parts[place], kRouteName)) continue;
      if (parts[place] == kStorage) continue;
      named.emplace(parts[place], Format("%s %s", source.file, source.field));
    }
  }
  return named;
}

std::set<std::string> WaitingRoutes() {
  std::set<std::string> waiting;
  std::istringstream lines(Read(Root() / kWaitingFile));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with('#')) waiting.insert(line.substr(0, line.find(' ')));
  }
  return waiting;
}

class AskedRoutesTest : public PracticeTest {};

TEST_F(AskedRoutesTest, EachRouteThatCodeOpensIsRegisteredForTheVeteranOrWaits) {
  Play("enter veteran\nwait 1");
  const std::vector<std::string> routed = RoutedModules();
  const std::set<std::string> registered(routed.begin(), routed.end());
  const std::set<std::string> waiting = WaitingRoutes();
  const std::map<std::string, std::string> asked = AskedRoutes();
  ASSERT_GT(asked.size(), 25u) << "the scan finds the routes that code opens";

  const std::map<std::string, std::string> named = TableRoutes();
  ASSERT_GT(named.size(), 25u) << "the scan finds the routes that tables name";

  std::vector<std::string> unanswered;
  for (const auto& [route, where] : named) {
    if (!registered.contains(route) && !waiting.contains(route)) {
      unanswered.push_back(route + " (named by " + where + ")");
    }
  }
  for (const auto& [route, where] : asked) {
    if (!registered.contains(route) && !waiting.contains(route)) {
      unanswered.push_back(route + " (asked in " + where + ")");
    }
  }
  EXPECT_THAT(unanswered, testing::IsEmpty())
      << unanswered.size()
      << " route(s) that code opens or tables name are registered by nothing once the veteran has "
         "entered. "
         "Register each in the controller of the window that answers it "
         "(FunOpen::Instance().RegisterRoute(name, view)), or open a route that is registered; "
         "while its window waits to be built, add a line \"route what it waits for\" to "
      << kWaitingFile;

  // The list only shrinks: a route that something answers now is off it.
  std::vector<std::string> answered;
  for (const std::string& route : waiting) {
    if (registered.contains(route)) answered.push_back(route);
  }
  EXPECT_THAT(answered, testing::IsEmpty()) << "answered now, so off " << kWaitingFile;
}

}  // namespace
}  // namespace corvanth
