/*
 * Checks the solver from its smallest parts upwards: 32-bit arithmetic that wraps or refuses, the
 * two elimination steps, the text of numbers and equations, and then whole systems. Tables of
 * cases give the elimination steps and SolveSystem known inputs and results. Two randomised
 * properties then compare SolveSystem with arithmetic done in 128 bits, so an overflow in the
 * solver cannot hide in the expectation as well. BackSubstitute gives the raw triple,
 * IsUniqueSolution decides whether it may be shown, and ResultLine turns the outcome into the text
 * that is compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "solver/decimal_text.h"
#include "solver/equation.h"
#include "solver/listing.h"
#include "solver/solve.h"
#include "solver/wrapping_arithmetic.h"
#include "tests/support/case_name.h"

namespace tamvelo {

// Readable failures for the value types.
void PrintTo(const TEquation& e, std::ostream* os) {
  *os << "(" << e.X << ", " << e.Y << ", " << e.Z << ", " << e.Rhs << ")";
}
// GoogleTest finds PrintTo by the namespace of the printed type, so the overloads for the solver's
// types stand in tamvelo itself and not in the unnamed namespace below.
void PrintTo(const TSolution& s, std::ostream* os) {
  *os << "(" << s.X << "/" << s.Y << "/" << s.Z << ")";
}

namespace {

using testing::CaseName;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// Its square is 2^32, which wraps to exactly 0 in 32 bits, so a product of two of these makes a
// term vanish.
constexpr std::int32_t k2To16 = 1 << 16;

// A row for either elimination step: `a` and `b` go in as first and second equation, and their
// order matters when the deciding terms are equal.
struct EliminationCase {
  const char* name;
  TEquation a, b, expected;
};
void PrintTo(const EliminationCase& c, std::ostream* os) { *os << c.name; }

class EliminateXTest : public ::testing::TestWithParam<EliminationCase> {};

// The step scales each equation by the other's X and subtracts the one with the smaller Y. For {1,
// 2, 3, 14} and {2, 1, 1, 7} the scaled rows are {2, 4, 6, 28} and {2, 1, 1, 7}, which leave {0,
// 3, 5, 21}.
TEST_P(EliminateXTest, scales_and_subtracts_towards_a_non_negative_y) {
  const auto& c = GetParam();
  EXPECT_EQ(EliminateX(c.a, c.b), c.expected);
}

// In the wrapping row the second equation is scaled by 2^16, so its Y becomes 2^32 and wraps to 0.
// The first row's Y of 1 is then the larger one and sets the direction of the subtraction; without
// the wrap it would be reversed.
INSTANTIATE_TEST_SUITE_P(
    Cases, EliminateXTest,
    ::testing::Values(
        EliminationCase{"first_below_second", {1, 1, 1, 6}, {1, 2, 3, 14}, {0, 1, 2, 8}},
        EliminationCase{"first_above_second", {1, 2, 3, 14}, {2, 1, 1, 7}, {0, 3, 5, 21}},
        EliminationCase{"equal_equations_cancel", {3, -4, 5, 6}, {3, -4, 5, 6}, {0, 0, 0, 0}},
        EliminationCase{"equal_y_terms_take_u_minus_v", {1, 2, 3, 4}, {1, 2, 5, 9}, {0, 0, -2, -5}},
        EliminationCase{"both_without_x", {0, 5, 1, 2}, {0, 7, 3, 4}, {0, 0, 0, 0}},
        EliminationCase{"second_without_x", {2, 1, 0, 3}, {0, 1, 0, 1}, {0, 2, 0, 2}},
        EliminationCase{"second_without_x_negated", {2, 1, 0, 3}, {0, -1, 4, 1}, {0, 2, -8, -2}},
        EliminationCase{"product_wraps_to_zero",
                        {k2To16, 1, 1, 1},
                        {1, k2To16, 1, 1},
                        {0, 1, 1 - k2To16, 1 - k2To16}}),
    CaseName{});

class EliminateYTest : public ::testing::TestWithParam<EliminationCase> {};

// Only Y, Z and Rhs of the result are EliminateY's; its X is read by no one.
TEST_P(EliminateYTest, scales_by_y_and_subtracts_towards_a_non_negative_z) {
  const auto& c = GetParam();
  const TEquation r = EliminateY(c.a, c.b);
  // X is set to 0 to match the rows' expected value. The outer parentheses keep the macro from
  // splitting the braced list at its commas.
  EXPECT_EQ((TEquation{0, r.Y, r.Z, r.Rhs}), c.expected);
}

// In the first row the factors are 3 and 1: {3, 6, 24} less {3, 5, 21} in Y, Z and Rhs leaves Z =
// 1 and Rhs = 3, so z is 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, EliminateYTest,
    ::testing::Values(
        EliminationCase{"first_above_second", {0, 1, 2, 8}, {0, 3, 5, 21}, {0, 0, 1, 3}},
        EliminationCase{"first_below_second", {0, 3, 5, 21}, {0, 1, 2, 8}, {0, 0, 1, 3}},
        EliminationCase{"equal_z_terms_take_u_minus_v", {0, 1, 2, 3}, {0, 1, 2, 7}, {0, 0, 0, -4}},
        EliminationCase{
            "product_wraps_to_zero", {0, 1, k2To16, 0}, {0, k2To16, 1, 1}, {0, 0, 1, 1}}),
    CaseName{});

TEST(EliminateY, ignores_the_x_terms) {
  EXPECT_EQ(EliminateY({7, 1, 2, 8}, {-9, 3, 5, 21}), EliminateY({0, 1, 2, 8}, {0, 3, 5, 21}));
}

// Each of the first three terms leaves the range: kMin - 1 becomes kMax, kMax + 1 becomes kMin,
// and 0 - kMin is kMin again, as 2^31 has no 32-bit form.
TEST(SubtractEquation, wraps_around_at_the_ends_of_the_range) {
  EXPECT_EQ(SubtractEquation({kMin, kMax, 0, 5}, {1, -1, kMin, 2}),
            (TEquation{kMax, kMin, kMin, 3}));
}

TEST(WrappingArithmetic, wraps_like_two_s_complement) {
  EXPECT_EQ(WrapSub(kMin, 1), kMax);
  EXPECT_EQ(WrapMul(k2To16, k2To16), 0);
  EXPECT_EQ(WrapMul(kMin, -1), kMin);
  // 46341 is the smallest positive number whose square exceeds kMax: 2147488281 less 2^32 gives
  // -2147479015.
  EXPECT_EQ(WrapMul(46341, 46341), -2147479015);
}

TEST(CheckedDivide, truncates_towards_zero_and_refuses_what_cannot_be_divided) {
  EXPECT_EQ(CheckedDivide(7, 2), 3);
  EXPECT_EQ(CheckedDivide(-7, 2), -3);
  EXPECT_EQ(CheckedDivide(7, -2), -3);
  EXPECT_EQ(CheckedDivide(-2, 4), 0);
  EXPECT_EQ(CheckedDivide(kMin, 1), kMin);
  EXPECT_EQ(CheckedDivide(kMin, 2), kMin / 2);
  EXPECT_EQ(CheckedDivide(5, 0), std::nullopt);
  EXPECT_EQ(CheckedDivide(0, 0), std::nullopt);
  // The quotient would be 2^31, one more than kMax. In C++ the plain division is undefined, so it
  // has to be refused before it is carried out.
  EXPECT_EQ(CheckedDivide(kMin, -1), std::nullopt);
}

// The leading "=" shows that existing text is kept. kMin is the delicate value, since its
// magnitude cannot be had by negating it in 32 bits.
TEST(AppendDecimalText, appends_the_shortest_signed_decimal) {
  std::string text = "=";
  for (const std::int32_t value : {0, 7, -12, kMax, kMin}) {
    AppendDecimalText(text, value);
    text += ' ';
  }
  EXPECT_EQ(text, "=0 7 -12 2147483647 -2147483648 ");
}

TEST(FormatEquation, prints_every_coefficient_as_it_is) {
  EXPECT_EQ(FormatEquation("I", {1, 1, 1, 1}), "I:1x + 1y + 1z = 1");
  EXPECT_EQ(FormatEquation("II", {1, -1, 1, 0}), "II:1x + -1y + 1z = 0");
  EXPECT_EQ(FormatEquation("II", {1, -1, 0, 5}), "II:1x + -1y + 0z = 5");
  EXPECT_EQ(FormatEquation("III", {kMin, kMax, 0, -7}), "III:-2147483648x + 2147483647y + 0z = -7");
}

struct SystemCase {
  const char* name;
  TEquation e1, e2, e3;
  // None where the failure line is shown.
  std::optional<TSolution> solution;
};
void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.name; }

class SolveSystemTest : public ::testing::TestWithParam<SystemCase> {};

// The expectation goes through ResultLine, so these rows check which outcome is reached; the
// wording of the line is pinned by the ResultLine test.
TEST_P(SolveSystemTest, gives_the_result_line) {
  const auto& c = GetParam();
  EXPECT_EQ(SolveSystem(c.e1, c.e2, c.e3), ResultLine(c.solution));
}

constexpr std::string_view kFailed = kCalculationFailed;
constexpr std::nullopt_t kNone = std::nullopt;

// Some rows have a whole solution and still expect the failure line, because the order of the
// equations matters. In second_without_x, (1/2/3) solves the system, but with X = 0 in the second
// equation both eliminated rows are multiples of it, {0, 2, 3, 13} and {0, 4, 6, 26}. Eliminating
// y then leaves 0 as the divisor for z. A zero X in the third equation does no such harm, as
// third_without_x shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveSystemTest,
    ::testing::Values(
        SystemCase{"all_ones", {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, kNone},
        SystemCase{"one_two_three", {1, 1, 1, 6}, {1, 2, 3, 14}, {2, 1, 1, 7}, TSolution{1, 2, 3}},
        SystemCase{
            "all_equal_to_one", {2, 1, 1, 4}, {1, 2, 1, 4}, {1, 1, 2, 4}, TSolution{1, 1, 1}},
        SystemCase{"negative_solution",
                   {1, 1, 1, -6},
                   {1, 2, 3, -14},
                   {2, 1, 1, -7},
                   TSolution{-1, -2, -3}},
        SystemCase{
            "third_without_x", {1, 1, 1, 6}, {1, 2, 3, 14}, {0, 1, 1, 5}, TSolution{1, 2, 3}},
        SystemCase{"first_without_x", {0, 1, 1, 2}, {1, 0, 1, 2}, {1, 1, 0, 2}, kNone},
        SystemCase{"second_without_x", {1, 1, 1, 6}, {0, 2, 3, 13}, {2, 1, 1, 7}, kNone},
        SystemCase{"no_solution", {1, 1, 1, 1}, {1, 1, 1, 2}, {1, 2, 3, 4}, kNone},
        // The sequence drops the remainders and would show (1/0/0) and (-1/0/0).
        SystemCase{
            "half_solution_is_not_truncated", {1, 1, 1, 1}, {1, -1, 1, 0}, {1, 1, -1, 0}, kNone},
        SystemCase{"negative_half_solution_is_not_truncated",
                   {1, 1, 1, -1},
                   {1, -1, 1, 0},
                   {1, 1, -1, 0},
                   kNone},
        // The solution is (1/2/-3), but products wrap and the sequence would show (1/-2/0).
        SystemCase{"wrapped_products_are_not_shown",
                   {3, 1, 1, 2},
                   {100000, 65536, 2, 231066},
                   {-65536, 3, 3, -65539},
                   kNone},
        SystemCase{"wide_solution_beyond_wrap",
                   {1, 0, 0, kMax},
                   {1, 1, 0, kMax},
                   {0, 1, 1, kMin},
                   TSolution{kMax, 0, kMin}},
        SystemCase{
            "quotient_that_does_not_fit", {-1, 0, 0, kMin}, {1, 1, 0, 0}, {1, 0, 1, 0}, kNone},
        // One solution each, with a 0 where a step of the sequence divides by zero: a failed
        // step read on as 0 would show it.
        SystemCase{"z_step_divides_by_zero", {1, 3, 0, 3}, {0, 2, 0, 0}, {3, 0, 2, 9}, kNone},
        SystemCase{"y_step_divides_by_zero", {1, 0, 1, 1}, {1, 1, 2, 1}, {0, 0, 2, 0}, kNone},
        SystemCase{"x_step_divides_by_zero", {0, 1, 0, 0}, {3, 3, 0, 0}, {3, 0, 3, 6}, kNone}),
    CaseName{});

TEST(ResultLine, shows_a_solution_as_a_triple_and_none_as_the_failure_line) {
  EXPECT_EQ(ResultLine(TSolution{1, -2, kMin}), "|L = {(1/-2/-2147483648)}");
  EXPECT_EQ(ResultLine(std::nullopt), kFailed);
}

// In the first case the eliminations give {0, 2, 0, 1} and {0, 2, -2, 0}, then 4z = 2. The
// quotient drops to z = 0, which makes y = 0 and x = 1, while the true solution is (0/½/½).
TEST(BackSubstitute, drops_remainders_as_designed) {
  // The raw sequence's own results: SolveSystem shows none of them, since none solves its system.
  EXPECT_EQ(BackSubstitute({1, 1, 1, 1}, {1, -1, 1, 0}, {1, 1, -1, 0}), (TSolution{1, 0, 0}));
  EXPECT_EQ(BackSubstitute({1, 1, 1, -1}, {1, -1, 1, 0}, {1, 1, -1, 0}), (TSolution{-1, 0, 0}));
  // This triple gives 3 - 2 + 0 = 1 in the first equation where 2 is required, which is how
  // SolveSystem can tell that it is wrong.
  EXPECT_EQ(BackSubstitute({3, 1, 1, 2}, {100000, 65536, 2, 231066}, {-65536, 3, 3, -65539}),
            (TSolution{1, -2, 0}));
}

// The last step is x = kMin / -1, so the failure of a single division has to reach the caller as
// no result at all.
TEST(BackSubstitute, fails_on_the_quotient_that_does_not_fit) {
  EXPECT_EQ(BackSubstitute({-1, 0, 0, kMin}, {1, 1, 0, 0}, {1, 0, 1, 0}), std::nullopt);
}

// Both conditions are needed: the equations alone would accept one point of many, and the
// determinant alone would accept any triple. With three kMin on the diagonal the determinant is
// -2^93, whose low 64 bits are all zero, so 64-bit arithmetic would take that system for a
// singular one.
TEST(IsUniqueSolution, needs_every_equation_to_hold_and_a_non_zero_determinant) {
  EXPECT_TRUE(IsUniqueSolution({1, 1, 1, 6}, {1, 2, 3, 14}, {2, 1, 1, 7}, {1, 2, 3}));
  EXPECT_FALSE(IsUniqueSolution({1, 1, 1, 6}, {1, 2, 3, 14}, {2, 1, 1, 7}, {1, 2, 4}));
  // (1, 1, 1) holds, but so does every point of a line.
  EXPECT_FALSE(IsUniqueSolution({1, 1, 1, 3}, {2, 2, 2, 6}, {1, -1, 0, 0}, {1, 1, 1}));
  // Exact: X·x alone is 2^62 here, beyond any 64-bit sum of three such terms.
  EXPECT_TRUE(IsUniqueSolution({kMin, 0, 0, 0}, {0, kMin, 0, 0}, {0, 0, kMin, 0}, {0, 0, 0}));
  // The determinant is kMin and so not zero; the refusal rests on the equations. The first one
  // sums to 3·2^62, which is beyond a signed 64-bit value, against a right-hand side of -2^31.
  EXPECT_FALSE(IsUniqueSolution({kMin, kMin, kMin, kMin}, {1, 0, 0, 1}, {0, 1, 0, kMin},
                                {kMin, kMin, kMin}));
}

// Products of three 32-bit values need 96 bits; the checks below are the test's own, in exact
// arithmetic, apart from anything the solver computes.
__extension__ typedef __int128 Exact;

// Expansion along the first row. One factor of each inner product is widened before multiplying,
// since a product of two 32-bit ints would overflow before the result reached 128 bits.
Exact Determinant(TEquation a, TEquation b, TEquation c) {
  return a.X * (Exact{b.Y} * c.Z - Exact{b.Z} * c.Y) - a.Y * (Exact{b.X} * c.Z - Exact{b.Z} * c.X) +
         a.Z * (Exact{b.X} * c.Y - Exact{b.Y} * c.X);
}

bool Holds(TEquation e, TSolution s) {
  return Exact{e.X} * s.X + Exact{e.Y} * s.Y + Exact{e.Z} * s.Z == e.Rhs;
}

// Systems built around a chosen whole solution: the result is that solution or the failure line,
// and it is the solution whenever the sequence's divisors are all non-zero and nothing wraps.
TEST(SolveSystemProperty, never_shows_a_triple_that_is_not_the_solution) {
  // The fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::int32_t> small(-9, 9);
  int shown = 0;
  for (int round = 0; round < 200000; ++round) {
    const TSolution s{small(random), small(random), small(random)};
    // Rhs is computed from the chosen solution, so the system is consistent by construction. It
    // stays within 3·9·9 = 243, and the eliminated values stay below two million, so nothing wraps
    // in this test.
    auto make = [&] {
      TEquation e{small(random), small(random), small(random), 0};
      e.Rhs = e.X * s.X + e.Y * s.Y + e.Z * s.Z;
      return e;
    };
    const TEquation e1 = make(), e2 = make(), e3 = make();
    const std::string line = SolveSystem(e1, e2, e3);
    const std::string expected = ResultLine(s);
    ASSERT_TRUE(line == expected || line == kFailed) << line;

    // The three divisors expressed in the input: x is divided by e1.X, y by the Y left from the
    // second and third equations, and z by e2.X times the determinant, up to sign. A zero in one
    // of them allows the failure line even where a unique solution exists.
    const bool designedToSucceed =
        Determinant(e1, e2, e3) != 0 && e1.X != 0 && e2.X != 0 && e2.X * e3.Y - e3.X * e2.Y != 0;
    if (designedToSucceed) {
      ASSERT_EQ(line, expected);
      ++shown;
    }
  }
  // Guards against an empty success: if systems that must be solved became rare, the loop would
  // pass while checking little.
  EXPECT_GT(shown, 100000);
}

// Any right-hand sides, also across the whole range: a triple is shown exactly when the designed
// sequence ends in the system's one solution.
TEST(SolveSystemProperty, shows_a_triple_exactly_when_the_sequence_ends_in_the_one_solution) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> small(-20, 20);
  std::uniform_int_distribution<std::int32_t> any(kMin, kMax);
  int shown = 0;
  for (int round = 0; round < 200000; ++round) {
    // Even rounds draw small values, where whole solutions do turn up; odd rounds draw from the
    // full range, where products wrap.
    auto pick = [&] { return round % 2 == 0 ? small(random) : any(random); };
    const TEquation e1{pick(), pick(), pick(), pick()};
    const TEquation e2{pick(), pick(), pick(), pick()};
    const TEquation e3{pick(), pick(), pick(), pick()};
    // The designed sequence's own triple, shown exactly when it is the system's one solution.
    const auto raw = BackSubstitute(e1, e2, e3);
    // `raw` is tested first because the later terms dereference it, and it is empty when a
    // division failed.
    const bool solves = raw && Determinant(e1, e2, e3) != 0 && Holds(e1, *raw) && Holds(e2, *raw) &&
                        Holds(e3, *raw);
    ASSERT_EQ(SolveSystem(e1, e2, e3), solves ? ResultLine(*raw) : kFailed);
    shown += solves ? 1 : 0;
  }
  EXPECT_GT(shown, 100);
}

// The equations are echoed as entered, before any scaling, and the result comes last.
TEST(Listing, echoes_the_three_equations_then_the_result) {
  const TListing listing = Listing({1, 1, 1, 6}, {1, 2, 3, 14}, {2, 1, 1, 7});
  EXPECT_EQ(listing, (TListing{"I:1x + 1y + 1z = 6", "II:1x + 2y + 3z = 14", "III:2x + 1y + 1z = 7",
                               ResultLine(TSolution{1, 2, 3})}));
}

}  // namespace
}  // namespace tamvelo
