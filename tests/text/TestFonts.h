#pragma once

#include "Penloom/text/TextConfig.h"
#include "Penloom/text/catalog/CustomStrokeFont.h"
#include "tests/support/PathHelpers.h"

namespace test {

/// An SVG font document with an em of 100, an ascent of 80, a descent of −20 and a default advance of 50.
std::string fontDocument(std::string_view glyphElements);

/// Stores `document` as a custom font with a new identity, as the settings sheet would.
penloom::CustomStrokeFont addCustomFont(std::string_view document);

/// A text 10 mm high in a font made for checking placement. "a" is 4 mm wide, "b" 6 mm and a space 2 mm. A letter is
/// one stroke of three points: its origin, the end of its advance, and 5 mm above that.
penloom::TextConfig probeText(std::string text);

/// The strokes that `config` draws, in millimetres from the centre of the drawable rectangle.
std::vector<Points> strokesMM(const penloom::TextConfig& config);

/// The first point of each of `strokesMM`: with `probeText`, the origins of the letters.
Points originsMM(const penloom::TextConfig& config);

}  // namespace test
