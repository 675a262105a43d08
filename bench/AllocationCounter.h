#pragma once

// Counts every operator new of the benchmark program, to show that a hot
// path allocates nothing.
long allocationCount();
