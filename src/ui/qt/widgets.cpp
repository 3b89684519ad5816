// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/widgets.h"

#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>
#include <utility>
#include <vector>

#include "ui/qt/design_look.h"

namespace kn::ui::qt {

QColor ToQColor(Color color, const QPalette& palette) {
  if (color == clWindowText) return palette.color(QPalette::WindowText);
  if (color == clBtnFace) return palette.color(QPalette::Button);
  if (color == clWindow) return palette.color(QPalette::Base);
  return QColor::fromRgb(color & 0xFFFFFF);
}

namespace {

// The design's faces rarely exist here. Each design family is matched once to the first of
// its stand-ins that is installed (all have Cyrillic letters), so that no font sends the
// font matcher looking for a missing face again: that search is the dearest part of
// making the window.
QString InstalledFamily(const std::string& family) {
  static std::vector<std::pair<std::string, QString>> matched;
  for (const auto& [design, installed] : matched)
    if (design == family) return installed;
  const QStringList stand_ins =
      family == "Comic Sans MS"
          ? QStringList{"Comic Sans MS", "Comic Neue", "DejaVu Sans"}
          : QStringList{QString::fromStdString(family), "Liberation Sans", "DejaVu Sans"};
  // Looked up in the list of installed families: asking the font database about a missing
  // family sends fontconfig through all its substitution rules, a few milliseconds each time.
  static const QStringList families = QFontDatabase::families();
  QString installed = stand_ins.back();
  for (const QString& candidate : stand_ins) {
    if (families.contains(candidate, Qt::CaseInsensitive)) {
      installed = candidate;
      break;
    }
  }
  return matched.emplace_back(family, installed).second;
}

}  // namespace

QFont ToQFont(const Font& font) {
  // A handful of fonts serve every control, and each sync asks again: each is made once.
  static std::vector<std::pair<Font, QFont>> made;
  for (const auto& [known, qfont] : made)
    if (known == font) return qfont;
  QFont result(InstalledFamily(font.family));
  result.setPixelSize(font.pixel_height);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  return made.emplace_back(font, result).second;
}

namespace {

// Menu bar titles padded by 5 px at the sides and 2 px above and below, and no line under
// the bar or its titles.
class PlainMenuBarStyle : public QProxyStyle {
 public:
  // On the game's own style: without one, a proxy takes the style -style asked for.
  PlainMenuBarStyle() : QProxyStyle(NewDesignStyle()) {}
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    if (type == CT_MenuBarItem) return contents + QSize(10, 4);
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarEmptyArea) {
      painter->fillRect(option->rect, option->palette.window());
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool open =
        option->state.testFlag(State_Selected) && option->state.testFlag(State_Sunken);
    if (element == CE_MenuBarItem && !open) {
      painter->save();
      painter->setPen(option->palette.window().color());
      painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
      painter->restore();
    }
  }
};

}  // namespace

void MakeMenuBarPlain(QMenuBar* bar) {
  // A style, not a style sheet: a sheet would restyle the bar and each of its menus at
  // start, a dear part of the first frame.
  static PlainMenuBarStyle* style = new PlainMenuBarStyle;  // lives as long as the program
  bar->setStyle(style);
}

}  // namespace kn::ui::qt
