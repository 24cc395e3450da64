#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "form/main_form.h"
#include "app/command_line.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "app/view/help_dialogs.h"
#include "app/view/main_window.h"
#include "app/view/program_font.h"
#include "app/view/qt_dialogs.h"
#include "app/view/qt_instance_guard.h"
#include "app/view/qt_timer_driver.h"
#include "app/view/runway_loader_dialog.h"
#include "app/view/quit_on_signal.h"
#include "app/instance_guard.h"
#include "core/globals.h"
#include "logbook/view/qt_log_book_windows.h"
#include "logbook/view/qt_printer.h"
#include "platform/dialogs.h"
#include "platform/file_size_limit.h"
#include "platform/stop_signals.h"

int main(int argc, char* argv[]) {
  using namespace vantorra;
  platform::FailWritesPastTheFileSizeLimit();
  QApplication application(argc, argv);  // takes Qt's own options out of argv
  const std::vector<std::string> arguments(argv, argv + argc);
  if (const auto problem = app::CommandLineProblem(arguments)) {
    std::cerr << "vantorra: " << *problem << "\n" << app::kCommandLineUsage;
    return 2;
  }
  view::UseProgramFont();

  ProgramFolder = app::ResolveProgramFolder(arguments);
  app::SetDataFolder(app::InstalledDataFolder());

  view::QtDialogs dialogs;
  platform::InstallDialogs(&dialogs);
  view::QtInstanceGuard guard(ProgramFolder);
  app::InstallInstanceGuard(&guard);

  view::QtHelpWindows helpWindows;
  app::InstallHelpWindows(&helpWindows);

  form::MainForm form;
  form::InstallForm(&form);
  // A stop signal ends the program in order from here on, also while it waits for the simulator
  // or shows a message box.
  view::QuitOnSignal quitOnSignal;
  platform::SetStopAction([&form] { app::EndOnStopSignal(form); });
  app::WireMainWindow();
  app::Main();  // the window's Load runs inside; a second instance ends there
  // A stop asked for during the Load, where no event loop watched for it, ends the program here,
  // before its window shows.
  platform::ActOnStopRequest();

  view::MainWindow window(form);
  view::QtLogBookWindows logBookWindows;
  logBookWindows.SetParent(&window);
  logbook::InstallLogBookWindows(&logBookWindows);
  view::DefaultPrinter printer;
  platform::InstallPrinter(&printer);
  view::RunwayLoaderDialog runwayLoader(&window);
  approach::InstallRunwayLoaderWindow(&runwayLoader);
  view::QtTimerDriver timers(form);
  guard.onActivateRequest = [&window] { window.BringToFront(); };
  window.show();
  const int code = application.exec();
  form.Unload();  // the window's close already did it, unless the application quit another way
  return code;
}
