#pragma once
// Counts every operator new of the program it is linked into (tests and benchmarks that hold an
// allocation budget). Link count_allocations.cpp into that program only.
namespace vg::test {

long Allocations();

}  // namespace vg::test
