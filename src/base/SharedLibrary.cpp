// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/SharedLibrary.h"

#include <cstdio>
#include <dlfcn.h>

// Both strings are kept as pointers and must outlive the object. RTLD_NOW makes unresolved symbols
// fail here, not at a later call.
SharedLibrary::SharedLibrary(const char* soname, const char* purpose)
    : m_soname(soname), m_purpose(purpose), m_handle(::dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle)
        std::fprintf(stderr, "kestrova: %s: %s\n", purpose, ::dlerror());
}

void* SharedLibrary::lookUp(const char* name) const
{
    // The constructor has already reported this; dlsym could take a null handle for the whole
    // program.
    if (!m_handle)
        return nullptr;
    void* function = ::dlsym(m_handle, name);
    if (!function)
        std::fprintf(stderr, "kestrova: %s: %s lacks %s\n", m_purpose, m_soname, name);
    return function;
}
