/*
 * Runs voice commands. Start opens a SpeechDecoder for the phrases, picks its audio (a WAV file
 * named by VANTORRA_SPEECH_INPUT, or the default microphone) and starts a worker thread in Decode.
 * Microphone chunks arrive on Qt signals and are queued in audio_ under mutex_, and the worker
 * waits on audioReady_ for them. Results and status texts go back through Post, which queues a
 * call on the application object; the shared alive_ flag lets Stop silence calls already queued.
 */
#include "platform/pocketsphinx_recognizer.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <cstdlib>
#include <cstring>

#include "platform/speech_decoder.h"

namespace vantorra::platform {
namespace {

// An unset variable gives an empty name, which means the microphone is used.
std::string InputFile() {
  const char* file = std::getenv("VANTORRA_SPEECH_INPUT");
  return file ? file : "";
}

}  // namespace

PocketSphinxRecognizer::PocketSphinxRecognizer(std::string modelFolder) : modelFolder_(std::move(modelFolder)) {}

PocketSphinxRecognizer::~PocketSphinxRecognizer() { Stop(); }

std::vector<SpeechEngineMode> PocketSphinxRecognizer::EngineModes() {
  return {{1, kPocketSphinxModeName, kPocketSphinxModeGUID}};
}

bool PocketSphinxRecognizer::Start(const std::string& modeGUID, const std::vector<std::string>& phrases,
                                   SpeechListener listener) {
  // Stop joins any earlier worker and frees the microphone, so two workers never run at once.
  // alive_ is then replaced, so status posted below reaches this listener.
  Stop();
  listener_ = std::move(listener);
  alive_ = std::make_shared<std::atomic<bool>>(true);
  if (modeGUID != kPocketSphinxModeGUID) {
    PostStatus("Voice commands: no speech recognizer was chosen");
    return false;
  }
  std::string error;
  std::unique_ptr<SpeechDecoder> decoder = SpeechDecoder::Open(modelFolder_, phrases, error);
  if (!decoder) {
    PostStatus("Voice commands: " + error);
    return false;
  }
  const std::string file = InputFile();
  std::vector<int16_t> samples;
  // A file that is named but unreadable fails here; with a file, the microphone is never opened.
  if (!file.empty() && !ReadSpeechWav(file, samples)) {
    PostStatus("Voice commands: " + file + " is not a 16 kHz mono 16-bit WAV file");
    return false;
  }
  if (file.empty() && !OpenMicrophone()) {
    PostStatus("Voice commands: the microphone could not be opened");
    return false;
  }
  stopping_ = false;
  microphoneEnded_ = false;
  // The decoder and samples move into the thread, which also uses this, so the destructor's Stop
  // joins it before members are destroyed.
  worker_ = std::thread(&PocketSphinxRecognizer::Decode, this, std::move(decoder), std::move(samples), !file.empty());
  return true;
}

void PocketSphinxRecognizer::Stop() {
  // Queued calls posted earlier hold this flag and check it when they run, so none reaches the
  // listener after Stop.
  if (alive_) *alive_ = false;
  if (microphone_) {
    microphone_->stop();
    delete microphone_;
    microphone_ = nullptr;
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    audio_.clear();
  }
  audioReady_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool PocketSphinxRecognizer::OpenMicrophone() {
  QAudioFormat format;
  format.setSampleRate(kSpeechSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  const QAudioDevice device = QMediaDevices::defaultAudioInput();
  if (device.isNull() || !device.isFormatSupported(format)) return false;
  microphone_ = new QAudioSource(device, format);
  QIODevice* input = microphone_->start();
  if (!input || microphone_->error() != QAudio::NoError) {
    delete microphone_;
    microphone_ = nullptr;
    return false;
  }
  QObject::connect(input, &QIODevice::readyRead, microphone_, [this, input] {
    const QByteArray bytes = input->readAll();
    // Bytes become 16-bit samples and an odd trailing byte is dropped, so 7 bytes give 3 samples.
    std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    {
      std::lock_guard lock(mutex_);
      audio_.push_back(std::move(samples));
    }
    audioReady_.notify_one();
  });
  QObject::connect(microphone_, &QAudioSource::stateChanged, microphone_, [this](QAudio::State state) {
    // Only a stop with an error ends decoding. The stop called from Stop reports NoError and is
    // ignored here.
    if (state != QAudio::StoppedState || microphone_->error() == QAudio::NoError) return;
    PostStatus("Voice commands: the microphone stopped");
    {
      std::lock_guard lock(mutex_);
      microphoneEnded_ = true;
    }
    audioReady_.notify_one();
  });
  return true;
}

void PocketSphinxRecognizer::Decode(std::unique_ptr<SpeechDecoder> decoder, std::vector<int16_t> fileSamples,
                                    bool fromFile) {
  auto post = [this](const std::vector<std::string>& phrases) {
    for (const std::string& phrase : phrases) {
      if (phrase.empty()) continue;
      Post([phrase](const SpeechListener& l) { if (l.onFinalResult) l.onFinalResult(phrase); });
    }
  };
  if (fromFile) {
    post(decoder->DecodeStream(fileSamples.data(), fileSamples.size()));
    return;
  }
  for (;;) {
    std::vector<int16_t> samples;
    {
      std::unique_lock lock(mutex_);
      audioReady_.wait(lock, [this] { return stopping_ || microphoneEnded_ || !audio_.empty(); });
      // After a microphone error, the audio already queued is still decoded before the loop ends;
      // stopping_ ends it at once.
      if (stopping_ || (microphoneEnded_ && audio_.empty())) break;
      samples = std::move(audio_.front());
      audio_.pop_front();
    }
    if (!samples.empty()) post(decoder->Feed(samples.data(), samples.size()));
  }
}

void PocketSphinxRecognizer::Post(std::function<void(const SpeechListener&)> call) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  QMetaObject::invokeMethod(
      application,
      [alive = alive_, listener = listener_, call = std::move(call)] {
        if (*alive) call(listener);
      },
      Qt::QueuedConnection);
}

void PocketSphinxRecognizer::PostStatus(const std::string& text) {
  Post([text](const SpeechListener& l) { if (l.onStatus) l.onStatus(text); });
}

}  // namespace vantorra::platform
