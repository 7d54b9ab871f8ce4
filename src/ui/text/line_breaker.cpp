/*
 * Lays runs of styled text and pictures out into lines of a given width, and cuts them with an
 * ellipsis once the line limit is reached. One `LineBreaker` serves one call: it walks the runs in
 * order and adds pieces to the last line of `result_`, opening another line when a piece does not
 * fit. When the limit refuses a further line, `was_cut` is set and the loops over runs and
 * paragraphs stop.
 */
#include "ui/text/line_breaker.h"

#include "base/text.h"
#include "engine/nodes/sprite.h"

namespace corvanth {
namespace {

constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kTrailingPunctuation = ".,;:!?)]%";
constexpr float kUnlimitedWidth = 1e9;

std::unique_ptr<Node> MakeInlineNode(const RichRun& run) {
  if (run.make_node) return run.make_node();
  auto sprite = std::make_unique<Sprite>(run.picture);
  const float height = sprite->ContentSize().height;
  // A picture 32 high with a `picture_height` of 16 is scaled by 0.5. The test on `height` keeps
  // an empty picture from dividing by zero.
  if (run.picture_height > 0 && height > 0) sprite->SetScale(run.picture_height / height);
  return sprite;
}

// `text` must hold at least one character. The pieces of words meet this, since `AppendWords`
// stores no empty ones.
void DropLastCharacter(std::string& text) {
  text.resize(FirstCharacters(text, CharacterCount(text) - 1).size());
}

class LineBreaker {
 public:
  LineBreaker(float width, int max_lines) : width_(width), max_lines_(max_lines) {}

  RichLines Break(const RichRuns& runs) {
    if (!runs.empty()) result_.lines.emplace_back();
    for (size_t i = 0; i < runs.size() && !result_.was_cut; ++i) {
      if (runs[i].make_node || !runs[i].picture.empty()) {
        AddNode(runs[i]);
      } else {
        // Only the run directly after this one is looked at for punctuation to keep with its last
        // word.
        AddText(runs[i], i + 1 < runs.size() ? GluedWidth(runs[i + 1]) : 0);
      }
    }
    return std::move(result_);
  }

 private:
  // The punctuation that opens a run must stay with the word that ends the run before.
  static float GluedWidth(const RichRun& next) {
    const std::string_view text = next.text;
    return TextWidth(text.substr(0, text.find_first_not_of(kTrailingPunctuation)), next.style);
  }

  RichLine& Line() { return result_.lines.back(); }
  float Room() { return width_ - Line().size.width; }

  void AddNode(const RichRun& run) {
    std::unique_ptr<Node> node = MakeInlineNode(run);
    if (!node) return;
    const Size size = node->BoundsInParent().GetSize();
    // On an empty line a node wider than the whole line is placed all the same, since a further
    // line would give it no more room.
    if (size.width > Room() && !Line().pieces.empty() && !StartLine(run)) return;
    Append({.run = &run, .node = std::move(node), .size = size});
  }

  void AddText(const RichRun& run, float glued_width) {
    const std::vector<std::string> paragraphs = Split(run.text, "\n");
    for (size_t i = 0; i < paragraphs.size() && !result_.was_cut; ++i) {
      if (i > 0 && !StartLine(run)) return;
      AddParagraph(run, paragraphs[i], i + 1 == paragraphs.size() ? glued_width : 0);
    }
  }

  void AddParagraph(const RichRun& run, std::string_view text, float glued_width) {
    while (!text.empty()) {
      const bool at_start = Line().pieces.empty();
      size_t fitting = FitOnLine(text, run.style, Room(), at_start || OnLastLine());
      // The text fits, but perhaps not with the punctuation that follows it. With 100 of room,
      // words 96 wide and a comma 6 wide, the second try has 94, so the end of the text moves to
      // the next line and the comma can follow it there.
      if (fitting == text.size() && glued_width > 0) {
        fitting = FitOnLine(text, run.style, Room() - glued_width, at_start);
      }
      // Takes one character even if it is too wide, or the loop would never advance. On a line
      // that already holds something, 0 is fine: nothing is added and the text is tried again on a
      // fresh line.
      if (fitting == 0 && at_start) fitting = FirstCharacters(text, 1).size();
      std::string_view words = text.substr(0, fitting);
      text.remove_prefix(fitting);
      // The end of the run keeps its trailing spaces, as the next run may go on along this line.
      // At a break inside the run, the spaces on both sides are dropped instead.
      if (text.empty()) return AppendWords(run, words);

      while (words.ends_with(' ')) words.remove_suffix(1);
      while (text.starts_with(' ')) text.remove_prefix(1);
      AppendWords(run, words);
      if (!StartLine(run)) return;
    }
  }

  void AppendWords(const RichRun& run, std::string_view words) {
    if (words.empty()) return;
    Size size{TextWidth(words, run.style), LineHeight(run.style) - run.style.line_gap};
    // Spaces may hang past the end of the line, and take no room there.
    if (words.ends_with(' ')) size.width = std::clamp(Room(), 0.0F, size.width);
    Append({.run = &run, .text = std::string(words), .size = size});
  }

  void Append(RichPiece piece) {
    Size& size = Line().size;
    size = {size.width + piece.size.width, std::max(size.height, piece.size.height)};
    Line().pieces.push_back(std::move(piece));
  }

  // `result_.lines` holds at least one line by now, so a `max_lines_` of 0 never matches and sets
  // no limit.
  bool OnLastLine() const { return std::cmp_equal(result_.lines.size(), max_lines_); }

  // False when the limit allows no further line.
  bool StartLine(const RichRun& run) {
    if (OnLastLine()) {
      EndWithEllipsis(run);
      return false;
    }
    // A line left without pieces, as between two newlines, still gets the height of a line of
    // text.
    if (Line().pieces.empty()) Line().size.height = LineHeight(run.style) - run.style.line_gap;
    result_.lines.emplace_back();
    return true;
  }

  void EndWithEllipsis(const RichRun& run) {
    result_.was_cut = true;
    const float needed = TextWidth(kEllipsis, run.style);
    std::vector<RichPiece>& pieces = Line().pieces;
    // Takes characters off the end, or a whole node at once, until the ellipsis fits. With a width
    // of 100, 95 used and an ellipsis of 12, it goes on until at most 88 is used. The shortened
    // text is measured anew and put back in the style of its own run.
    while (!pieces.empty() && Room() < needed) {
      RichPiece last = std::move(pieces.back());
      pieces.pop_back();
      Line().size.width -= last.size.width;
      if (last.node) continue;
      DropLastCharacter(last.text);
      AppendWords(*last.run, last.text);
    }
    // Added even when the line has been emptied and is still too narrow for it.
    AppendWords(run, kEllipsis);
  }

  float width_;
  int max_lines_;
  RichLines result_;
};

}  // namespace

RichLines BreakIntoLines(const RichRuns& runs, float width, int max_lines) {
  return LineBreaker(width > 0 ? width : kUnlimitedWidth, max_lines).Break(runs);
}

}  // namespace corvanth
