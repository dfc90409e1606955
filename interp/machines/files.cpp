// The file machine: files of fixed-length records with an optional header.
// Not available in this version: each operation ends the run with its
// run-time message.
#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

void fileOperation(Execution&, const Instruction& in) { raiseUnavailable(in.cop, in.num); }

}  // namespace interp::machines
