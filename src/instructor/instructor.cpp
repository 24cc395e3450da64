/*
 * A function-local static: one Instructor, built on first call and shared.
 */
#include "instructor/instructor.h"

namespace vantorra::instructor {

Instructor& ProgramInstructor() {
  static Instructor instructor;
  return instructor;
}

}  // namespace vantorra::instructor
