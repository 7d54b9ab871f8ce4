/*
 * Turns markup into runs of styled text, and escapes or builds such markup. `MarkupParser` reads
 * from the front: brace tags, HTML-like tags and entities are each offered the text, and what none
 * of them takes is gathered in `pending_` as plain words. `open_` is the stack of styles in force,
 * and `EndRun` turns `pending_` into a run in the style on top, so it has to be called before that
 * style changes or a handler adds to `runs_`.
 */
#include "ui/text/markup.h"

#include <cctype>

#include "base/text.h"
#include "ui/text/rich_tags.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr size_t kNone = std::string_view::npos;
// Bounds on what hostile text can cost.
constexpr size_t kLongestMarkup = 16'000;
constexpr size_t kLongestHtmlTag = 256;
// Also limits how deep `Parse` and `ParseColored` call each other, since a brace tag is parsed
// only after `ClosingBrace` accepts it.
constexpr int kDeepestNesting = 8;
constexpr int kSmallestFont = 8;
constexpr int kLargestFont = 72;

using Replacement = std::pair<std::string_view, std::string_view>;
// "@" too, since pages split their lines into columns at "@@".
constexpr Replacement kEscapes[] = {{"{", "\uE000"}, {"}", "\uE001"}, {";", "\uE002"},
                                    {"<", "\uE003"}, {">", "\uE004"}, {"&", "\uE005"},
                                    {"@", "\uE006"}};
constexpr Replacement kEntities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", " "}};

// The cast matters: `isalnum` is undefined for negative values, which the bytes of UTF-8 text can
// be where `char` is signed.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view LeadingWord(std::string_view text) {
  return {text.begin(), std::ranges::find_if_not(text, IsWordCharacter)};
}

// A tag of no kind that is drawn, standing alone: <time_left>, </time_left> or <time_left/>. Texts
// of operator events mark values with such tags, which show nothing themselves.
bool IsBareTag(std::string_view tag, std::string_view name) {
  // `tag` comes without its '>'. A name that is not empty also guarantees that `tag[1]` exists.
  // "<3>" fails here and stays visible as text.
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
  const size_t start = tag[1] == '/' ? 2 : 1;
  // For "<time_left/" the rest is "/", which is accepted; for "<time_left x" it is " x", so that
  // tag is shown as text.
  const std::string_view rest = tag.substr(start + name.size());
  return rest.empty() || (rest == "/" && start == 1);
}

// Where the brace that opens `text` closes.
size_t ClosingBrace(std::string_view text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A ninth level gives up on the brace that opens `text`. That brace is then shown as text, and
    // the ones inside it are tried in their turn.
    if (text[i] == '{' && ++depth > kDeepestNesting) return kNone;
    if (text[i] == '}' && --depth == 0) return i;
  }
  return kNone;
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
  const size_t found = tag.find(std::string(name) + "=");
  if (found == kNone) return {};
  const std::string_view value = tag.substr(found + name.size() + 1);
  if (!value.starts_with('\'') && !value.starts_with('"')) return value.substr(0, value.find(' '));
  // Without a closing quote, `find` gives npos and the value runs to the end of the tag. An
  // unquoted value ends at the first space.
  return value.substr(1, value.find(value[0], 1) - 1);
}

Color ColorOr(std::string_view text, Color fallback) {
  // A text that reads as a colour value comes before a theme colour of that name.
  if (const std::optional<Color> color = Color::FromText(text)) return *color;
  return Theme::Instance().FindColor(text).value_or(fallback);
}

class MarkupParser {
 public:
  MarkupParser(const TextStyle& style, const RichOptions& options)
      : options_(options), open_{{.style = style}} {}

  void Parse(std::string_view text) {
    while (!text.empty()) {
      size_t used = 0;
      if (text[0] == '{') used = TakeBraceTag(text);
      // For text from a player, tags in angle brackets and entities are left as plain words; brace
      // tags still work.
      if (text[0] == '<' && !options_.from_player) used = TakeHtmlTag(text);
      if (text[0] == '&' && !options_.from_player) used = TakeEntity(text);
      if (used == 0) {
        // The search starts at 1 because the first character has just been refused as a tag. This
        // always uses at least one byte, so the loop ends.
        used = std::min(text.find_first_of("{<&", 1), text.size());
        pending_ += text.substr(0, used);
      }
      text.remove_prefix(used);
    }
    EndRun();
  }

  RichRuns TakeRuns() { return std::move(runs_); }

 private:
  struct Span {
    TextStyle style;
    std::string link;
  };

  void EndRun() {
    if (pending_.empty()) return;
    const Span& span = open_.back();
    runs_.push_back({.text = UnescapeMarkup(pending_), .style = span.style, .link = span.link});
    pending_.clear();
  }

  // The Take functions give the bytes that they used: 0 when `text` does not begin with their kind.
  size_t TakeBraceTag(std::string_view text) {
    const std::string_view name = LeadingWord(text.substr(1));
    // Skips the opening brace, the name and the semicolon. In "{image;a;b}" the fields start at 7
    // and the brace closes at 10, which gives "a;b" and 11 bytes used.
    const size_t fields_start = name.size() + 2;
    if (name.empty() || !text.substr(fields_start - 1).starts_with(';')) return 0;
    const size_t close = ClosingBrace(text);
    if (close == kNone) return 0;

    EndRun();
    const std::string_view fields = text.substr(fields_start, close - fields_start);
    if (name == "wordcolor") {
      ParseColored(fields);
    } else {
      RunHandler(name, Split(fields, ";"));
    }
    return close + 1;
  }

  void RunHandler(std::string_view name, const std::vector<std::string>& fields) {
    // A name with no handler adds nothing, yet its whole tag has been used up and does not show.
    if (const RichTags::Handler* handler = RichTags::Instance().FindHandler(name)) {
      RichTag tag(fields, open_.back().style, options_, runs_);
      (*handler)(tag);
    }
  }

  void ParseColored(std::string_view fields) {
    // Splits at the first semicolon only, so the coloured text may contain more of them. With no
    // semicolon at all the tag shows nothing.
    const size_t separator = fields.find(';');
    if (separator == kNone) return;
    Span colored = open_.back();
    colored.style.color = ColorOr(fields.substr(0, separator), colored.style.color);
    // Tags left open or closed too often inside the braces end with them.
    std::vector<Span> outer = std::exchange(open_, {colored});
    // `Parse` ends its last run before it returns, so the inner text gets its colour before the
    // outer styles come back.
    Parse(fields.substr(separator + 1));
    open_ = std::move(outer);
  }

  size_t TakeHtmlTag(std::string_view text) {
    // The '>' must come within the first 256 bytes, or the '<' is plain text.
    const size_t close = text.substr(0, kLongestHtmlTag).find('>');
    if (close == kNone) return 0;
    const bool closes = text[1] == '/';
    const std::string_view tag = text.substr(0, close);
    const std::string_view name = LeadingWord(tag.substr(closes ? 2 : 1));
    const bool is_span = name == "font" || name == "b" || name == "u" || name == "a";
    if (!is_span && name != "br" && name != "img") return IsBareTag(tag, name) ? close + 1 : 0;

    EndRun();
    if (name == "br") {
      // The newline opens the next run: "a<br>b" gives "a" and then "\nb".
      pending_ = "\n";
    } else if (name == "img") {
      RunHandler("image",
                 {std::string(Attribute(tag, "src")), std::string(Attribute(tag, "height"))});
    } else if (!closes) {
      open_.push_back(OpenSpan(name, tag));
    } else if (open_.size() > 1) {
      // A closing tag ends the latest open one, whatever its name. The base style at the bottom
      // stays, since `EndRun` and `OpenSpan` read `open_.back()` without a check.
      open_.pop_back();
    }
    return close + 1;
  }

  Span OpenSpan(std::string_view name, std::string_view tag) const {
    // Starts from a copy of the enclosing span, so nested tags add to its style and keep its link.
    Span span = open_.back();
    if (name == "b") span.style.bold = true;
    if (name == "u" || name == "a") span.style.underline = true;
    if (name == "a") {
      span.link = UnescapeMarkup(Attribute(tag, "href"));
      span.style.color = Theme::GetColor("link");
    }
    // Comes after the link colour, so that a colour given in the tag itself wins. A size of 200
    // becomes 72, and one of 3 becomes 8.
    span.style.color = ColorOr(Attribute(tag, "color"), span.style.color);
    if (const std::optional<int> size = ParseInt(Attribute(tag, "size"))) {
      span.style.size = static_cast<float>(std::clamp(*size, kSmallestFont, kLargestFont));
    }
    return span;
  }

  size_t TakeEntity(std::string_view text) {
    for (const auto& [entity, character] : kEntities) {
      if (!text.starts_with(entity)) continue;
      // Goes straight to `pending_` and is not read again, so "&lt;b&gt;" shows as "<b>" and opens
      // no tag.
      pending_ += character;
      return entity.size();
    }
    return 0;
  }

  const RichOptions& options_;
  std::vector<Span> open_;  // Never empty; the last one styles `pending_`.
  std::string pending_;
  RichRuns runs_;
};

}  // namespace

RichRuns ParseMarkup(std::string_view markup, const TextStyle& style, const RichOptions& options) {
  MarkupParser parser(style, options);
  // Markup beyond the limit is dropped, not refused.
  parser.Parse(markup.substr(0, kLongestMarkup));
  return parser.TakeRuns();
}

std::string PlainTextOf(std::string_view markup) {
  std::string text;
  for (const RichRun& run : ParseMarkup(markup, {})) text += run.text;
  return text;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped(text);
  for (const auto& [plain, stand_in] : kEscapes) escaped = ReplaceAll(escaped, plain, stand_in);
  return escaped;
}

std::string UnescapeMarkup(std::string_view text) {
  std::string restored(text);
  for (const auto& [plain, stand_in] : kEscapes) {
    if (restored.find(stand_in) != kNone) restored = ReplaceAll(restored, stand_in, plain);
  }
  return restored;
}

std::string Colored(std::string_view markup, Color color) {
  // `markup` is still parsed, so its braces must balance or the tag closes early; plain words can
  // go through `EscapeMarkup` first. Each use adds a level of nesting.
  return Format("{wordcolor;%s;%s}", color.Hex(), markup);
}

std::string HtmlTool::GetHtml(std::string_view markup, Color color, std::optional<int> font_size) {
  // Without a size the attribute is left out, and the text keeps the size around it.
  const std::string size = font_size ? Format(" size='%d'", *font_size) : "";
  return Format("<font color='#%s'%s>%s</font>", color.Hex(), size, markup);
}

}  // namespace corvanth
