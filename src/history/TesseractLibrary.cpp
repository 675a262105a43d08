// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/TesseractLibrary.h"

#include <cstdio>
#include <dlfcn.h>
#include <optional>

namespace {

std::optional<TesseractLibrary> load()
{
    // Kept loaded for the life of the program.
    void* handle = ::dlopen(KESTROVA_TESSERACT_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "kestrova: no text recognition: %s\n", ::dlerror());
        return std::nullopt;
    }
    bool found = true;
    const auto resolve = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
        found = found && function;
    };
    TesseractLibrary library{};
    resolve(library.create, "TessBaseAPICreate");
    resolve(library.init, "TessBaseAPIInit2");
    resolve(library.setPageSegMode, "TessBaseAPISetPageSegMode");
    resolve(library.setImage, "TessBaseAPISetImage");
    resolve(library.setSourceResolution, "TessBaseAPISetSourceResolution");
    resolve(library.createMonitor, "TessMonitorCreate");
    resolve(library.setDeadline, "TessMonitorSetDeadlineMSecs");
    resolve(library.deleteMonitor, "TessMonitorDelete");
    resolve(library.recognize, "TessBaseAPIRecognize");
    resolve(library.iterator, "TessBaseAPIGetIterator");
    resolve(library.text, "TessResultIteratorGetUTF8Text");
    resolve(library.pageIterator, "TessResultIteratorGetPageIteratorConst");
    resolve(library.boundingBox, "TessPageIteratorBoundingBox");
    resolve(library.confidence, "TessResultIteratorConfidence");
    resolve(library.next, "TessResultIteratorNext");
    resolve(library.deleteIterator, "TessResultIteratorDelete");
    resolve(library.deleteText, "TessDeleteText");
    resolve(library.clear, "TessBaseAPIClear");
    resolve(library.end, "TessBaseAPIEnd");
    resolve(library.deleteApi, "TessBaseAPIDelete");
    if (!found) {
        std::fprintf(stderr, "kestrova: no text recognition: %s lacks a function\n",
                     KESTROVA_TESSERACT_SONAME);
        return std::nullopt;
    }
    return library;
}

} // namespace

const TesseractLibrary* TesseractLibrary::get()
{
    static const std::optional<TesseractLibrary> library = load();
    return library ? &*library : nullptr;
}
