/*
 * Opens the windows of the tour one after another, lets each settle, looks for words that
 * overflow, overlap or leave their boxes, and saves pictures if a folder is given. `Run` picks the
 * stops, `Visit` opens and closes one, `VisitTabs` goes through its tabs, and `Inspect` does the
 * looking for both. Faults do not stop the tour: they gather in one list, each marked with the
 * place in `current_`, and come back joined as a single error. Sets remember what was reported, so
 * a flaw seen again at a later stop is not repeated.
 */
#include "app/script/tour_runner.h"

#include <set>

#include "app/script/layout_boxes.h"
#include "app/script/node_query.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/graphics/imaging.h"
#include "engine/nodes/label.h"
#include "engine/stage/stage.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"
#include "world/actors/actor_services.h"

namespace corvanth {
namespace {

// Time given to the client after opening a window, tapping a tab or closing windows, so that
// pictures and checks do not catch a movement halfway.
constexpr double kSettleSeconds = 0.8;
constexpr int kSheetColumns = 6;
// Rows on one page of the contact sheet, so that common image viewers open each page.
constexpr int kSheetRows = 7;
// Divides both sides: a shot of 1280 by 720 gives a thumbnail of 320 by 180.
constexpr int kThumbnailShrink = 4;
// Words that only touch are not a fault: glyphs leave room above and below the ink.
constexpr float kOverlapTolerance = 4;

// Parents come before their children. A hidden node ends the walk there, since nothing below it
// shows either.
void CollectShown(const Node& node, std::vector<const Node*>& shown) {
  if (!node.IsVisible()) return;
  shown.push_back(&node);
  for (const auto& child : node.Children()) CollectShown(*child, shown);
}

std::vector<const Node*> ShownBelow(const Node& root) {
  std::vector<const Node*> shown;
  CollectShown(root, shown);
  return shown;
}

// The label is borrowed from the live tree, so the entry must be used before the client runs on.
struct Words {
  const Label* label;
  Rect on_screen;
};

// The shown labels of a window that have words, where their words stand on the screen.
std::vector<Words> WordsBelow(const Node& root) {
  std::vector<Words> words;
  for (const Node* node : ShownBelow(root)) {
    const auto* label = dynamic_cast<const Label*>(node);
    if (!label || label->Opacity() == 0) continue;
    // Skips empty texts as well as those made of spaces.
    if (label->ShownText().find_first_not_of(' ') == std::string::npos) continue;
    const Rect on_screen = UnclippedOnScreen(*label, label->ToScreen().Apply(label->TextBounds()));
    if (on_screen.width > 0 && on_screen.height > 0) words.push_back({label, on_screen});
  }
  return words;
}

bool Overlap(const Rect& a, const Rect& b) {
  if (!a.Intersects(b)) return false;
  const Rect both = a.Intersection(b);
  return both.width > kOverlapTolerance && both.height > kOverlapTolerance;
}

// Needs at least one thumbnail and takes the size of the first for all. Seven thumbnails make (7 -
// 1) / 6 + 1 = 2 rows; number 8, counted from 0, lands in column 2 of row 1. Cells left over stay
// black.
Bitmap ContactSheet(const std::vector<Bitmap>& thumbnails) {
  const int width = thumbnails.front().width;
  const int height = thumbnails.front().height;
  const int count = static_cast<int>(thumbnails.size());
  Bitmap sheet(width * kSheetColumns, height * ((count - 1) / kSheetColumns + 1), kBlack);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      std::copy_n(&thumbnails[i].pixels[y * width], width,
                  &sheet.At(i % kSheetColumns * width, i / kSheetColumns * height + y));
    }
  }
  return sheet;
}

// Serves a single run: faults and the sets of things already seen build up in it and are never
// cleared. An empty folder means that no pictures are taken.
class TourRunner {
 public:
  TourRunner(Driver& driver, std::filesystem::path folder, std::set<std::string> known = {})
      : driver_(driver), folder_(std::move(folder)), known_(std::move(known)) {}

  Result<> Run(std::string_view filter, TourShare share) {
    // Errors that the client logs become faults of the place being visited. This token and the two
    // below are held until `Run` returns, so they cover all stops.
    const Token watch = AddLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::kError) Fault(line);
    });
    // Left standing for so long, the role would go hunting behind the windows.
    const Token stay =
        ActorServices::Instance().idle_hunting_ground.Override([] { return std::nullopt; });
    // Each stop opens when its turn comes, the game's own pop-ups too.
    const Token at_once = PopupQueue::Instance().Suspend();
    const std::vector<std::string> names = Tour::Instance().Names();
    for (size_t i = 0; i < names.size(); ++i) {
      // Counted over the full list, before the filter, so a stop belongs to the same share
      // whatever the filter is. With three shares, share 1 takes stops 1, 4, 7 and so on. An empty
      // filter matches all names.
      const bool in_share = static_cast<int>(i % static_cast<size_t>(share.shares)) == share.share;
      if (in_share && names[i].find(filter) != std::string::npos) Visit(names[i]);
    }
    for (const std::string& name : Tour::Instance().Unlisted()) {
      faults_.push_back(name + ": the window has no stop on the tour");
    }
    // Comes before the faults are counted, because a sheet that cannot be saved adds one.
    SaveContactSheets();
    for (const std::string& entry : known_) {
      // The entry `ShopView.tab_2: ...` belongs to the place `ShopView.tab_2`. Entries of places
      // not inspected in this run are left alone, so a filter or a share does not make them look
      // outdated.
      const std::string stop = entry.substr(0, entry.find(": "));
      if (inspected_.contains(stop) && !met_.contains(entry)) {
        faults_.push_back(entry + ": no longer found; strike it from the list of known findings");
      }
    }
    if (faults_.empty()) return {};
    return Error{Join(faults_, "\n")};
  }

 private:
  void SaveContactSheets() {
    constexpr size_t kPerPage = kSheetColumns * kSheetRows;
    // Fifty thumbnails make `contact_sheet_1` with 42 and `contact_sheet_2` with 8. With no
    // thumbnails the loop does not run, so `ContactSheet` never gets an empty list.
    for (size_t first = 0; first < thumbnails_.size(); first += kPerPage) {
      const auto begin = thumbnails_.begin() + static_cast<std::ptrdiff_t>(first);
      const auto end = thumbnails_.begin() +
                       static_cast<std::ptrdiff_t>(std::min(first + kPerPage, thumbnails_.size()));
      Save(ContactSheet({begin, end}), Format("contact_sheet_%d", first / kPerPage + 1));
    }
  }

  void Visit(const std::string& name) {
    current_ = name;
    const Tour::Stop stop = *Tour::Instance().Find(name);
    // Taken before the stop opens, so that closing afterwards spares the windows that stood there
    // already.
    const std::vector<Handle<ViewCore>> open_before = OpenViews();
    stop.open();
    driver_.Wait(kSettleSeconds + stop.entrance_seconds);
    // The visit goes on after this fault, so the picture shows what stood there instead. A stop
    // without a view skips this check and the tabs.
    if (stop.view && !stop.view->IsOpen()) Fault("the window did not open");
    Inspect(name);
    if (stop.view) VisitTabs(name, stop.view);
    if (stop.close) stop.close();
    // Removes what the stop's own `close` left open, pop-ups included.
    CloseAllBut(open_before);
  }

  // Tapping one tab can bring out others, so the bar is looked at again after each. A tab that
  // opens a pop-up has it closed again, so that the next picture shows the next tab alone.
  void VisitTabs(const std::string& name, const Handle<ViewCore>& view) {
    // Tabs are remembered by name, and each round adds one, so the loop ends when no unseen name
    // shows or the window has closed.
    std::set<std::string> seen;
    while (Node* tab = NextTab(view, seen)) {
      // Set before the click, so that errors logged by the click count for the tab, such as
      // `ShopView.tab_2`.
      current_ = name + "." + tab->Name();
      seen.insert(tab->Name());
      const std::vector<Handle<ViewCore>> open_before = OpenViews();
      tab->Click();
      driver_.Wait(kSettleSeconds);
      Inspect(current_);
      if (OpenViews().size() > open_before.size()) CloseAllBut(open_before);
    }
  }

  static Node* NextTab(const Handle<ViewCore>& view, const std::set<std::string>& seen) {
    if (!view || !view->IsOpen()) return nullptr;
    for (const Node* node : ShownBelow(*view->GetRealRootNode())) {
      const bool is_tab = node->Name().starts_with("tab_") && node->IsTouchEnabled();
      // The walk hands out const nodes, but the caller has to click this one.
      if (is_tab && !seen.contains(node->Name())) return const_cast<Node*>(node);
    }
    return nullptr;
  }

  void Inspect(const std::string& picture_name) {
    // Lets `Run` tell a known finding that is gone from one whose place was not looked at.
    inspected_.insert(current_);
    for (const Node* node : ShownBelow(Stage::Instance().GetGameScene())) {
      // Covers the whole scene, not just the stop's window, so the path is remembered to report a
      // standing overflow once.
      if (node->TextOverflows() && overflows_.insert(PathOf(*node)).second) {
        Fault(Format("\"%s\" overflows %s", node->ShownText(), PathOf(*node)));
      }
    }
    for (const Handle<ViewCore>& view : OpenViews()) {
      FindOverlappingWords(*view);
      FindWordsOffTheirBoxes(*view);
    }
    // The checks above run without a folder too; only the pictures need one.
    if (folder_.empty()) return;
    const Bitmap shot = Stage::Instance().Screenshot();
    Save(shot, picture_name);
    thumbnails_.push_back(
        Resize(shot, shot.width / kThumbnailShrink, shot.height / kThumbnailShrink));
  }

  // Within one window: a window that covers another hides its words, which is no fault.
  void FindOverlappingWords(const ViewCore& view) {
    const Node* root = view.GetRealRootNode();
    if (!root || !root->IsVisible()) return;
    const std::vector<Words> words = WordsBelow(*root);
    for (size_t i = 0; i < words.size(); ++i) {
      // Starting after `i` compares each pair once and no label with itself.
      for (size_t j = i + 1; j < words.size(); ++j) {
        if (!Overlap(words[i].on_screen, words[j].on_screen)) continue;
        const std::string pair = PathOf(*words[i].label) + " " + PathOf(*words[j].label);
        if (!overlaps_.insert(pair).second) continue;
        Fault(Format("\"%s\" and \"%s\" overlap in %s", words[i].label->ShownText(),
                     words[j].label->ShownText(), PathOf(*root)));
      }
    }
  }

  void FindWordsOffTheirBoxes(const ViewCore& view) {
    const Node* root = view.GetRealRootNode();
    if (!root || !root->IsVisible()) return;
    for (std::string& finding : LayoutBoxFindings(*root)) {
      // The finding is remembered without its place, so one that shows again under a later tab
      // counts for the place where it was first met. An entry in the known list must name that
      // place.
      if (!box_findings_.insert(finding).second) continue;
      if (const std::string entry = KnownEntry(finding); known_.contains(entry)) {
        met_.insert(entry);
      } else {
        Fault(finding);
      }
    }
  }

  // How a finding stands in the list of known ones: without its words, which may change.
  std::string KnownEntry(std::string_view finding) const {
    // With `current_` at `ShopView`, `"Buy now" leaves ok_btn` becomes `ShopView: leaves ok_btn`.
    // The search starts at 1 to pass over the opening quote, and the 2 drops the closing quote
    // with its space.
    if (finding.starts_with('"'))
      finding.remove_prefix(std::min(finding.find("\" ", 1) + 2, finding.size()));
    return Format("%s: %s", current_, finding);
  }

  static std::vector<Handle<ViewCore>> OpenViews() {
    std::vector<Handle<ViewCore>> views = ViewManager::Instance().AllViews();
    std::erase_if(views, [](const Handle<ViewCore>& view) { return !view || !view->IsOpen(); });
    return views;
  }

  void CloseAllBut(const std::vector<Handle<ViewCore>>& kept) {
    // `OpenViews` returns its own list, so dismissing does not disturb the loop. The handle is
    // tested again because dismissing one window may take another with it.
    for (const Handle<ViewCore>& view : OpenViews()) {
      const bool keep = std::ranges::count(kept, view.Get(), &Handle<ViewCore>::Get) > 0;
      if (view && !keep) view->Dismiss();
    }
    // Waits even when nothing was closed, since the stop's own `close` may have just run.
    driver_.Wait(kSettleSeconds);
  }

  // A picture that cannot be saved is a fault like others and does not end the tour.
  void Save(const Bitmap& picture, const std::string& name) {
    const Result<> saved = SavePng(picture, folder_ / (name + ".png"));
    if (!saved) Fault(saved.Message());
  }

  void Fault(std::string_view what) { faults_.push_back(Format("%s: %s", current_, what)); }

  Driver& driver_;
  std::filesystem::path folder_;
  // The stop, or stop and tab, that faults and known entries are filed under.
  std::string current_;
  std::vector<std::string> faults_;
  std::set<std::string> overflows_;
  std::set<std::string> overlaps_;
  std::set<std::string> box_findings_;
  std::set<std::string> known_;
  std::set<std::string> met_;        // The known findings met again.
  std::set<std::string> inspected_;  // The stops and tabs looked at.
  std::vector<Bitmap> thumbnails_;
};

}  // namespace

Result<> RunTour(Driver& driver, const std::filesystem::path& folder, std::string_view filter,
                 TourShare share, const std::set<std::string>& known) {
  // The runner lives for this one call, so nothing carries over from one tour to the next.
  return TourRunner(driver, folder, known).Run(filter, share);
}

}  // namespace corvanth
