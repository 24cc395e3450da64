#pragma once
// The PocketSphinx recognizer: one mode, US English. Audio comes from the default microphone at
// 16 kHz mono 16-bit (or from the file VANTORRA_SPEECH_INPUT names) and is decoded on a worker
// thread; each phrase heard is posted to the thread of the application object.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/speech_recognizer.h"

class QAudioSource;

namespace vantorra::platform {

class SpeechDecoder;

class PocketSphinxRecognizer final : public SpeechRecognizer {
 public:
  explicit PocketSphinxRecognizer(std::string modelFolder);
  ~PocketSphinxRecognizer() override;
  std::vector<SpeechEngineMode> EngineModes() override;
  std::string DisplayName() override { return "PocketSphinx, US English"; }
  std::string ModelFolder() override { return modelFolder_; }
  bool Start(const std::string& modeGUID, const std::vector<std::string>& phrases, SpeechListener listener) override;
  void Stop() override;

 private:
  void Decode(std::unique_ptr<SpeechDecoder> decoder, std::vector<int16_t> fileSamples, bool fromFile);
  bool OpenMicrophone();
  void Post(std::function<void(const SpeechListener&)> call);
  void PostStatus(const std::string& text);

  std::string modelFolder_;
  SpeechListener listener_;
  std::shared_ptr<std::atomic<bool>> alive_;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable audioReady_;
  std::deque<std::vector<int16_t>> audio_;
  bool stopping_ = false;
  bool microphoneEnded_ = false;
  QAudioSource* microphone_ = nullptr;
};

}  // namespace vantorra::platform
