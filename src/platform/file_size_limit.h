#pragma once
// A process under a file-size limit (ulimit -f) that carries on past it.

namespace vantorra::platform {

// From here on a write past the file-size limit fails (EFBIG) and is reported as a write to a
// full disk is, leaving no part of a file, instead of SIGXFSZ ending the process half-way through
// it. The program, the stand-in and the test runners call it as they start.
void FailWritesPastTheFileSizeLimit();

}  // namespace vantorra::platform
