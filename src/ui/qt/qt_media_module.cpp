// The media module: sound players and clip screens on Qt Multimedia (GStreamer). Built as a
// shared module beside the executable and loaded only when the game first plays a file.

#include "ui/qt/qt_media_module.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>
#include <type_traits>

namespace kn::ui::qt::media_module {
namespace {

// A sound server or an ALSA playback device: with neither there is nothing to hear.
bool SoundOutputExists() {
#ifdef Q_OS_LINUX
  if (qEnvironmentVariableIsSet("PULSE_SERVER")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() &&
      (QFileInfo::exists(runtime + "/pulse/native") || QFileInfo::exists(runtime + "/pipewire-0")))
    return true;
  if (QFileInfo::exists("/run/pulse/native")) return true;
  return !QDir("/dev/snd").entryList({"pcmC*p"}, QDir::System).isEmpty();
#else
  return true;
#endif
}

QtMessageHandler previous_handler = nullptr;

// Without a sound server Qt's own device list says so on every start; that is no news here.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("PulseAudioService:"))) return;
  previous_handler(type, context, message);
}

// Runs before GStreamer starts. Where no sound device exists, sounds go to GStreamer's fake
// audio sink, which keeps time like a real one: they play silently, and the automatic sink
// does not probe for absent servers and cards and fill stderr with their complaints. What
// the user has set in the environment wins.
void PrepareEnvironment() {
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  if (SoundOutputExists()) return;
  if (!qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK"))
    qputenv("GST_PLUGIN_FEATURE_RANK", "fakeaudiosink:MAX");
  previous_handler = qInstallMessageHandler(QuietHandler);
}

// An ended sound that has been opened again, and so rewound, is ready, not ended.
Status StatusOf(const QMediaPlayer* player, bool failed, bool played) {
  if (failed) return Status::kFailed;
  if (player == nullptr) return Status::kIdle;
  switch (player->mediaStatus()) {
    case QMediaPlayer::EndOfMedia:
      return played ? Status::kEnded : Status::kIdle;
    case QMediaPlayer::InvalidMedia:
      return Status::kFailed;
    case QMediaPlayer::NoMedia:
      return Status::kIdle;
    default:
      break;
  }
  if (player->playbackState() == QMediaPlayer::PlayingState) return Status::kPlaying;
  if (player->mediaStatus() == QMediaPlayer::LoadingMedia) return Status::kLoading;
  return Status::kIdle;
}

QUrl UrlOf(const QString& path) {
  return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

// Each new file gets a player of its own: what the last one still had to say about its
// file, an error above all, goes with it and is never taken for news of the new one.
class SoundChannel final : public Channel {
 public:
  explicit SoundChannel(Report report) : report_(std::move(report)) {}

  void Open(const QString& path) override {
    played_ = false;
    if (player_ != nullptr && path == path_ && !failed_) {
      player_->stop();  // loaded already: stopping takes it back to the start
      return;
    }
    player_.reset();  // before its output
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    path_ = path;
    failed_ = false;
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred,
                     [this](QMediaPlayer::Error, const QString& error) {
                       failed_ = true;
                       report_(path_, error);
                     });
    player_->setSource(UrlOf(path));
  }
  void Play() override {
    if (player_ == nullptr || failed_) return;
    played_ = true;
    player_->play();
  }
  void Stop() override {
    if (player_ != nullptr) player_->stop();
  }
  Status GetStatus() const override { return StatusOf(player_.get(), failed_, played_); }

 private:
  Report report_;
  std::unique_ptr<QAudioOutput> output_;  // before the player, which must go first
  std::unique_ptr<QMediaPlayer> player_;
  QString path_;
  bool failed_ = false;
  bool played_ = false;
};

class ClipScreen final : public Screen {
 public:
  ClipScreen(QWidget* area, Report report)
      : report_(std::move(report)), face_(new QWidget(area)), video_(new QVideoWidget(face_)) {
    // The button face around a clip smaller than the area, as the game was designed.
    face_->setAutoFillBackground(true);
    face_->hide();
    // Queued: the sink announces a new size while it holds the lock that reading it takes.
    QObject::connect(
        video_->videoSink(), &QVideoSink::videoSizeChanged, face_, [this] { Centre(); },
        Qt::QueuedConnection);
  }
  ~ClipScreen() override { delete face_; }  // already gone if the window went first

  void Show(const QString& path) override {
    if (face_ == nullptr || (showing_ && path == path_)) return;
    if (player_ == nullptr || path != path_ || failed_) Load(path);
    face_->setGeometry(face_->parentWidget()->rect());
    Centre();
    face_->show();
    face_->raise();
    loops_ = 0;
    last_position_ = 0;
    player_->play();
    showing_ = true;
  }
  void Stop() override {
    if (face_ == nullptr) return;
    if (player_ != nullptr) player_->stop();
    face_->hide();
    showing_ = false;
  }
  Status GetStatus() const override {
    return face_ == nullptr ? Status::kIdle : StatusOf(player_, failed_, true);
  }
  int Loops() const override { return loops_; }

 private:
  void Load(const QString& path) {
    delete player_;
    player_ = new QMediaPlayer(face_);
    player_->setVideoOutput(video_);
    player_->setLoops(QMediaPlayer::Infinite);
    path_ = path;
    failed_ = false;
    QObject::connect(player_, &QMediaPlayer::errorOccurred,
                     [this](QMediaPlayer::Error, const QString& error) {
                       failed_ = true;
                       face_->hide();
                       report_(path_, error);
                     });
    QObject::connect(player_, &QMediaPlayer::positionChanged, [this](qint64 position) {
      // Back near the start after a run: one loop done.
      if (position < last_position_ / 2) ++loops_;
      last_position_ = position;
    });
    player_->setSource(UrlOf(path));
  }

  // The clip at its own size, centred; a larger one is cut at the edges.
  void Centre() {
    const QSize size = video_->videoSink()->videoSize();
    const QRect area = face_->rect();
    if (size.isEmpty()) {
      video_->setGeometry(area);
      return;
    }
    QRect clip(QPoint(), size);
    clip.moveCenter(area.center());
    video_->setGeometry(clip);
  }

  Report report_;
  QPointer<QWidget> face_;
  QVideoWidget* video_;
  QPointer<QMediaPlayer> player_;
  QString path_;
  bool failed_ = false;
  bool showing_ = false;
  int loops_ = 0;
  qint64 last_position_ = 0;
};

class QtMultimediaModule final : public Module {
 public:
  explicit QtMultimediaModule(Report report) : report_(std::move(report)) {}
  std::unique_ptr<Channel> NewChannel() override { return std::make_unique<SoundChannel>(report_); }
  std::unique_ptr<Screen> NewScreen(QWidget* area) override {
    return std::make_unique<ClipScreen>(area, report_);
  }

 private:
  Report report_;
};

}  // namespace
}  // namespace kn::ui::qt::media_module

extern "C" Q_DECL_EXPORT kn::ui::qt::media_module::Module* kn_qt_media_create(
    int version, kn::ui::qt::media_module::Report report) {
  using namespace kn::ui::qt::media_module;
  static_assert(std::is_same_v<decltype(&kn_qt_media_create), Factory>);
  if (version != kVersion) return nullptr;
  static const bool prepared = (PrepareEnvironment(), true);
  (void)prepared;
  return new QtMultimediaModule(std::move(report));
}
