/*
 * Keeps the MainForm that frmMain hands out. Asking for it before one is installed raises runtime
 * fault 91.
 */
#include "app/form/main_form.h"

#include "core/runtime_fault.h"

namespace vantorra::form {
namespace {
MainForm* installed = nullptr;
}

MainForm::MainForm() {
  cmdConnect.SetCaption("Connect");
  // MilesOut starts with entries 0 to 4.
  for (int i = 0; i <= 4; ++i) MilesOut.Add(i);
}

MainForm& frmMain() {
  if (!installed) throw RuntimeFault(91, "Object variable or With block variable not set");
  return *installed;
}

void InstallForm(MainForm* form) { installed = form; }
bool FormInstalled() { return installed != nullptr; }

}  // namespace vantorra::form
