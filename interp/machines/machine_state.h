// What the machines keep between quadruples, besides the heap: the list
// cells that are alive, the file descriptors with their disk files, and
// the five file slots.
//
// The heap alone cannot tell a list cell from the integer cell that took
// its place after LIBERER (both are one granule), so the list machine
// keeps the set of cells it handed out and not yet released: a pointer
// that still refers to a released cell is then caught, never followed.
// A file's descriptor is a block of the heap (its address is what the
// trace and the file variable show); its fields live here, keyed by that
// address, together with the open disk file of its slot.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "interp/heap.h"
#include "interp/machines/disk_file.h"

namespace interp::machines {

constexpr int kFileSlots = 5;
constexpr std::size_t kMaxHeaderTypes = 20;

// The "descriptif du fichier" of one file variable.
struct FileDescriptor {
    int association = 0;              // slot 1..5 while open, 0 otherwise
    bool open = false;
    long articleLength = 0;           // bytes of one record
    long headerLength = 0;            // bytes of the header
    std::string headerTypes;          // one letter per characteristic
    Address zone = kNil;              // the characteristics' words, NIL while closed
};

struct FileSlot {
    bool inUse = false;
    DiskFile disk;
};

struct MachineState {
    std::unordered_set<Address> listCells;
    std::unordered_map<Address, FileDescriptor> files;
    std::array<FileSlot, kFileSlots> slots;
    int openFiles = 0;
};

}  // namespace interp::machines
