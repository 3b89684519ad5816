// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_form_window.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <cmath>

#include "ui/charts.h"
#include "ui/input_controls.h"
#include "ui/presentation.h"
#include "ui/qt/chart_widgets.h"
#include "ui/qt/design_palette.h"
#include "ui/qt/keyboard_binding.h"
#include "ui/qt/widgets.h"
#include "ui/window_placement.h"

namespace kn::ui::qt {
namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The cells of a Grid, asked for only as the view shows them.
class GridModel : public QAbstractTableModel {
 public:
  GridModel(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : grid_.RowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(grid_.Columns().size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Text(grid_.Cell(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return Text(grid_.Columns().at(static_cast<std::size_t>(section)));
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const Grid& grid_;
};

// Each column as wide as its title and its first rows need: Qt's own fitting would measure
// every row of a long table.
void FitColumns(QTableView& table, const Grid& grid) {
  constexpr int kRowsMeasured = 50;
  const QFontMetrics cells(table.font());
  const QFontMetrics titles(table.horizontalHeader()->font());
  for (int column = 0; column < static_cast<int>(grid.Columns().size()); ++column) {
    int width = titles.horizontalAdvance(Text(grid.Columns()[static_cast<std::size_t>(column)]));
    for (int row = 0; row < std::min(grid.RowCount(), kRowsMeasured); ++row)
      width = std::max(width, cells.horizontalAdvance(Text(grid.Cell(row, column))));
    table.setColumnWidth(column, width + 14);
  }
}

}  // namespace

QtFormWindow::QtFormWindow(Application& app, Form& form, int min_width, int min_height,
                           QWidget* owner)
    : QWidget(owner, Qt::Window), app_(app), form_(form) {
  setPalette(DesignPalette());
  setAutoFillBackground(true);
  setFont(ToQFont(Font{}));
  setMinimumSize(min_width, min_height);
  for (Control* child : form_.Children()) Build(*child);
  new KeyboardBinding(this, form_, app_,
                      [this](const Control& control) { return WidgetOf(control); });
  resize(form_.Bounds().width, form_.Bounds().height);
  if (owner != nullptr) PlaceBeside(*owner, min_width, min_height);
  Bind(form_, [this] {
    setWindowTitle(Text(form_.Caption()));
    if (form_.Visible() == isVisible()) return;
    if (!form_.Visible()) {
      hide();
      return;
    }
    show();
    raise();
    activateWindow();
  });
}

void QtFormWindow::PlaceBeside(const QWidget& owner, int min_width, int min_height) {
  // The frame is not there before the window is shown: the owner's frame stands in for it.
  const QRect owner_frame = owner.frameGeometry();
  const QRect owner_client = owner.geometry();
  const int frame_width = owner_frame.width() - owner_client.width();
  const int frame_height = owner_frame.height() - owner_client.height();
  QRect area = owner.screen()->availableGeometry();
  // At a fractional scale the area is rounded up to whole logical pixels, which may reach a
  // device pixel past the screen's edge.
  if (const qreal scale = owner.devicePixelRatioF(); scale != std::floor(scale))
    area.adjust(0, 0, -1, -1);
  const Rect placed = FitInside({owner_frame.left() + 40, owner_frame.top() + 40,
                                 width() + frame_width, height() + frame_height},
                                {area.left(), area.top(), area.width(), area.height()},
                                min_width + frame_width, min_height + frame_height);
  resize(placed.width - frame_width, placed.height - frame_height);
  move(placed.left, placed.top);
}

// The bindings detach every view as they go, before the widgets.
QtFormWindow::~QtFormWindow() = default;

void QtFormWindow::Bind(Component& component, std::function<void()> sync) {
  bindings_.push_back(std::make_unique<ViewBinding>(component, std::move(sync)));
}

void QtFormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  app_.Dispatch([this] { form_.SetClientSize(width(), height()); });
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
  app_.Dispatch([this] { form_.SetVisible(false); });
  event->accept();
}

void QtFormWindow::Build(Control& control) {
  // Place, visibility and the name a reader hears, for every kind.
  auto place = [&control](QWidget* widget) {
    const Rect& b = control.Bounds();
    widget->setGeometry(b.left, b.top, b.width, b.height);
    widget->setVisible(control.Visible());
    if (const QString name = Text(control.AccessibleName()); widget->accessibleName() != name)
      widget->setAccessibleName(name);
  };
  QWidget* widget = nullptr;
  if (IsChart(control)) {
    auto* view = new ChartWidget(control, this);
    Bind(control, [place, view] {
      place(view);
      view->update();
    });
    widget = view;
  } else if (auto* grid = dynamic_cast<Grid*>(&control)) {
    auto* table = new QTableView(this);
    auto* model = new GridModel(*grid, table);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move inside the table; Tab leaves it for the next control, as it leaves every
    // other control, instead of going round its cells for ever.
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    // Every row one height: the view then never measures a hundred thousand rows.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setStretchLastSection(true);
    Bind(control, [place, table, model, grid, shown = -1]() mutable {
      place(table);
      if (shown == grid->Content()) return;  // only moved: the reader keeps its place
      shown = grid->Content();
      model->Reset();
      FitColumns(*table, *grid);
    });
    widget = table;
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    auto* box = new QComboBox(this);
    for (const std::string& item : combo->Items()) box->addItem(Text(item));
    QObject::connect(box, &QComboBox::activated, [this, combo](int index) {
      app_.Dispatch([combo, index] { combo->Choose(index); });
    });
    Bind(control, [place, box, combo] {
      place(box);
      box->setCurrentIndex(combo->ItemIndex());
    });
    widget = box;
  } else if (auto* button = dynamic_cast<Button*>(&control)) {
    auto* push = new QPushButton(this);
    QObject::connect(push, &QPushButton::clicked,
                     [this, button] { app_.Dispatch([button] { button->Click(); }); });
    Bind(control, [place, push, button] {
      place(push);
      push->setText(Text(button->Caption()));
    });
    widget = push;
  } else {
    auto* label = new QLabel(this);
    Bind(control, [place, label, &control] {
      place(label);
      label->setText(Text(control.Caption()));
      label->setToolTip(Text(control.Caption()));  // a long message may be cut at the edge
    });
    widget = label;
  }
  widgets_[&control] = widget;
}

QWidget* QtFormWindow::WidgetOf(const Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

OpenWhenShown::OpenWhenShown(Application& app, Form& form, int min_width, int min_height,
                             QWidget* owner)
    // The window takes the Form's view over from here on; its owner's end ends it too.
    : watch_(form, [this, &app, &form, min_width, min_height, owner] {
        window_ = new QtFormWindow(app, form, min_width, min_height, owner);
      }) {}

OpenWhenShown::~OpenWhenShown() {
  if (window_ != nullptr && window_->parent() == nullptr) delete window_;
}

}  // namespace kn::ui::qt
