// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
} // namespace

long allocationCount()
{
    return allocations;
}

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory here, so a zero size asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

// The sized form compilers may call since C++14; it ignores the size.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
