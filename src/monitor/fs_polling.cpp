/*
 * Handles one tick of simulator polling. A closed link is reopened instead of read. Otherwise the
 * main block and the optional traffic block are queued and processed, then the poll is counted and
 * its data handed on. Read and process failures show on the status label and add to a counter.
 * After kReadErrorLimit failures the link is marked closed, so the next tick reconnects.
 */
#include "monitor/fs_polling.h"

#include <array>
#include <string>

#include "form/main_form.h"
#include "core/checked.h"
#include "core/numbers.h"
#include "core/reentry_guard.h"
#include "core/trap.h"
#include "simlink/aircraft_state.h"
#include "simlink/fs_connect.h"
#include "simlink/poll_image.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_state.h"
#include "simlink/status_labels.h"

namespace vantorra {

Long PollCount = 0;
Long ReadErrorCount = 0;

namespace {

bool polling = false;

// Written after every monitored poll; they go with the next batch.
void QueueTrafficControlBytes() {
  for (const TrafficControlByte& control : kTrafficControlBytes) FailThis(control.offset - kFsuipcBlockOffset, control.value);
}

void FailPoll(const std::string& prefix, Long result) {
  form::MainForm& form = form::frmMain();
  form.lblFSUIPCStatus.SetCaption(prefix + At(SimLinkErrorText, result));
  ReadErrorCount = CheckedAdd<Long>(ReadErrorCount, 1);
  form.lblReadErrors.SetCaption(Str(ReadErrorCount));
}

void Poll() {
  if (!SimLinkOpen) {
    CloseSimLink();
    FSConnect();
    return;
  }
  // A button caption of "Connect" means no connection is up, so nothing is read.
  if (form::frmMain().cmdConnect.Caption() == "Connect") return;

  Long result = simlink::Okay;
  if (!QueueSimRead(kFsuipcBlockOffset, kFsuipcBlockSize, FsuipcBlock.data(), result)) {
    FailPoll("Failed Read - ", result);
    return;
  }
  // The result of this read is not checked; only the main block's failure stops the poll.
  QueueSimRead(kTcasBlockOffset, kTcasBlockSize, TcasBlock.data(), result);  // the traffic read is not required
  if (!ProcessSimRequests(result)) {
    FailPoll("Failed Process - ", result);
    return;
  }

  PollCount = CheckedAdd<Long>(PollCount, 1);
  QueueTrafficControlBytes();
  ProcessFSData();
  UpdateStats(PollCount);
  SwapSnapshotSlots();
}

}  // namespace

void RunPoll(const std::function<void()>& poll) {
  ReentryGuard guard(polling);
  // A tick that arrives while a poll is still running is skipped.
  if (guard.Entered()) poll();
}

void FSPolling() {
  RunPoll([] {
    Trap("FSPolling", [] {
      Poll();
      if (ReadErrorCount >= kReadErrorLimit) {
        // The count restarts so that the new connection gets its full allowance of errors.
        SimLinkOpen = False;
        ReadErrorCount = 0;
      }
    });
  });
}

}  // namespace vantorra
