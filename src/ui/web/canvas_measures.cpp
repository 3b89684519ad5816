// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/canvas_measures.h"

#include <emscripten/emscripten.h>

#include <cmath>

namespace kn::ui::web {
namespace {

EM_JS(double, TextAdvance, (const char* font, const char* text),
      { return Module.knPage.measure(UTF8ToString(font), UTF8ToString(text)).width; });
EM_JS(double, LineHeight, (const char* font),
      { return Module.knPage.lineHeight(UTF8ToString(font)); });
EM_JS(double, InkEdge, (const char* font, const char* text, int right), {
  const metrics = Module.knPage.measure(UTF8ToString(font), UTF8ToString(text));
  return right ? metrics.actualBoundingBoxRight : -metrics.actualBoundingBoxLeft;
});

// Measured at the model's own size: the room laid out in model pixels.
class CanvasTextMeasure : public TextMeasure {
 public:
  explicit CanvasTextMeasure(const Font& font) : css_(CssFont(font, 1)) {}
  int Width(const std::string& text) const override {
    return static_cast<int>(std::ceil(TextAdvance(css_.c_str(), text.c_str())));
  }
  int Height() const override { return static_cast<int>(std::ceil(LineHeight(css_.c_str()))); }

 private:
  std::string css_;
};

}  // namespace

std::string CssFont(const Font& font, double scale) {
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold) css += "bold ";
  css += std::to_string(font.pixel_height * scale) + "px ";
  css += font.family == "Comic Sans MS"
             ? "\"Comic Sans MS\", \"Comic Neue\", \"DejaVu Sans\", sans-serif"
             : "\"" + font.family + "\", \"Liberation Sans\", Arial, \"DejaVu Sans\", sans-serif";
  return css;
}

std::unique_ptr<TextMeasure> CanvasMeasures::In(const Font& font) const {
  return std::make_unique<CanvasTextMeasure>(font);
}

CaptionInk CanvasMeasures::InkAt(const Font& font, int device_pixel_size,
                                 const std::string& text) const {
  Font sized = font;
  sized.pixel_height = device_pixel_size;
  const std::string css = CssFont(sized, 1);
  return {TextAdvance(css.c_str(), text.c_str()), InkEdge(css.c_str(), text.c_str(), 0),
          InkEdge(css.c_str(), text.c_str(), 1), LineHeight(css.c_str())};
}

}  // namespace kn::ui::web
