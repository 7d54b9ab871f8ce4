/*
 * Turns encoded pictures, SVG markup and text into bitmaps through SDL's libraries, and also saves
 * and resizes bitmaps. The loading paths end in ToBitmap, which owns the surface, converts it to
 * RGBA and turns a null one into SDL's error. DecodeImage reads the size from the raw header
 * before a decoder runs. A whole SVG document is reduced to its inner elements and view, which are
 * then wrapped in a new document of the wanted size. Text is rendered entirely under the font
 * mutex.
 */
#include "engine/graphics/imaging.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <sstream>

#include "base/text.h"

namespace corvanth {
namespace {

constexpr int kEmojiFontSize = 109;
constexpr size_t kMaxFileBytes = size_t{256} << 20;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The codecs start themselves on first use, which is not safe from two threads at once.
void StartCodecs() {
  // The language initialises a static local once and makes other threads wait for it, so no lock
  // is needed here.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SDL_RWops* Stream(std::string_view bytes) {
  // SDL reads the caller's bytes in place, so they must outlive the stream. DecodeImage's limit of
  // 256 MiB keeps its sizes within an int.
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Takes over the surface, which is null when the call that made it failed.
Result<Bitmap> ToBitmap(SDL_Surface* made) {
  const Surface source(made, SDL_FreeSurface);
  if (!source) return Error{SDL_GetError()};
  const Surface rgba(SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return Error{SDL_GetError()};
  Bitmap bitmap(rgba->w, rgba->h);
  if (bitmap.Empty()) return bitmap;
  const auto* row = static_cast<const char*>(rgba->pixels);
  // SDL may pad its rows, so the source advances by pitch while each copy takes only the visible
  // pixels.
  for (int y = 0; y < bitmap.height; ++y, row += rgba->pitch) {
    std::memcpy(&bitmap.At(0, y), row, sizeof(Color) * bitmap.width);
  }
  return bitmap;
}

int64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  int64_t value = 0;
  // The cast matters where char is signed: 0xFF would otherwise become -1 and set all the higher
  // bits. Bytes 0x01 0x2C give 1 * 256 + 44 = 300.
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

std::optional<int64_t> LongerSideOfPng(std::string_view bytes) {
  // The signature takes 8 bytes, and the chunk's length and name 4 each, so width starts at 16 and
  // height at 20, ending at 24.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Walks the segments up to the one that starts the frame.
std::optional<int64_t> LongerSideOfJpeg(std::string_view bytes) {
  // Starts behind the two opening bytes. Nine bytes must remain because the frame's size is read
  // from at + 5 to at + 8. Each round that goes on moves forward, even when a segment claims
  // length 0, so damaged input cannot loop forever.
  for (size_t at = 2; at + 9 <= bytes.size() && BigEndian(bytes, at, 1) == 0xFF;) {
    const int64_t marker = BigEndian(bytes, at + 1, 1);
    // These three lie among the frame markers but start no frame.
    const bool is_table = marker == 0xC4 || marker == 0xC8 || marker == 0xCC;
    if (marker >= 0xC0 && marker <= 0xCF && !is_table) {
      // Marker, length and sample precision take 5 bytes; height and then width follow, 2 bytes
      // each.
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    const bool has_length = marker >= 0xC0 && (marker < 0xD0 || marker > 0xD9);
    if (marker == 0xFF) {
      // Extra 0xFF bytes may pad a marker, so this moves by one and looks again.
      ++at;
    } else if (has_length) {
      // The length counts its own two bytes but not the marker's two: a length of 16 moves on by
      // 18.
      at += 2 + BigEndian(bytes, at + 2, 2);
    } else {
      break;
    }
  }
  return std::nullopt;
}

// The numbers in an attribute of an opening tag.
std::vector<float> AttributeNumbers(std::string_view tag, const std::string& name) {
  // The leading space keeps "width" from matching inside "stroke-width".
  const size_t at = tag.find(" " + name + "=");
  if (at == std::string_view::npos) return {};
  // Skips the name plus three characters: the space, the equals sign and the opening quote. The
  // minimum covers a tag that ends right after the equals sign.
  const std::string_view rest = tag.substr(std::min(tag.size(), at + name.size() + 3));
  std::istringstream text(ReplaceAll(rest, ",", " "));
  std::vector<float> numbers;
  // Stops at the first thing that is not a number, normally the closing quote.
  for (float number = 0; text >> number;) numbers.push_back(number);
  return numbers;
}

Rect ViewOf(std::string_view tag) {
  const std::vector<float> box = AttributeNumbers(tag, "viewBox");
  if (box.size() == 4) return {box[0], box[1], box[2], box[3]};
  const std::vector<float> width = AttributeNumbers(tag, "width");
  const std::vector<float> height = AttributeNumbers(tag, "height");
  return width.empty() || height.empty() ? Rect{} : Rect{0, 0, width[0], height[0]};
}

Result<Bitmap> RenderText(const char* font_path, int size, int style, std::string_view text) {
  const std::lock_guard lock(FontLibraryMutex());
  // SDL_ttf counts its starts, so each successful one here is paired with the TTF_Quit below.
  if (TTF_Init() != 0) return Error{TTF_GetError()};
  SDL_Surface* surface = nullptr;
  if (TTF_Font* font = TTF_OpenFont(font_path, size)) {
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    // The copy supplies the terminating zero that a string_view need not have.
    surface = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {255, 255, 255, 255});
    TTF_CloseFont(font);
  }
  // Runs before TTF_Quit so that the error text still belongs to the failed call. A font that did
  // not open arrives here as a null surface.
  Result<Bitmap> bitmap = ToBitmap(surface);
  TTF_Quit();
  return bitmap;
}

// Resizes the rows with a tent filter and turns them into columns, so that two passes do both axes.
Bitmap ResizeRowsAndTranspose(const Bitmap& source, int width) {
  Bitmap result(source.height, width);
  const float step = static_cast<float>(source.width) / static_cast<float>(width);
  // Shrinking widens the filter to cover the skipped pixels; enlarging keeps it at 1 to blend
  // neighbours. From 100 to 20 pixels, step is 5 and reach 4, so x = 0 has its centre at 2 and
  // reads pixels 0 to 6.
  const float reach = std::max(1.0F, step * 0.8F);
  for (int x = 0; x < width; ++x) {
    const float centre = (static_cast<float>(x) + 0.5F) * step - 0.5F;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
    const int last = std::min(source.width - 1, static_cast<int>(centre + reach));
    for (int y = 0; y < source.height; ++y) {
      float red = 0, green = 0, blue = 0, alpha = 0, total = 0;
      for (int from = first; from <= last; ++from) {
        const float weight = std::max(0.0F, reach - std::abs(static_cast<float>(from) - centre));
        const Color pixel = source.At(from, y);
        // Colours are weighted by alpha, so the source must not be premultiplied. A red of 200
        // beside a clear pixel of equal weight stays 200, while its alpha of 255 becomes 128.
        const float cover = weight * pixel.a;
        red += cover * pixel.r;
        green += cover * pixel.g;
        blue += cover * pixel.b;
        alpha += cover;
        total += weight;
      }
      // With only clear pixels in reach there is no colour to average, and the division below
      // would be by zero.
      if (alpha <= 0) continue;
      const auto byte = [](float value) { return static_cast<uint8_t>(value + 0.5F); };
      result.At(y, x) = {byte(red / alpha), byte(green / alpha), byte(blue / alpha),
                         byte(alpha / total)};
    }
  }
  return result;
}

}  // namespace

std::mutex& FontLibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

Result<Bitmap> DecodeImage(std::string_view bytes, int max_side) {
  const bool is_png = bytes.starts_with("\x89PNG");
  if (!is_png && !bytes.starts_with("\xFF\xD8")) return Fail("not a PNG or JPEG picture");
  const std::optional<int64_t> side = is_png ? LongerSideOfPng(bytes) : LongerSideOfJpeg(bytes);
  if (!side) return Fail("the picture's header is damaged");
  // Compared as 64 bits, since a PNG header can state sides beyond the range of int.
  if (*side > max_side || bytes.size() > kMaxFileBytes) {
    return Fail("the picture is too large: the limit is %d pixels a side", max_side);
  }
  StartCodecs();
  // The 1 makes SDL_image close the stream, even on failure.
  return ToBitmap(IMG_LoadTyped_RW(Stream(bytes), 1, is_png ? "PNG" : "JPG"));
}

Result<> SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  StartCodecs();
  std::error_code ignored;  // Saving reports it.
  std::filesystem::create_directories(path.parent_path(), ignored);
  // The surface borrows the bitmap's pixels without copying them. The const_cast only satisfies
  // SDL's signature, as saving just reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                            32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    return Fail("%s: %s", path.string(), SDL_GetError());
  }
  return {};
}

Result<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) {
  const size_t open = svg.find("<svg");
  const size_t body = svg.find('>', open);
  const size_t close = svg.rfind("</svg>");
  // A missing "<svg" or '>' leaves body at npos, which is never below close, so the second test
  // catches both.
  if (close == std::string_view::npos || body >= close) return Fail("not an SVG drawing");
  return RasterizeSvgElements(svg.substr(body + 1, close - body - 1),
                              ViewOf(svg.substr(open, body - open)), width, height);
}

Result<Bitmap> RasterizeSvgElements(std::string_view elements, Rect view, int width, int height) {
  if (view.Empty()) return Fail("the drawing has no viewBox");
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxImageSide) {
    return Fail("cannot draw at %d by %d pixels", width, height);
  }
  const double across = static_cast<double>(width) / view.width;
  const double down = static_cast<double>(height) / view.height;
  // Scales first, then moves the view's corner to the origin. A view from x = 10, 100 wide, drawn
  // 200 wide has across = 2 and a shift of -20: 10 lands on 0 and 110 on 200.
  const std::string svg =
      Format("<svg width='%d' height='%d'><g transform='matrix(%f 0 0 %f %f %f)'>%s</g></svg>",
             width, height, across, down, -view.x * across, -view.y * down, elements);
  // Closed here because IMG_LoadSVG_RW leaves the stream open. It is declared after svg, so it
  // goes before the text it reads.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(Stream(svg), SDL_RWclose);
  return ToBitmap(IMG_LoadSVG_RW(stream.get()));
}

Result<Bitmap> RasterizeEmoji(std::string_view emoji) {
  Result<Bitmap> bitmap = RenderText(kEmojiFontPath, kEmojiFontSize, TTF_STYLE_NORMAL, emoji);
  // Rendering can succeed yet show nothing, so at least one pixel must have some alpha.
  if (!bitmap || std::ranges::none_of(bitmap->pixels, &Color::a)) {
    return Fail("%s has no picture for \"%s\"", kEmojiFontPath, emoji);
  }
  return bitmap;
}

Result<Bitmap> RasterizeCaption(std::string_view text, int pixel_size, bool bold) {
  if (text.empty()) return Bitmap();
  return RenderText(kTextFontPath, std::max(1, pixel_size),
                    bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL, text);
}

Bitmap Resize(const Bitmap& source, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // These early returns also keep zero sizes out of the filter's divisions.
  if (source.Empty()) return {width, height};
  if (width == source.width && height == source.height) return source;
  // The second pass turns the picture back upright: 100 by 50 becomes 50 by 20, then 20 by 10.
  return ResizeRowsAndTranspose(ResizeRowsAndTranspose(source, width), height);
}

}  // namespace corvanth
