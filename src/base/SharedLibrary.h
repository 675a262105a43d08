// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <type_traits>

// A library opened when first needed rather than at start-up, and kept for
// the life of the program. Usable only when it opened and every function
// asked for was found.
class SharedLibrary
{
public:
    // `purpose` says what goes without the library in the message written
    // when it does not open or lacks a function.
    SharedLibrary(const char* soname, const char* purpose);

    template <typename Function> void resolve(Function& function, const char* name)
    {
        static_assert(std::is_pointer_v<Function>);
        function = reinterpret_cast<Function>(lookUp(name));
        m_complete = m_complete && function;
    }
    bool usable() const { return m_handle && m_complete; }

private:
    void* lookUp(const char* name) const;

    const char* m_soname;
    const char* m_purpose;
    void* m_handle;
    bool m_complete = true;
};
