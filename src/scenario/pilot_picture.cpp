/*
 * Shows the pilot's picture centred in the scenario frame's picture box, or hides it. The file and
 * its size are checked before any control is touched.
 */
#include "scenario/pilot_picture.h"

#include "form/main_form.h"
#include "core/checked.h"
#include "core/disk_names.h"
#include "core/files.h"
#include "platform/picture_file.h"

namespace vantorra::scenario {

void SetPilotImage(const std::string& path) {
  auto& f = form::frmMain();
  if (path.empty()) {
    f.PilotImage.SetVisible(false);
    f.lblPilotImage.SetCaption("");
    return;
  }
  // A missing file, an unreadable picture or one larger than the box returns silently, leaving the
  // previous picture and label as they were.
  if (!FileExists(path)) return;
  const auto size = platform::ReadPictureSize(OnDisk(path));
  if (!size || size->width > kPictureBoxSize || size->height > kPictureBoxSize) return;
  // Example: a 50 x 30 picture is placed at (16 + 15, 56 + 25) = (31, 81).
  f.PilotImage.SetPosition(kPictureBoxLeft + CLng((kPictureBoxSize - size->width) / 2.0),
                           kPictureBoxTop + CLng((kPictureBoxSize - size->height) / 2.0));
  f.PilotImage.SetPicture(path);
  f.PilotImage.SetVisible(true);
  f.lblPilotImage.SetCaption(path);
}

}  // namespace vantorra::scenario
