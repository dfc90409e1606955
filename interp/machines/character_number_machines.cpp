// The character machine and the number machine, which deliver the
// characters of a text or the numbers of a list one at a time.
// Not available in this version: each operation ends the run with its
// run-time message.
#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

void characterNumberOperation(Execution&, const Instruction& in) { raiseUnavailable(in.cop, in.num); }

}  // namespace interp::machines
