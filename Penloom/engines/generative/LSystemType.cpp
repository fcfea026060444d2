/*
 * Holds the built-in systems in one constant table and answers questions about a type from its
 * row. Strings and rule maps come back as references into that table, which is built on first use
 * and not changed afterwards. The turtle steps on F, G, A and B; the letters X and Y and the
 * digits 6 to 9 in the rows serve rewriting alone.
 */
#include "Penloom/engines/generative/LSystemType.h"

#include <array>

namespace penloom {
namespace {

struct TypeFacts {
    std::string axiom;
    LSystemRules rules;
    // The rule's own replacement is a candidate too: in the tree row it is also the first of the
    // three alternatives, so it has 2 chances in 4.
    LSystemAlternatives alternatives;
    // The first row starts with 3 steps and a pass turns one into 4, so 7 passes give 3 · 4^7 =
    // 49,152 steps.
    int iterationCap;
    int defaultIterations;
    double defaultAngle;
};

// In the order of `LSystemType`. The caps keep every expansion well below the turtle's length limit.
const std::array<TypeFacts, 10>& facts() {
    static const std::array<TypeFacts, 10> table{{
        {"F--F--F", {{"F", "F+F--F+F"}}, {}, 7, 4, 60},
        {"FX", {{"X", "X+YF+"}, {"Y", "-FX-Y"}}, {}, 15, 10, 90},
        {"A", {{"A", "-BF+AFA+FB-"}, {"B", "+AF-BFB-FA+"}}, {}, 7, 5, 90},
        {"F-G-G", {{"F", "F-G+F+G-F"}, {"G", "GG"}}, {}, 8, 5, 120},
        {"A", {{"A", "A-B--B+A++AA+B-"}, {"B", "+A-BB--B-A++A+B"}}, {}, 6, 4, 60},
        {"F-F-F-F-F",
         {{"F", "F-F-F++F+F-F"}},
         {{"F", {"F+F+F--F-F+F", "F-F++F-F-F+F", "F-F+F--F+F+F"}}},
         5,
         3,
         72},
        {"[7]++[7]++[7]++[7]++[7]",
         {{"6", "8F++9F----7F[-8F----6F]++"},
          {"7", "+8F--9F[---6F--7F]+"},
          {"8", "-6F++7F[+++8F++9F]-"},
          {"9", "--8F++++6F[+9F++++7F]--7F"}},
         {},
         6,
         4,
         36},
        {"F", {{"F", "+F--F+"}}, {}, 16, 10, 45},
        {"F",
         {{"F", "FF+[+F-F-F]-[-F+F+F]"}},
         {{"F", {"FF+[+F-F-F]-[-F+F+F]", "FF-[-F+F+F]+[+F-F-F]", "FF+[+F-F]-[-F+F]"}}},
         5,
         4,
         25},
        {"X",
         {{"X", "F+[[X]-X]-F[-FX]+X"}, {"F", "FF"}},
         {{"X", {"F+[[X]-X]-F[-FX]+X", "F-[[-X]+X]+F[+FX]-X", "F+[[X]-X]-F[+FX]-X"}}},
         8,
         5,
         25},
    }};
    return table;
}

// The enumerator's number is the row index and is not checked, so a new type needs its row at the
// same position.
const TypeFacts& factsOf(LSystemType type) {
    return facts()[static_cast<std::size_t>(type)];
}

}  // namespace

const std::string& lSystemAxiom(LSystemType type) {
    return factsOf(type).axiom;
}

const LSystemRules& lSystemRules(LSystemType type) {
    return factsOf(type).rules;
}

const LSystemAlternatives& lSystemAlternatives(LSystemType type) {
    return factsOf(type).alternatives;
}

int lSystemIterationCap(LSystemType type) {
    return factsOf(type).iterationCap;
}

int lSystemDefaultIterations(LSystemType type) {
    return factsOf(type).defaultIterations;
}

double lSystemDefaultAngle(LSystemType type) {
    return factsOf(type).defaultAngle;
}

}  // namespace penloom
