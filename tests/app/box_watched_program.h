#pragma once
// The built program run as an ordinary user, from copies that user can reach, with the box watch
// loaded into it (tests/tools/box_watch.cpp), which answers each box as a cautious user (or leaves
// it unanswered, the user away) and writes what the program shows to home's "watched.txt". Its program folder is home's "program/", what it
// prints goes to home's "output.txt". Header only.
#include <unistd.h>

#include <string>
#include <vector>

#include "built_program.h"
#include "support/environment_value.h"
#include "support/ordinary_user.h"
#include "support/standin.h"
#include "support/temp_folder.h"

namespace vantorra::testsupport {

// The reachable copies of the program and of the box watch, made once for the runs of a test.
struct BoxWatchCopies {
  ReachableProgram program;
  std::string boxWatch = program.Plugins(VANTORRA_BOX_WATCH_PLUGINS);
};

// Makes home and the simulator folder an ordinary user's when this is the superuser; false when
// that could not be done (the test is then to be skipped).
inline bool HandedToAnOrdinaryUser(const TempFolder& home, const SimFolder& simFolder) {
  return geteuid() != 0 || (HandToNobody(home.Root()) && HandToNobody(simFolder.path()));
}

// How the program is started and who sits at it, beyond its folders.
struct BoxWatchedStart {
  bool userAway = false;  // no box is answered
  std::vector<int> ignored;  // stop signals it starts with ignored
};

// The environment that loads the box watch into the programs started while it lives.
class BoxWatchEnvironment {
 protected:
  BoxWatchEnvironment(const std::string& plugins, const std::string& file, bool userAway)
      : pluginFolder_("QT_PLUGIN_PATH", plugins),
        plugins_("QT_QPA_GENERIC_PLUGINS", "vantorra-box-watch"),
        watchFile_("VANTORRA_BOX_WATCH_FILE", file),
        away_("VANTORRA_BOX_WATCH_AWAY", userAway ? "1" : "") {}

 private:
  EnvironmentValue pluginFolder_;
  EnvironmentValue plugins_;
  EnvironmentValue watchFile_;
  EnvironmentValue away_;
};

class BoxWatchedProgram : private BoxWatchEnvironment, public BuiltProgram {
 public:
  BoxWatchedProgram(const BoxWatchCopies& copies, const TempFolder& home, const BoxWatchedStart& start = {})
      : BoxWatchEnvironment(copies.boxWatch, home.Path("watched.txt"), start.userAway),
        BuiltProgram({"--program-folder", home.Folder() + "program"}, ProgramStart()
                                                                          .AsOrdinaryUser(copies.program)
                                                                          .PrintingTo(home.Path("output.txt"))
                                                                          .Ignoring(start.ignored)),
        watched(home.Path("watched.txt")) {}

  const std::string watched;  // the box watch's file
};

}  // namespace vantorra::testsupport
