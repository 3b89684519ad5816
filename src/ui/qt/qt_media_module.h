#pragma once

// What the media module offers the game. The module links Qt Multimedia; the game only
// sees these classes and loads the module on the first file it really plays, so that a run
// without media never brings Qt Multimedia or GStreamer into the process.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace kn::ui::qt::media_module {

// Bumped whenever these classes change, so that a stale module is refused, not misused.
inline constexpr int kVersion = 1;
inline constexpr char kFactoryName[] = "kn_qt_media_create";

enum class Status { kIdle, kLoading, kPlaying, kEnded, kFailed };

// Told when a file cannot be opened or played: its path and the media system's words.
using Report = std::function<void(const QString& path, const QString& error)>;

// One sound player: opening a file stops and replaces what it had.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void Open(const QString& path) = 0;
  // From the start, without waiting for the end.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual Status GetStatus() const = 0;
};

// A clip looping in a widget, centred at its own size on the button face.
class Screen {
 public:
  virtual ~Screen() = default;
  // Showing the clip that already shows changes nothing.
  virtual void Show(const QString& path) = 0;
  virtual void Stop() = 0;
  virtual Status GetStatus() const = 0;
  // How many times the clip has come back to its start.
  virtual int Loops() const = 0;
};

class Module {
 public:
  virtual ~Module() = default;
  virtual std::unique_ptr<Channel> NewChannel() = 0;
  // The screen lives inside area and goes with it.
  virtual std::unique_ptr<Screen> NewScreen(QWidget* area) = 0;
};

// The module's one exported function: nullptr when it was built for another kVersion.
using Factory = Module* (*)(int version, Report report);

}  // namespace kn::ui::qt::media_module
