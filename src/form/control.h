#pragma once
// The headless control model: the main window's controls are the program's settings store.
// Setting a value from code runs the control's change handling inside the setter, exactly as a
// user's change would; the Qt view only mirrors the model (Watch) and calls the setters on
// real user actions.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime_fault.h"
#include "core/types.h"
#include "platform/audio_player.h"
#include "platform/speech_recognizer.h"

namespace vantorra::form {

using Handler = std::function<void()>;

// A list of handlers; a control knows only that something listens, never whose code it runs.
class Event {
 public:
  void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }
  void Fire() const {
    for (const auto& handler : handlers_) handler();
  }
  bool empty() const { return handlers_.empty(); }

 private:
  std::vector<Handler> handlers_;
};

// A public operation of a form whose code lives above the form (session control, settings,
// pages): the program sets it when it is wired together. Calling one that is not set is an
// "Object variable not set" fault naming it, never a silent default.
template <class Signature>
class Method;
template <class R, class... Args>
class Method<R(Args...)> {
 public:
  explicit Method(const char* name) : name_(name) {}
  void Set(std::function<R(Args...)> body) { body_ = std::move(body); }
  bool IsSet() const { return static_cast<bool>(body_); }
  R operator()(Args... args) const {
    if (!body_) throw RuntimeFault(fault::ObjectNotSet, std::string("Object variable not set: ") + name_);
    return body_(std::forward<Args>(args)...);
  }

 private:
  const char* name_;
  std::function<R(Args...)> body_;
};

class Control;

// The controls of one form by name and index. While a form is being built (a ControlRegistry is
// open for building), every control created registers itself with it.
class ControlRegistry {
 public:
  void Add(Control* control) { controls_.push_back(control); }
  // nullptr when the form has no such control.
  Control* Find(std::string_view name, int index = -1) const;
  const std::vector<Control*>& All() const { return controls_; }

  void BeginBuilding();
  void EndBuilding();
  static ControlRegistry* Building();

 private:
  std::vector<Control*> controls_;
};

// A small window's model: its controls, declared as members of the derived class, register
// themselves while it is built (the base is constructed first, so registration is open for the
// members); the derived constructor closes it with EndBuilding() once its members exist.
class ControlForm {
 public:
  ControlForm() { registry_.BeginBuilding(); }
  ControlForm(const ControlForm&) = delete;
  ControlForm& operator=(const ControlForm&) = delete;
  Control* FindControl(std::string_view name, int index = -1) const { return registry_.Find(name, index); }

 protected:
  void EndBuilding() { registry_.EndBuilding(); }

 private:
  ControlRegistry registry_;
};

// Colours are 0x00BBGGRR; kDefaultColor leaves the window system's colour.
constexpr Long kDefaultColor = -1;

class Control {
 public:
  Control(std::string name, int index = -1) : name_(std::move(name)), index_(index) {
    if (auto* registry = ControlRegistry::Building()) registry->Add(this);
  }
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 for a control that is not part of a group

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Assign(enabled_, enabled); }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Assign(visible_, visible); }
  const std::string& Tag() const { return tag_; }
  // A view may show the tag (the current scenario's whole path as its label's tooltip).
  void SetTag(std::string tag) { Assign(tag_, std::move(tag)); }
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string text) { Assign(toolTip_, std::move(text)); }
  Long ForeColor() const { return foreColor_; }
  void SetForeColor(Long color) { Assign(foreColor_, color); }
  Long BackColor() const { return backColor_; }
  void SetBackColor(Long color) { Assign(backColor_, color); }
  // Place and size in the container's twips, for the controls code places (the shared
  // tooltip); 0 x 0 leaves the view's own layout.
  Long Left() const { return left_; }
  Long Top() const { return top_; }
  Long Width() const { return width_; }
  Long Height() const { return height_; }
  void Move(Long left, Long top, Long width, Long height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left, top_ = top, width_ = width, height_ = height;
    watch_.Fire();
  }

  // The view's hook: called after any change of what the control shows.
  Event& Watch() { return watch_; }

 protected:
  template <class T, class U>
  bool Assign(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    watch_.Fire();
    return true;
  }
  void Changed() { watch_.Fire(); }

 private:
  std::string name_;
  int index_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string tag_;
  std::string toolTip_;
  Long foreColor_ = kDefaultColor;
  Long backColor_ = kDefaultColor;
  Long left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Event watch_;
};

class Label : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }
  // A user's click on the label.
  void Click() { OnClick.Fire(); }
  Event OnClick;

 private:
  std::string caption_;
};

class Frame : public Label {
 public:
  using Label::Label;
};

class TextBox : public Control {
 public:
  using Control::Control;
  const std::string& Text() const { return text_; }
  // Change runs when the text really changes.
  void SetText(std::string text) {
    if (Assign(text_, std::move(text))) OnChange.Fire();
  }
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { Assign(locked_, locked); }
  Event OnChange;

 private:
  std::string text_;
  bool locked_ = false;
};

// Value 0 unchecked, 1 checked, 2 grayed. Click runs when the value changes.
class CheckBox : public Control {
 public:
  using Control::Control;
  Integer Value() const { return value_; }
  bool Checked() const { return value_ == 1; }
  void SetValue(Integer value);
  void SetChecked(bool checked) { SetValue(checked ? 1 : 0); }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }
  Event OnClick;

 private:
  Integer value_ = 0;
  std::string caption_;
};

class OptionGroup;

// An option button in an explicit group: setting it true clears its siblings and runs Click;
// a group with none selected is allowed.
class OptionButton : public Control {
 public:
  OptionButton(std::string name, int index, OptionGroup& group);
  bool Value() const { return value_; }
  void SetValue(bool value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }
  Event OnClick;

 private:
  friend class OptionGroup;
  void Clear() { Assign(value_, false); }
  bool value_ = false;
  std::string caption_;
  OptionGroup& group_;
};

class OptionGroup {
 public:
  void Add(OptionButton* option) { members_.push_back(option); }
  void Select(OptionButton* chosen);
  OptionButton* Selected() const;

 private:
  std::vector<OptionButton*> members_;
};

// A list box or combo box. ListIndex is -1 (nothing) to ListCount - 1; Click runs when the
// selection changes. An editable combo also takes typed text (Change runs); a list that is not
// editable accepts only the text of one of its items. A sorted list places each item added
// without a position in alphabetical order, letter case aside.
class ListControl : public Control {
 public:
  ListControl(std::string name, int index = -1, bool editable = false)
      : Control(std::move(name), index), editable_(editable) {}

  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const;
  void AddItem(std::string item);
  void AddItem(std::string item, int at);
  // Each item added as AddItem adds it, with one change for them all: a list of thousands is
  // shown once, not once per item.
  void AddItems(std::vector<std::string> items);
  void RemoveItem(int i);
  void Clear();
  Long ItemData(int i) const;
  void SetItemData(int i, Long data);

  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);

  // The selected item's text, or the typed text of an editable combo.
  std::string Text() const;
  void SetText(const std::string& text);
  bool Editable() const { return editable_; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted) { sorted_ = sorted; }
  const std::vector<std::string>& Items() const { return items_; }

  Event OnClick;
  Event OnChange;

 private:
  void Insert(std::string item, int at);

  std::vector<std::string> items_;
  std::vector<Long> itemData_;
  int listIndex_ = -1;
  std::string typed_;
  bool editable_;
  bool sorted_ = false;
};

// A slider (track bar). Change runs when the value changes; values outside Min..Max fault.
class Slider : public Control {
 public:
  using Control::Control;
  Long Value() const { return value_; }
  void SetValue(Long value);
  Long Min() const { return min_; }
  Long Max() const { return max_; }
  void SetRange(Long min, Long max);
  Event OnChange;

 private:
  Long value_ = 0;
  Long min_ = 0;
  Long max_ = 10;
};

// A scroll bar: a slider with its page step (LargeChange) and arrow step (SmallChange).
class ScrollBar : public Slider {
 public:
  using Slider::Slider;
  Long LargeChange() const { return largeChange_; }
  void SetLargeChange(Long step) { Assign(largeChange_, step); }
  Long SmallChange() const { return smallChange_; }
  void SetSmallChange(Long step) { Assign(smallChange_, step); }

 private:
  Long largeChange_ = 1;
  Long smallChange_ = 1;
};

// A push button (plain, web-style or shaded): Caption, Click, and for the picture buttons the
// pictures of their states and the state-change event (0 normal, 1 hover, 2 pressed).
class Button : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool bold) { Assign(fontBold_, bold); }
  // A user's click, or code "pressing" the button.
  void Click() { OnClick.Fire(); }
  Event OnClick;
  std::function<void(Integer& state)> OnStateChange;

  // The picture style (ButtonStyle 1) shows one picture per state, named as the program's
  // resources are; a state without its own picture shows ImageNormal.
  Long ButtonStyle() const { return buttonStyle_; }
  void SetButtonStyle(Long style) { Assign(buttonStyle_, style); }
  const std::string& ImageNormal() const { return images_[0]; }
  const std::string& ImageHover() const { return images_[1]; }
  const std::string& ImageDown() const { return images_[2]; }
  const std::string& ImageDisable() const { return images_[3]; }
  const std::string& Icon() const { return images_[4]; }
  void SetImageNormal(std::string name) { Assign(images_[0], std::move(name)); }
  void SetImageHover(std::string name) { Assign(images_[1], std::move(name)); }
  void SetImageDown(std::string name) { Assign(images_[2], std::move(name)); }
  void SetImageDisable(std::string name) { Assign(images_[3], std::move(name)); }
  void SetIcon(std::string name) { Assign(images_[4], std::move(name)); }

 private:
  std::string caption_;
  bool fontBold_ = false;
  Long buttonStyle_ = 0;
  std::string images_[5];
};

// A picture: the path of its file and where it stands in its container, in pixels.
class Image : public Control {
 public:
  using Control::Control;
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string path) { Assign(picture_, std::move(path)); }
  Long Left() const { return left_; }
  Long Top() const { return top_; }
  void SetPosition(Long left, Long top) {
    Assign(left_, left);
    Assign(top_, top);
  }

 private:
  std::string picture_;
  Long left_ = 0;
  Long top_ = 0;
};

// A timer: Interval in milliseconds, runs OnTimer while enabled and the interval is above 0.
// The program drives it with a QTimer, tests with a manual driver.
class Timer : public Control {
 public:
  using Control::Control;
  Long Interval() const { return interval_; }
  void SetInterval(Long ms) { Assign(interval_, ms); }
  bool Running() const { return Enabled() && interval_ > 0; }
  void Tick() {
    if (Running()) OnTimer.Fire();
  }
  Event OnTimer;

 private:
  Long interval_ = 0;
};

// The speech-recognition control: the recognizer's modes and the chosen one, the vocabulary ("|"
// between phrases), start and stop of listening, and the phrases heard. It forwards to the
// platform's speech recognizer; each phrase heard runs OnRecognitionFinalResult on the
// user-interface thread. Whoever else follows listening connects to OnStart and OnStop.
class SpeechControl : public Control {
 public:
  using PhraseHandler = std::function<void(const std::string& phrase)>;
  using Control::Control;
  ~SpeechControl();
  // The recognizer's modes in its order.
  std::vector<platform::SpeechEngineMode> EngineModes() const;
  // The chosen mode's identifier.
  const std::string& CurrEngineMode() const { return currEngineMode_; }
  void SetCurrEngineMode(std::string guid) { currEngineMode_ = std::move(guid); }
  const std::string& VoiceCmdList() const { return voiceCmdList_; }
  void SetVoiceCmdList(std::string phrases) { voiceCmdList_ = std::move(phrases); }
  // A recognizer that cannot start leaves its reason in Status; the session goes on.
  void VoiceCmdStart();
  void VoiceCmdStop();
  bool Listening() const { return listening_; }
  // The recognizer's last word on why it stopped or did not start; "" while all is well.
  const std::string& Status() const { return status_; }
  // A phrase the recognizer heard.
  void RecognitionFinalResult(const std::string& phrase) const {
    for (const auto& handler : finalResultHandlers_) handler(phrase);
  }
  void ConnectRecognitionFinalResult(PhraseHandler handler) { finalResultHandlers_.push_back(std::move(handler)); }
  Event OnStart;
  Event OnStop;

 private:
  std::string currEngineMode_;
  std::string voiceCmdList_;
  std::string status_;
  bool listening_ = false;
  std::vector<PhraseHandler> finalResultHandlers_;
};

// An audio player of the instructor's sound channels. Paths are program paths; the player
// behind it is made at first use. A device that cannot be opened raises E_FAIL from Play.
class AudioPlayer : public Control {
 public:
  using Control::Control;
  ~AudioPlayer() override;
  void Play(const std::string& path);
  bool IsPlaying() const;
  float Amplification() const { return amplification_; }
  void SetAmplification(float dB);
  Long WaveOutDeviceID() const { return deviceId_; }
  void SetWaveOutDeviceID(Long id);
  Long WaveOutNumDevs();
  std::string WaveOutGetDeviceName(Long index);
  Event OnPlayDone;

 private:
  platform::AudioPlayer& Player();

  std::unique_ptr<platform::AudioPlayer> player_;
  float amplification_ = 0;
  Long deviceId_ = -1;
};

// A group of controls of one kind under one name, addressed by index: MilesOut(1).
template <class T>
class ControlArray {
 public:
  explicit ControlArray(std::string name) : name_(std::move(name)) {}
  template <class... Args>
  T& Add(int index, Args&&... args) {
    if (static_cast<int>(items_.size()) <= index) items_.resize(index + 1);
    items_[index] = std::make_unique<T>(name_, index, std::forward<Args>(args)...);
    return *items_[index];
  }
  T& operator()(int index) const;
  bool Has(int index) const { return index >= 0 && index < static_cast<int>(items_.size()) && items_[index]; }
  int UBound() const { return static_cast<int>(items_.size()) - 1; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace vantorra::form

#include "form/control_array_impl.h"
