#pragma once
// The services the program installs when it is wired together and every monitored poll reads:
// the instructor with its sound requests and its aircraft identification, and the evaluation.
// Installed for the object's lifetime, so that a benchmark of the poll runs the program's own
// path rather than doubles that do nothing. Header only.
#include "evaluation/evaluation_service.h"
#include "instructor/aircraft_identification.h"
#include "instructor/instructor.h"
#include "instructor/sound_requests.h"
#include "monitor/seams.h"
#include "simlink/snapshot_identity.h"

namespace vantorra::bench {

class ProgramSeams {
 public:
  ProgramSeams() {
    InstallSoundRequests(&sound_);
    InstallInstructorCalls(&instructor::ProgramInstructor());
    InstallAircraftIdentity(&instructor::Identity());
    InstallEvaluationCalls(&ProgramEvaluation());
  }
  ~ProgramSeams() {
    InstallEvaluationCalls(nullptr);
    InstallAircraftIdentity(nullptr);
    InstallInstructorCalls(nullptr);
    InstallSoundRequests(nullptr);
  }
  ProgramSeams(const ProgramSeams&) = delete;
  ProgramSeams& operator=(const ProgramSeams&) = delete;

 private:
  instructor::InstructorSoundRequests sound_;
};

}  // namespace vantorra::bench
