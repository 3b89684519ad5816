// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/component.h"

namespace kn::ui {

class FileDialog;

// Shows a file dialog and answers with the chosen path, or nothing when cancelled: a
// QFileDialog in the program, a scripted answer in tests.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  virtual std::optional<std::string> Run(const FileDialog& dialog) = 0;
};

struct FileFilter {
  std::string description;  // "Ini files (*.ini)"
  std::string pattern;      // "*.INI"
};

class FileDialog : public Component {
 public:
  enum class Kind { kOpen, kSave };
  struct Settings {
    Kind kind;
    std::string title;
    std::vector<FileFilter> filters;
    std::string initial_dir;
    std::string default_ext;  // without the dot; empty for none
  };

  FileDialog(std::string name, Settings settings, DialogHost& host)
      : Component(std::move(name)), settings_(std::move(settings)), host_(host) {}

  const Settings& GetSettings() const { return settings_; }
  // The last file chosen in this dialog during the run; empty until one is chosen.
  const std::string& FileName() const { return file_name_; }

  // Shows the dialog with the remembered name proposed; a cancel keeps that name.
  bool Execute() {
    std::optional<std::string> chosen = host_.Run(*this);
    if (!chosen) return false;
    file_name_ = *chosen;
    return true;
  }

 private:
  Settings settings_;
  DialogHost& host_;
  std::string file_name_;
};

}  // namespace kn::ui
