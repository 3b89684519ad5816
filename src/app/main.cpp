#include <QApplication>
#include <chrono>

#include "app/form1.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_window.h"
#include "ui/qt/widgets.h"

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Until sounds and clips have their player, effects are silent.
class SilentMedia : public kn::ui::MediaBackend {
 public:
  void Open(const kn::ui::MediaPlayer&) override {}
  void Play(const kn::ui::MediaPlayer&) override {}
  void Stop(const kn::ui::MediaPlayer&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  QApplication qt_app(argc, argv);
  QApplication::setFont(kn::ui::qt::ToQFont(kn::ui::Font{}));
  kn::ui::SystemClock clock;
  kn::ui::MersenneRandom random(ClockSeed);
  kn::ui::qt::QtErrorBox error_box;
  kn::ui::qt::QtDialogHost dialogs;
  SilentMedia media;
  kn::ui::Application app({clock, random, error_box, dialogs, media});

  kn::app::TForm1 form(app);
  form.FormCreate();
  kn::ui::qt::QtWindow window(app, form.Form1);
  error_box.SetParent(&window);
  dialogs.SetParent(&window);
  kn::ui::qt::QtLoopDriver driver(app.Loop());
  window.show();
  return QApplication::exec();
}
