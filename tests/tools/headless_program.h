#pragma once
// The program wired as vantorra is, without widgets, for the command-line test tools: the
// program folder, the installed data, the main window's model with every handler connected,
// and the start-up run (the link to the stand-in of VANTORRA_SIM_DIR is tried there). Message
// boxes print "MessageBox: TEXT" and get their most cautious button.
#include <memory>
#include <string>

#include "form/main_form.h"

namespace vantorra::tools {

class HeadlessProgram {
 public:
  explicit HeadlessProgram(const std::string& programFolder);
  ~HeadlessProgram();
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  form::MainForm& Form() { return *form_; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<form::MainForm> form_;
};

// Sets a control of the form as a user does: "NAME=VALUE" or "NAME(i)=VALUE". A list selects
// its first item equal to VALUE (an editable one takes any text), a check box takes 0, 1 or 2,
// an option button 1 selects it, a text box takes the text, a slider the number. False, with
// the reason in `error`, for an unknown control or a value it cannot take.
bool SetControl(form::MainForm& form, const std::string& assignment, std::string& error);

}  // namespace vantorra::tools
