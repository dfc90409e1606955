// The extension a file dialog's type gives a name typed without one: in a
// dialog on "*.Alg", "notes" is "notes.Alg", as editors with a type mask
// do. A name with an extension of its own keeps it ("notes.txt", and
// "notes." which says "none" on purpose), a hidden name's leading dot is no
// extension, and a mask without a plain extension ("*", "*.*", "*.A?g")
// adds nothing.
#pragma once

#include <string>

namespace tv {

std::string withMaskExtension(const std::string& name, const std::string& mask);

}  // namespace tv
