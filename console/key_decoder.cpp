// The one decoder from terminal bytes to the classic keys, shared by both
// terminal backends so that a test fed through a pipe sees exactly the keys
// a person at a terminal would produce.
//
// A small state machine: nothing open, an Esc open, an escape sequence
// open (collected whole until its final byte, then looked up in the tables
// of key_tables.cpp; unknown or malformed ones are dropped, never spilled
// as stray characters), or a UTF-8 character open. SGR mouse reports are
// sequences like the others, told apart by their '<' marker.
#include <string_view>
#include <vector>

#include "console/encoding.h"
#include "console/key_tables.h"
#include "console/keys.h"
#include "console/utf8.h"

namespace console {

namespace {

constexpr std::uint8_t kEscByte = 0x1B;
constexpr int kMaxParameter = 9999;

bool isParameterByte(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediateByte(std::uint8_t b) { return b >= 0x20 && b <= 0x2F && b != '$'; }
// '$' ends rxvt's shifted keys (ESC [ 2 $), so it counts as a final byte here.
bool isFinalByte(std::uint8_t b) { return (b >= 0x40 && b <= 0x7E) || b == '$'; }

// The numbers of a parameter string "1;5"; empty fields are 1 (the default).
// nullopt for anything else (private markers, sub-parameters, huge numbers).
std::optional<std::vector<int>> parseParameters(std::string_view text) {
    std::vector<int> params;
    if (text.empty()) return params;
    int value = 0;
    bool digits = false;
    for (char c : text) {
        if (c == ';') {
            params.push_back(digits ? value : 1);
            value = 0;
            digits = false;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            digits = true;
            if (value > kMaxParameter) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    params.push_back(digits ? value : 1);
    return params;
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
std::optional<std::uint8_t> modifiersFromParameter(int param) {
    if (param < 1 || param > 16) return std::nullopt;
    const int bits = param - 1;
    std::uint8_t mods = 0;
    if (bits & 1) mods |= modifiers::kShift;
    if (bits & (2 | 8)) mods |= modifiers::kAlt;
    if (bits & 4) mods |= modifiers::kCtrl;
    return mods;
}

// The key a complete sequence stands for, with its modifiers; nullopt when
// the sequence is unknown. `introducer` is '[' or 'O'.
std::optional<std::pair<Key, std::uint8_t>> lookUp(std::uint8_t introducer, std::string_view params,
                                                   std::uint8_t final) {
    const auto numbers = parseParameters(params);
    if (!numbers) return std::nullopt;
    std::optional<keytables::Meaning> meaning;
    int modifierParam = 1;
    if (introducer == '[' && keytables::tildeSuffixModifiers(final)) {
        if (numbers->empty()) return std::nullopt;
        meaning = keytables::tildeNumber((*numbers)[0]);
        if (numbers->size() >= 2) modifierParam = (*numbers)[1];
        if (meaning) meaning->modifiers |= *keytables::tildeSuffixModifiers(final);
    } else {
        meaning = introducer == '[' ? keytables::csiFinal(final) : keytables::ss3Final(final);
        if (!numbers->empty()) modifierParam = numbers->back();
    }
    const auto mods = modifiersFromParameter(modifierParam);
    if (!meaning || !mods || numbers->size() > 2) return std::nullopt;
    if (meaning->isCharacter) return std::pair{charKey(meaning->character), std::uint8_t{0}};
    const std::uint8_t all = *mods | meaning->modifiers;
    return std::pair{extKey(keytables::scanCode(meaning->key, all)), all};
}

// SGR mouse button numbers: the low two bits name the button (3: none,
// a move with nothing held); 32 marks a move; 64 and up are the wheel.
constexpr int kSgrButtonMask = 3, kSgrMotion = 32, kSgrWheel = 64;
// Bracketed paste: ESC [ 200 ~ before the pasted text, ESC [ 201 ~ after it.
constexpr std::string_view kPasteStartParams = "200", kPasteEndParams = "201";
constexpr std::uint8_t kSgrButtons[] = {mouse::kLeft, mouse::kMiddle, mouse::kRight, 0};

// The report of an SGR mouse sequence "<b;x;y" ended by 'M' or 'm'.
std::optional<MouseReport> sgrMouse(std::string_view params, std::uint8_t final) {
    if (params.empty() || params[0] != '<') return std::nullopt;
    const auto numbers = parseParameters(params.substr(1));
    if (!numbers || numbers->size() != 3) return std::nullopt;
    const int b = (*numbers)[0];
    MouseReport report;
    if (b & kSgrWheel) {
        if (final != 'M' || (b & kSgrButtonMask) > 1) return std::nullopt;  // wheels beyond up and down
        report.wheel = (b & 1) ? +1 : -1;
        report.col = (*numbers)[1];
        report.row = (*numbers)[2];
        if (report.col < 1 || report.row < 1) return std::nullopt;
        return report;
    }
    report.buttons = kSgrButtons[b & kSgrButtonMask];
    report.motion = (b & kSgrMotion) != 0;
    report.pressed = final == 'M' && report.buttons != 0;
    report.col = (*numbers)[1];
    report.row = (*numbers)[2];
    if (!report.motion && report.buttons == 0) return std::nullopt;
    if (report.col < 1 || report.row < 1) return std::nullopt;  // cells count from 1
    return report;
}

}  // namespace

void KeyDecoder::feed(std::uint8_t byte) {
    const bool secondHalfOfCrLf = afterCr_ && byte == '\n' && pendingLen_ == 0;
    afterCr_ = false;
    if (secondHalfOfCrLf) return;
    if (pendingLen_ == 0) feedFresh(byte);
    else if (pending_[0] != kEscByte) feedUtf8(byte);
    else if (pendingLen_ == 1) feedEscape(byte);
    else feedSequence(byte);
}

void KeyDecoder::feedFresh(std::uint8_t byte) {
    if (byte == kEscByte || utf8::sequenceLength(byte) >= 2) {
        pending_[0] = byte;
        pendingLen_ = 1;
    } else if (byte == '\r' || byte == '\n') {
        emit(charKey(keys::kEnter));
        afterCr_ = byte == '\r';
    } else if (byte == 0x7F || byte == '\b') {
        emit(charKey(keys::kBackspace));
    } else if (byte >= 0x80) {
        emit(charKey(cp850ToLatin1(byte)));
    } else if (byte != 0) {
        emit(charKey(byte));
    }
}

// Esc is open: the byte decides between a sequence, an Alt key, or Esc
// followed by an ordinary key.
void KeyDecoder::feedEscape(std::uint8_t byte) {
    if (byte == '[' || byte == 'O') {
        pending_[pendingLen_++] = byte;
        return;
    }
    clearPending();
    if (const std::uint8_t alt = keytables::altScan(byte); alt != 0) {
        emit(extKey(alt), modifiers::kAlt);
        return;
    }
    emit(charKey(keys::kEsc));
    feedFresh(byte);
}

void KeyDecoder::feedSequence(std::uint8_t byte) {
    const bool linuxConsole = pendingLen_ >= 3 && pending_[1] == '[' && pending_[2] == '[';
    if (pendingLen_ == 2 && pending_[1] == '[' && byte == '[') {
        pending_[pendingLen_++] = byte;
        return;
    }
    if (!linuxConsole && (isParameterByte(byte) || isIntermediateByte(byte))) {
        if (pendingLen_ < kMaxPending - 1) pending_[pendingLen_++] = byte;
        else overflow_ = true;
        return;
    }
    if (!isFinalByte(byte)) {  // a control or 8-bit byte inside a sequence: it is broken
        clearPending();
        feedFresh(byte);
        return;
    }
    if (linuxConsole) {
        if (pendingLen_ == 3)
            if (auto m = keytables::linuxConsoleFinal(byte); m) emit(extKey(keytables::scanCode(m->key, 0)));
        clearPending();
        return;
    }
    pending_[pendingLen_++] = byte;
    finishSequence();
}

void KeyDecoder::finishSequence() {
    const std::string_view params(reinterpret_cast<const char*>(pending_.data()) + 2, pendingLen_ - 3);
    const std::uint8_t introducer = pending_[1], final = pending_[pendingLen_ - 1];
    const bool overflowed = overflow_;
    clearPending();
    if (overflowed) return;
    if (introducer == '[' && (final == 'M' || final == 'm') && !params.empty() && params[0] == '<') {
        emitMouse(params, final);
        return;
    }
    if (introducer == '[' && final == '~' && (params == kPasteStartParams || params == kPasteEndParams)) {
        emit(extKey(params == kPasteStartParams ? keys::kPasteStart : keys::kPasteEnd));
        return;
    }
    if (const auto found = lookUp(introducer, params, final); found) emit(found->first, found->second);
}

void KeyDecoder::feedUtf8(std::uint8_t byte) {
    const std::uint8_t lead = pending_[0];
    const int length = utf8::sequenceLength(lead);
    if (!utf8::continuationAllowed(lead, static_cast<int>(pendingLen_), byte)) {
        flushUtf8AsCp850();
        feedFresh(byte);
        return;
    }
    pending_[pendingLen_++] = byte;
    if (static_cast<int>(pendingLen_) < length) return;
    char32_t cp = utf8::leadBits(lead, length);
    for (int i = 1; i < length; ++i) cp = (cp << 6) | (pending_[i] & 0x3F);
    clearPending();
    emit(charKey(cp <= 0xFF ? static_cast<std::uint8_t>(cp) : static_cast<std::uint8_t>('?')));
}

void KeyDecoder::flushUtf8AsCp850() {
    const std::size_t n = pendingLen_;
    clearPending();
    for (std::size_t i = 0; i < n; ++i) emit(charKey(cp850ToLatin1(pending_[i])));
}

void KeyDecoder::timeout() {
    if (pendingLen_ == 0) return;
    if (pending_[0] != kEscByte) {
        flushUtf8AsCp850();
        return;
    }
    const std::size_t n = pendingLen_;
    const std::uint8_t second = pending_[1];
    clearPending();
    if (n == 1) {
        emit(charKey(keys::kEsc));
    } else if (n == 2) {  // Esc then '[' or 'O' and silence: the pair, as if no sequence had begun
        if (const std::uint8_t alt = keytables::altScan(second); alt != 0) {
            emit(extKey(alt), modifiers::kAlt);
        } else {
            emit(charKey(keys::kEsc));
            emit(charKey(second));
        }
    }
}

void KeyDecoder::emit(Key key, std::uint8_t mods) { out_.push_back(Decoded{key, mods, {}}); }

void KeyDecoder::emitMouse(std::string_view params, std::uint8_t final) {
    if (const auto report = sgrMouse(params, final))
        out_.push_back(Decoded{extKey(keys::kMouse), 0, *report});
}

std::optional<Key> KeyDecoder::next() {
    if (out_.empty()) return std::nullopt;
    const Decoded d = out_.front();
    out_.pop_front();
    lastModifiers_ = d.modifiers;
    if (d.key == extKey(keys::kMouse)) lastMouse_ = d.mouse;
    return d.key;
}

}  // namespace console
