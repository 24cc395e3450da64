// What a save over an existing scenario file keeps of it: the sections and keys Save does not
// write, as they stand, around exactly the text Save writes.
#include "scenario/saved_over.h"

#include <gtest/gtest.h>

#include <string>

using vantorra::scenario::TextSavedOver;

namespace {

// Two sections in the shape Save writes them.
const std::string kWritten = "[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\nz=3\r\n";

// TextSavedOver(written, old) returns the written text plus what the old file holds that is not
// written. Section and key names match without regard to case or surrounding blanks. Unknown keys
// follow the written keys of their own section, and other sections follow all written ones, as
// typed and in file order. Original line ends stay, and a last line without one gains CR LF.
TEST(TextSavedOver, KeepsTheSectionsAndKeysNotWrittenAsTheyStand) {
  struct Case {
    const char* what;
    std::string replaced;
    std::string expected;
  };
  // Lines before the first section, comments outside a kept section, and trailing blank lines of a
  // kept section are dropped. A text with no sections at all keeps nothing.
  const Case cases[] = {
      {"a new file", "", kWritten},
      {"the written keys take their new values", "[a]\r\nx=9\r\ny=8\r\n\r\n[b]\r\nz=7\r\n", kWritten},
      {"a key spelled another way is the written key",
       "[A]\r\n X = 9\r\nY=8\r\n[b] ; the second\r\nZ=7\r\n", kWritten},
      {"the pilot section after the written ones",
       "[a]\r\nx=9\r\ny=8\r\n\r\n[b]\r\nz=7\r\n\r\n[pilot]\r\nname=Sam Okafor\r\n",
       kWritten + "\r\n[pilot]\r\nname=Sam Okafor\r\n"},
      {"unknown keys of a written section stay in it, after its keys",
       "[A]\r\nq=keep me\r\nx=9\r\n[b]\r\nlast=\"quoted, as typed\" ; noted\r\n",
       "[a]\r\nx=1\r\ny=2\r\nq=keep me\r\n\r\n[b]\r\nz=3\r\nlast=\"quoted, as typed\" ; noted\r\n"},
      {"sections before the written ones, twice, in any case, in file order",
       "[PILOT]\r\nNAME=Kim ; the pilot\r\n[a]\r\nx=9\r\n[flight settings]\r\nFailureSlider=25\r\n[pilot]\r\n"
       "image=me.png\r\n",
       kWritten + "\r\n[PILOT]\r\nNAME=Kim ; the pilot\r\n\r\n[flight settings]\r\nFailureSlider=25\r\n"
                  "\r\n[pilot]\r\nimage=me.png\r\n"},
      {"line ends kept, a last line without one given CR LF",
       "[a]\nq=1\n[pilot]\nname=Sam\rimage=x",
       "[a]\r\nx=1\r\ny=2\r\nq=1\n\r\n[b]\r\nz=3\r\n\r\n[pilot]\nname=Sam\rimage=x\r\n"},
      {"comments and blank lines kept only inside a kept section, its trailing blanks dropped",
       "; by hand\r\nstray=1\r\n[a]\r\n; note\r\n\r\nx=9\r\n[sound setup] ; mine\r\n; quiet\r\n\r\n"
       "DisableSound=1\r\n\r\n\r\n",
       kWritten + "\r\n[sound setup] ; mine\r\n; quiet\r\n\r\nDisableSound=1\r\n"},
      {"a file that is no scenario", std::string(5000, 'x'), kWritten},
  };
  for (const Case& c : cases) EXPECT_EQ(TextSavedOver(kWritten, c.replaced), c.expected) << c.what;
}

}  // namespace
