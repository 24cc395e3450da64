/*
 * Plays WAV files through Qt Multimedia. Play stops any current sound, then Start reads and
 * gain-scales the file, copies its bytes into pcm_ and feeds them to a new QAudioSink through the
 * QBuffer source_. When the sink goes idle or stops, Finish tears it down and queues PlayDone on
 * context_; a file that cannot start queues PlayDone at once.
 */
#include "platform/qt_audio_player.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>

#include "platform/installed.h"
#include "platform/qt_text.h"
#include "platform/wav_sound.h"

namespace vantorra::platform {
namespace {

// Sorting by id keeps a fixed order, so the index stored by SetOutput names the same device in
// OutputNames and ChosenOutput.
QList<QAudioDevice> SortedOutputs() {
  QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
  std::stable_sort(outputs.begin(), outputs.end(),
                   [](const QAudioDevice& a, const QAudioDevice& b) { return a.id() < b.id(); });
  return outputs;
}

QAudioFormat FormatOf(const PcmSound& sound) {
  QAudioFormat format;
  format.setSampleRate(sound.sampleRate);
  format.setChannelCount(sound.channels);
  format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return format;
}

}  // namespace

QtAudioPlayer::QtAudioPlayer() = default;

QtAudioPlayer::~QtAudioPlayer() { Stop(false); }

std::vector<std::string> QtAudioPlayer::OutputNames() {
  std::vector<std::string> names;
  for (const QAudioDevice& device : SortedOutputs()) names.push_back(FromQt(device.description()));
  return names;
}

QAudioDevice QtAudioPlayer::ChosenOutput() const {
  if (output_ < 0) return QMediaDevices::defaultAudioOutput();
  const QList<QAudioDevice> outputs = SortedOutputs();
  // An index past the list, say 3 with two devices, gives a null device, which Start reports as
  // DeviceFailed.
  return output_ < outputs.size() ? outputs[output_] : QAudioDevice();
}

PlayResult QtAudioPlayer::Play(const std::filesystem::path& file) {
  Stop(false);
  const PlayResult result = Start(file);
  // A failed start still queues PlayDone, so the caller hears that this play is over.
  if (result != PlayResult::Started) QueuePlayDone();
  return result;
}

PlayResult QtAudioPlayer::Start(const std::filesystem::path& file) {
  std::optional<PcmSound> sound = ReadWavFile(file);
  if (!sound || sound->samples.empty()) return PlayResult::NotPlayable;
  ApplyGain(*sound, gain_);

  const QAudioDevice device = ChosenOutput();
  if (device.isNull()) return PlayResult::DeviceFailed;
  // The sample bytes are copied into pcm_, a member, so they outlive this call while the sink
  // reads them through source_.
  pcm_ = QByteArray(reinterpret_cast<const char*>(sound->samples.data()), static_cast<qsizetype>(sound->samples.size()));
  source_.setBuffer(&pcm_);
  source_.open(QIODevice::ReadOnly);
  sink_ = new QAudioSink(device, FormatOf(*sound));
  sink_->start(&source_);
  // A sink that could not open ends here. Stop(false) deletes it at once, since no sink signal is
  // running.
  if (sink_->error() == QAudio::OpenError || sink_->state() == QAudio::StoppedState) {
    Stop(false);
    return PlayResult::DeviceFailed;
  }
  QObject::connect(sink_, &QAudioSink::stateChanged, &context_, [this](QAudio::State state) {
    if (state == QAudio::IdleState || state == QAudio::StoppedState) Finish();
  });
  playing_ = true;
  return PlayResult::Started;
}

// Called from the sink's own signal, so the sink is deleted later.
void QtAudioPlayer::Finish() {
  if (!playing_) return;
  Stop(true);
  QueuePlayDone();
}

void QtAudioPlayer::Stop(bool fromSinkSignal) {
  playing_ = false;
  if (sink_) {
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    // Disconnecting before stop() keeps the sink's own stateChanged from re-entering Finish.
    QObject::disconnect(sink, nullptr, &context_, nullptr);
    sink->stop();
    if (fromSinkSignal) {
      sink->deleteLater();
    } else {
      delete sink;
    }
  }
  source_.close();
}

void QtAudioPlayer::QueuePlayDone() {
  // Queued on context_, so the call runs after the current signal returns and is dropped if the
  // player is destroyed first.
  QMetaObject::invokeMethod(&context_, [this] { PlayDone(); }, Qt::QueuedConnection);
}

namespace {
Installed<AudioSystem> installedSystem;
}  // namespace

std::unique_ptr<AudioPlayer> AudioSystem::NewPlayer() { return std::make_unique<QtAudioPlayer>(); }
AudioSystem& CurrentAudioSystem() { return installedSystem.Current(); }
void InstallAudioSystem(AudioSystem* system) { installedSystem.Install(system); }

}  // namespace vantorra::platform
