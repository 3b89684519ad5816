// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/info_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/qt/design_palette.h"

namespace kn::ui::qt {
namespace {

constexpr int kTextWidth = 380;

QString Html(const InfoText& info) {
  QString html = "<p><b>" + QString::fromStdString(info.heading).toHtmlEscaped() + "</b></p>";
  for (const std::string& paragraph : info.paragraphs)
    html += "<p>" + QString::fromStdString(paragraph).toHtmlEscaped() + "</p>";
  return html;
}

}  // namespace

InfoBox::InfoBox(const InfoText& info, QWidget* parent)
    : QDialog(parent), text_(new QTextBrowser(this)), close_(new QPushButton("Закрыть", this)) {
  setWindowTitle(QString::fromStdString(info.caption));
  // A box is a window of its own and takes no palette from the game window by itself.
  setPalette(parent != nullptr ? parent->palette() : DesignPalette());
  auto* icon = new QLabel(this);
  const QIcon window_icon = QApplication::windowIcon();
  icon->setPixmap(window_icon.isNull()
                      ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64)
                      : window_icon.pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop);

  // Read-only, but with a caret that the arrows move, so that a reader speaks line by line.
  text_->setHtml(Html(info));
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setFocusPolicy(Qt::StrongFocus);
  text_->setFrameShape(QFrame::NoFrame);
  text_->viewport()->setAutoFillBackground(false);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setAccessibleName(windowTitle());
  text_->installEventFilter(this);
  // As tall as the text at its width: the whole text shows, with nothing to scroll.
  text_->setLineWrapMode(QTextEdit::FixedPixelWidth);
  text_->setLineWrapColumnOrWidth(kTextWidth);
  const int margins = 2 * static_cast<int>(text_->document()->documentMargin());
  text_->setFixedSize(kTextWidth + margins, static_cast<int>(text_->document()->size().height()));
  setAccessibleDescription(Text());

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(close_, QDialogButtonBox::AcceptRole);
  close_->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* content = new QHBoxLayout;
  content->addWidget(icon);
  content->addWidget(text_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(content);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  close_->setFocus();
}

// Enter closes the box from the text as well; the text would take it for itself.
bool InfoBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QString InfoBox::Text() const {
  return text_->toPlainText();
}

}  // namespace kn::ui::qt
