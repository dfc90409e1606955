// The memory-image trace finte.klq: one small printer per shape of line.
//
// The operations say what happened (a cell generated, a word linked, a
// value changed) and these printers give it the trace's layout: a fixed
// text, an address or a value, " : " between the two sides. Addresses are
// the heap's, NIL for the empty reference; values of strings and
// characters are internal text. Each printer reserves room for its whole
// line once and writes it without further checks: the trace is most of a
// run's work.
#pragma once

#include <string_view>

#include "interp/heap.h"
#include "interp/output_file.h"
#include "interp/trace_texts.h"

namespace interp {

// The printers of the lines every step writes are inlined whatever the
// compiler's estimate: at each call their fixed texts are constants,
// copied in a store or two of known size, not by a loop over a length read
// from memory.
class Trace {
public:
    explicit Trace(OutputFile& file) : out_(file) {}

    OutputFile& file() { return out_; }

    // A fixed text alone on its line.
    [[gnu::always_inline]] void line(std::string_view fixed) {
        Line l(out_);
        l.raw(fixed);
    }
    void empty() { out_.newline(); }
    // A fixed text and a number.
    [[gnu::always_inline]] void number(std::string_view fixed, long value) {
        Line l(out_);
        l.raw(fixed);
        l.number(value);
    }
    // A fixed text and program text.
    [[gnu::always_inline]] void text(std::string_view fixed, std::string_view internal) {
        Line l(out_);
        l.raw(fixed);
        l.text(internal);
    }
    // "Zdd.@" word " : " reference (or NIL).
    [[gnu::always_inline]] void link(Address word, Address reference) { pair(text::kLinkPrefix, word, reference); }
    // left " : " right (or NIL).
    [[gnu::always_inline]] void pair(Address left, Address right) { pair({}, left, right); }
    // fixed, left " : " right (or NIL): the "Modification d'adresse" lines.
    [[gnu::always_inline]] void pair(std::string_view fixed, Address left, Address right) {
        Line l(out_);
        l.raw(fixed);
        l.number(left);
        l.raw(text::kSeparator);
        l.address(right);
    }
    // [fixed] cell " : " value.
    [[gnu::always_inline]] void value(Address cell, long value) { this->value({}, cell, value); }
    [[gnu::always_inline]] void value(std::string_view fixed, Address cell, long value) {
        Line l(out_);
        l.raw(fixed);
        l.number(cell);
        l.raw(text::kSeparator);
        l.number(value);
    }
    // [fixed] cell " : " text.
    [[gnu::always_inline]] void textValue(Address cell, std::string_view internal) { textValue({}, cell, internal); }
    [[gnu::always_inline]] void textValue(std::string_view fixed, Address cell, std::string_view internal) {
        Line l(out_);
        l.raw(fixed);
        l.number(cell);
        l.raw(text::kSeparator);
        l.text(internal);
    }
    // "@zdd." word " : " value, then the word's role (the link words of a
    // called module's zdd, its parameters).
    [[gnu::always_inline]] void zoneLink(Address word, Address value, std::string_view role = {}) {
        Line l(out_);
        l.raw(text::kZoneLinkPrefix);
        l.number(word);
        l.raw(text::kSeparator);
        l.number(value);
        l.raw(role);
    }
    // fixed, number, fixed [, number]: "Mot 4 <--- paramètre 2",
    // "Le champ n° 2 de la structure est un tableau".
    void numbered(std::string_view before, long n, std::string_view after, long m) {
        Line l(out_);
        l.raw(before);
        l.number(n);
        l.raw(after);
        l.number(m);
    }
    void numbered(std::string_view before, long n, std::string_view after) {
        Line l(out_);
        l.raw(before);
        l.number(n);
        l.raw(after);
    }
    // fixed, then numbers right-aligned in `width` columns: ". Bornes : ".
    template <typename Numbers>
    void aligned(std::string_view fixed, const Numbers& numbers, int width) {
        out_.raw(fixed);
        for (long n : numbers) out_.numberRightAligned(n, width);
        out_.newline();
    }
    // A prepared block of lines (the header of a quadruple), whose storage
    // goes on for OutputFile::kSlack bytes after it.
    void block(std::string_view utf8) { out_.padded(utf8); }

private:
    // One line being written: room reserved at the start, the line end and
    // the commit at the end. Fixed texts and program texts of a line stay
    // far below the room reserved (a program text has at most 255
    // characters).
    class Line {
    public:
        explicit Line(OutputFile& out) : out_(out), at_(out.reserve(kRoom)) {}
        ~Line() { out_.commit(OutputFile::put(at_, '\n')); }
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;
        void raw(std::string_view utf8) { at_ = OutputFile::put(at_, utf8); }
        void number(long value) { at_ = OutputFile::putNumber(at_, value); }
        void text(std::string_view internal) {
            at_ = OutputFile::putText(at_, internal.substr(0, kMaxText));
        }
        void address(Address a) { a == kNil ? raw(text::kNil) : number(a); }

    private:
        static constexpr std::size_t kRoom = 1024;
        static constexpr std::size_t kMaxText = 255;
        OutputFile& out_;
        char* at_;
    };

    OutputFile& out_;
};

}  // namespace interp
