// The buffer rapport.html is written into, and the one escaping routine.
//
// Everything shown on the page comes from students (names, messages,
// listings, outputs), so the buffer takes raw markup only as string
// literals: a std::string or std::string_view can go in only through
// text(), which escapes it. Forgetting text() on student data does not
// compile instead of opening the page to injected markup.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace grade::html {

// Text for the page: HTML-escaped when written.
struct Text {
    std::string_view value;
};
inline Text text(std::string_view value) { return {value}; }

// A coordinate or size of the histogram, written with one decimal and a dot
// whatever the locale.
struct Number {
    double value;
};

// Appends `value` escaped for any place of a page, text or attribute value:
// & < > " ' become character references; a control character other than tab
// and line feed is shown by its visible symbol (U+2400 block) and a byte that
// is not part of valid UTF-8 by U+FFFD, so the page is valid UTF-8 whatever
// a run wrote or where a held text was cut.
void appendEscaped(std::string& out, std::string_view value);
std::string escaped(std::string_view value);

class HtmlOut {
public:
    HtmlOut& operator<<(const char* markup) {
        page_ += markup;
        return *this;
    }
    HtmlOut& operator<<(Text t) {
        appendEscaped(page_, t.value);
        return *this;
    }
    HtmlOut& operator<<(Number n);
    template <std::integral N>
    HtmlOut& operator<<(N n) {
        page_ += std::to_string(n);
        return *this;
    }

    void reserve(std::size_t bytes) { page_.reserve(bytes); }
    std::string take() { return std::move(page_); }

private:
    std::string page_;
};

}  // namespace grade::html
