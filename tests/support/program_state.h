#pragma once
// The program's state that outlives a test, put back as the program starts: the flight state,
// the aircraft's figures, the snapshot slots and the poll's byte images, the link's open flag,
// the program folder, the decimal separator (".", as the tests run), the captions and the main
// window's shared values. Every fixture resets through this one helper, before and after its
// tests, and then sets what it needs.
namespace vantorra::testsupport {

void ResetProgramState();

}  // namespace vantorra::testsupport
