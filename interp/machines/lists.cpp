// The list machine: cells ("maillons") linked through pointer variables.
// Not available in this version: each operation ends the run with its
// run-time message.
#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

void listOperation(Execution&, const Instruction& in) { raiseUnavailable(in.cop, in.num); }

}  // namespace interp::machines
