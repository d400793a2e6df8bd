#pragma once
// Table text: the one format of saved files and atlas descriptions, a table constructor in the
// familiar "return { name = v, [key] = v, v }" syntax. It is read strictly as data: anything that
// is not a literal (calls, expressions, identifiers as values, operators) makes the whole text
// absent.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "eng/io/TValue.hpp"

namespace eng {

struct TableTextLimits {
  size_t maxBytes = 4u << 20;  // longer texts read as absent
  int maxDepth = 64;           // tables nested deeper read as absent (the outer table is depth 1)
};

// "return { ... }" with identifier keys as `name = v`, other keys as `["key"] = v` / `[3] = v`,
// consecutive keys 1, 2, ... as bare values, numbers as shortest round-trip doubles. A NaN value
// has no literal and its entry is left out (logged). Reading the text back gives an equal table in
// the same order. A value that is not a table is written as "return v" (which the reader refuses).
std::string writeTableText(const TValue& value);

// The table the text describes, or nullopt for anything else (never runs, throws or crashes).
std::optional<TValue> readTableText(std::string_view text, TableTextLimits limits = {});

}  // namespace eng
