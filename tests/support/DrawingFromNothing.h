#pragma once

#include "Penloom/engines/KeptResult.h"

namespace test {

/// While it lives, engines keep no results between drawings, so that every drawing does all of its work instead of
/// taking some of it from the drawing before.
class DrawingFromNothing {
public:
    DrawingFromNothing() { penloom::keepsResults = false; }
    ~DrawingFromNothing() { penloom::keepsResults = true; }
    DrawingFromNothing(const DrawingFromNothing&) = delete;
    DrawingFromNothing& operator=(const DrawingFromNothing&) = delete;
};

}  // namespace test
