// The file machine: files of fixed-length records with an optional header.
//
// A file variable holds its descriptor, a block of the heap whose fields
// the machine keeps beside it (machine_state.h). OUVRIR binds it to one
// of five slots and a disk file; the header's values live in cells of a
// "characteristics zone" while the file is open and go back to the disk
// at FERMER. Every disk failure (a missing file, a read past the end, a
// full disk, a name that cannot be created) ends the run with a message
// naming the file and the cause: nothing is lost silently.
#include "console/encoding.h"
#include "console/files.h"
#include "interp/machines/file_records.h"
#include "interp/machines/machine_texts.h"
#include "interp/machines/machines.h"
#include "interp/run_stop.h"

namespace interp::machines {

namespace {

constexpr std::size_t kFileDescriptorBytes = 30;

struct OpenFile {
    FileDescriptor& descriptor;
    DiskFile& disk;
};

FileDescriptor& descriptorOf(Execution& x, const Operand& file, int line) {
    const Address held = file.isVariable() ? x.memory.objectContent(file) : kNil;
    const auto found = x.machineState.files.find(held);
    if (held == kNil || found == x.machineState.files.end()) raiseRuntimeError(kErrUnsetValue, line);
    return found->second;
}

// An open file; error 14 when it is closed.
OpenFile openFile(Execution& x, const Operand& file, int line) {
    FileDescriptor& d = descriptorOf(x, file, line);
    if (!d.open || d.association < 1) raiseRuntimeError(kErrFileNotOpen, line);
    return {d, x.machineState.slots[static_cast<std::size_t>(d.association - 1)].disk};
}

[[noreturn]] void diskFailure(const DiskFile& disk, int line) {
    const std::string cause = disk.error() == 0 ? std::string(texts::kPastEnd) : console::describeErrno(disk.error());
    raiseFileError(disk.name(), console::toInternal(cause), line);
}

long recordCount(const FileDescriptor& d, const DiskFile& disk) {
    if (d.articleLength < 1 || disk.size() <= d.headerLength) return 0;
    return static_cast<long>((disk.size() - d.headerLength) / d.articleLength);
}

void seekRecord(const FileDescriptor& d, DiskFile& disk, long n) {
    disk.seek(d.headerLength + static_cast<std::int64_t>(n - 1) * d.articleLength);
}

// "Df" (file, 1 or 2, header letters): the descriptor. A file parameter
// already holds the caller's file and keeps it.
void declareFile(Execution& x, const Instruction& in) {
    if (isGivenParameter(x, in.a)) return;
    const Address block = x.memory.allocate(kFileDescriptorBytes, in.num);
    x.memory.storeWord(in.a, block);
    FileDescriptor d;
    if (in.pt2 != 1 && in.c.isConstant()) d.headerTypes = in.c.constantText->substr(0, kMaxHeaderTypes);
    // The record is the description after its 'F', up to the header's '*'.
    const std::string_view type = std::string_view(in.a.type->text).substr(1);
    d.articleLength = recordLength(x.shapes.of(type.substr(0, type.find('*'))));
    d.headerLength = headerLength(d.headerTypes);
    Trace& t = x.trace;
    t.line(texts::kFileDescriptor);
    t.number(texts::kAt, block);
    t.number(texts::kAssociation, 0);
    t.text(texts::kOpenFlag, interp::text::kFalse);
    t.number(texts::kArticleLength, d.articleLength);
    t.number(texts::kHeaderLength, d.headerLength);
    t.text(texts::kHeaderTypes, d.headerTypes);
    t.line(texts::kNoHeaderZone);
    x.machineState.files[block] = std::move(d);
}

std::string operandText(Execution& x, const Operand& o, int line) {
    return std::string(o.isConstant() ? std::string_view(*o.constantText) : x.memory.textValue(o, line));
}

// The disk name of a program's file name: '\' as '/', and a file of that
// name in another case when the exact name does not exist.
std::string diskName(const std::string& internal) {
    const std::string utf8 = console::normalizeSeparators(console::toUtf8(internal));
    return console::findExistingFile(utf8).value_or(utf8);
}

// The slot of a file being opened; error 13 beyond five.
int takeSlot(Execution& x, FileDescriptor& d, int line) {
    MachineState& s = x.machineState;
    d.open = true;
    if (++s.openFiles > kFileSlots) raiseRuntimeError(kErrTooManyFiles, line);
    int slot = 1;
    while (s.slots[static_cast<std::size_t>(slot - 1)].inUse) ++slot;
    s.slots[static_cast<std::size_t>(slot - 1)].inUse = true;
    d.association = slot;
    x.trace.line(texts::kOpening);
    x.trace.number(texts::kAssociation, slot);
    x.trace.text(texts::kOpenFlag, interp::text::kTrue);
    return slot;
}

Address newHeaderZone(Execution& x, const FileDescriptor& d, int line) {
    const Address zone = x.memory.allocate((d.headerTypes.size() + 1) * kWordSize, line);
    x.trace.line(texts::kHeaderZone);
    x.trace.number(texts::kHeaderZoneAddress, zone);
    return zone;
}

void releaseHeaderZone(Execution& x, FileDescriptor& d) {
    if (d.zone == kNil) return;
    for (std::size_t i = 0; i < d.headerTypes.size(); ++i) x.heap.release(x.heap.word(d.zone + static_cast<Address>(i * kWordSize)));
    x.heap.release(d.zone);
    d.zone = kNil;
}

// The header's values from the disk into new cells of the zone.
void loadHeader(Execution& x, FileDescriptor& d, DiskFile& disk, int line) {
    x.trace.line(texts::kLoadingHeader);
    disk.seek(0);
    std::string bytes;
    for (std::size_t i = 0; i < d.headerTypes.size(); ++i) {
        const char letter = d.headerTypes[i];
        if (!disk.read(static_cast<std::size_t>(encodedSize(letter)), bytes)) diskFailure(disk, line);
        const Address cell = decodeNewCell(x, letter, bytes, line);
        const Address word = d.zone + static_cast<Address>(i * kWordSize);
        x.heap.setWord(word, cell);
        if (letter != 'S') continue;
        x.trace.number(texts::kHeaderString, cell);
        x.trace.text(interp::text::kContent, x.memory.cellText(cell, 'S'));
        x.trace.pair(word, cell);
    }
}

// "Ouvrir" (file, name, mode): mode "N" creates the file, any other opens
// an existing one.
void openFileOperation(Execution& x, const Instruction& in) {
    FileDescriptor& d = descriptorOf(x, in.a, in.num);
    const bool create = operandText(x, in.c, in.num).starts_with('N');
    const bool wasOpen = d.open;
    if (!wasOpen) takeSlot(x, d, in.num);
    DiskFile& disk = x.machineState.slots[static_cast<std::size_t>(d.association - 1)].disk;
    const std::string name = operandText(x, in.b, in.num);
    if (!disk.open(diskName(name), create, name)) diskFailure(disk, in.num);
    if (d.headerTypes.empty()) return;
    if (create) {
        if (!disk.write(std::string(static_cast<std::size_t>(d.headerLength), ' '))) diskFailure(disk, in.num);
        releaseHeaderZone(x, d);
        d.zone = newHeaderZone(x, d, in.num);
        return;
    }
    if (!wasOpen || d.zone == kNil) {
        d.zone = newHeaderZone(x, d, in.num);
        loadHeader(x, d, disk, in.num);
    }
    disk.seek(d.headerLength);
}

// "ECRIRESEQ", "ECRIREDIR", "RAJOUTER" (file, buffer [, position]).
void writeRecord(Execution& x, const Instruction& in) {
    OpenFile f = openFile(x, in.a, in.num);
    if (in.op == Op::WriteDirect) {
        const long n = x.memory.integerValue(in.c, in.num);
        if (n < 1 || n > recordCount(f.descriptor, f.disk) + 1) raiseRuntimeError(kErrNoSuchPosition, in.num);
        seekRecord(f.descriptor, f.disk, n);
    } else if (in.op == Op::Append) {
        f.disk.seek(f.disk.size());
    }
    if (!f.disk.write(encodeRecord(x, in.b, in.num))) diskFailure(f.disk, in.num);
}

// "LIRESEQ", "LIREDIR" (file, buffer [, position]).
void readRecord(Execution& x, const Instruction& in) {
    OpenFile f = openFile(x, in.a, in.num);
    if (in.op == Op::ReadDirect) {
        const long n = x.memory.integerValue(in.c, in.num);
        if (n < 1 || n > recordCount(f.descriptor, f.disk)) raiseRuntimeError(kErrNoSuchPosition, in.num);
        seekRecord(f.descriptor, f.disk, n);
    }
    std::string bytes;
    if (!f.disk.read(static_cast<std::size_t>(f.descriptor.articleLength), bytes)) diskFailure(f.disk, in.num);
    decodeRecord(x, in.b, bytes, in.num);
}

// The zone word of characteristic PT2.
Address headerWord(const Instruction& in, const FileDescriptor& d) {
    if (in.pt2 < 1 || in.pt2 > d.headerTypes.size() || d.zone == kNil) raiseBadTables(in.cop, in.num);
    return d.zone + static_cast<Address>(in.pt2 - 1) * kWordSize;
}

// "AFF_ENTETE" (file, characteristic, value).
void setHeader(Execution& x, const Instruction& in) {
    OpenFile f = openFile(x, in.a, in.num);
    const Address word = headerWord(in, f.descriptor);
    const char letter = f.descriptor.headerTypes[in.pt2 - 1u];
    x.memory.storeOperandValue(word, in.c, x.shapes.of(std::string(1, letter)), in.num);
}

// "ENTETE" (file, characteristic, result): the result designates it.
void header(Execution& x, const Instruction& in) {
    OpenFile f = openFile(x, in.a, in.num);
    const Address reference = x.heap.word(headerWord(in, f.descriptor));
    if (reference == kNil) raiseRuntimeError(kErrUnsetValue, in.num);
    x.memory.storeWord(in.c, reference);
}

// "Alloc_bloc", "Finfich" (file, 0, result).
void fileQuestion(Execution& x, const Instruction& in) {
    OpenFile f = openFile(x, in.a, in.num);
    const long answer = in.op == Op::NextBlock ? recordCount(f.descriptor, f.disk) + 1 : (f.disk.atEnd() ? 1 : 0);
    x.memory.storeWord(in.c, x.memory.integerResultCell(x.memory.objectContent(in.c), wrap16(answer)));
}

// "Fermer" (0, 0, file): the header back to the disk, then the slot freed.
void closeFile(Execution& x, const Instruction& in) {
    OpenFile f = openFile(x, in.c, in.num);
    FileDescriptor& d = f.descriptor;
    if (!d.headerTypes.empty()) {
        std::string bytes;
        for (std::size_t i = 0; i < d.headerTypes.size(); ++i) {
            const Address cell = d.zone == kNil ? kNil : x.heap.word(d.zone + static_cast<Address>(i * kWordSize));
            encodeValue(x.heap, x.memory, d.headerTypes[i], cell, bytes);
        }
        f.disk.seek(0);
        if (!f.disk.write(bytes)) diskFailure(f.disk, in.num);
    }
    releaseHeaderZone(x, d);
    f.disk.close();
    MachineState& s = x.machineState;
    --s.openFiles;
    s.slots[static_cast<std::size_t>(d.association - 1)].inUse = false;
    d.open = false;
    d.association = 0;
}

}  // namespace

void fileOperation(Execution& x, const Instruction& in) {
    switch (in.op) {
    case Op::DeclareFile: declareFile(x, in); break;
    case Op::Open: openFileOperation(x, in); break;
    case Op::WriteSequential:
    case Op::WriteDirect:
    case Op::Append: writeRecord(x, in); break;
    case Op::ReadSequential:
    case Op::ReadDirect: readRecord(x, in); break;
    case Op::SetHeader: setHeader(x, in); break;
    case Op::Header: header(x, in); break;
    case Op::NextBlock:
    case Op::EndOfFile: fileQuestion(x, in); break;
    case Op::Close: closeFile(x, in); break;
    default: raiseUnknownOperation(in.cop);
    }
}

}  // namespace interp::machines
