// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <string>

#include "ui/application.h"

class QFileDialog;
class QWidget;

namespace kn::ui::qt {

// The error box: a modal message box with the window's caption. Information boxes are modal
// message boxes too, in the window's palette and with the game's icon.
class QtErrorBox : public ErrorBox {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Show(const std::string& message) override;
  bool Ask(const std::string& message) override;
  bool Confirm(const std::string& message) override;
  void ShowInfo(const InfoText& info) override;

 private:
  bool AskYesNo(QMessageBox::Icon icon, const std::string& message);

  QWidget* parent_ = nullptr;
};

// File dialogs with the game's titles, filters and folder; the remembered name is proposed.
class QtDialogHost : public DialogHost {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::string> Run(const FileDialog& dialog) override;
  // Gives a Qt dialog the game dialog's title, filters, folder and proposed name.
  static void Configure(QFileDialog& qdialog, const FileDialog& dialog);

 private:
  QWidget* parent_ = nullptr;
};

// Drives the game's event loop from one QTimer, re-armed at the next due tick.
class QtLoopDriver {
 public:
  explicit QtLoopDriver(EventLoop& loop);

 private:
  void Rearm();
  EventLoop& loop_;
  QTimer timer_;
};

}  // namespace kn::ui::qt
