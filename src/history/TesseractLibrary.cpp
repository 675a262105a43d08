// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/TesseractLibrary.h"

#include "base/SharedLibrary.h"

#include <optional>

namespace {

// Fills the whole table or returns nothing, so code holding a TesseractLibrary can call its
// members without checking each one. The pointers outlive the local SharedLibrary and need the
// library to stay loaded after it is destroyed.
std::optional<TesseractLibrary> load()
{
    SharedLibrary shared(KESTROVA_TESSERACT_SONAME, "no text recognition");
    TesseractLibrary library{};
    // Each string must name the same function as the decltype of its member in the header; the
    // compiler cannot compare the two.
    shared.resolve(library.create, "TessBaseAPICreate");
    shared.resolve(library.init, "TessBaseAPIInit2");
    shared.resolve(library.setPageSegMode, "TessBaseAPISetPageSegMode");
    shared.resolve(library.setImage, "TessBaseAPISetImage");
    shared.resolve(library.setSourceResolution, "TessBaseAPISetSourceResolution");
    shared.resolve(library.createMonitor, "TessMonitorCreate");
    shared.resolve(library.setDeadline, "TessMonitorSetDeadlineMSecs");
    shared.resolve(library.deleteMonitor, "TessMonitorDelete");
    shared.resolve(library.recognize, "TessBaseAPIRecognize");
    shared.resolve(library.iterator, "TessBaseAPIGetIterator");
    shared.resolve(library.text, "TessResultIteratorGetUTF8Text");
    shared.resolve(library.pageIterator, "TessResultIteratorGetPageIteratorConst");
    shared.resolve(library.boundingBox, "TessPageIteratorBoundingBox");
    shared.resolve(library.confidence, "TessResultIteratorConfidence");
    shared.resolve(library.next, "TessResultIteratorNext");
    shared.resolve(library.deleteIterator, "TessResultIteratorDelete");
    shared.resolve(library.deleteText, "TessDeleteText");
    shared.resolve(library.clear, "TessBaseAPIClear");
    shared.resolve(library.end, "TessBaseAPIEnd");
    shared.resolve(library.deleteApi, "TessBaseAPIDelete");
    if (!shared.usable())
        return std::nullopt;
    return library;
}

} // namespace

// The answer never changes once given: TesseractDeleter relies on this when it dereferences the
// result unchecked to end an engine made earlier.
const TesseractLibrary* TesseractLibrary::get()
{
    // A failure is remembered as well, so a library installed later is found only after a restart.
    static const std::optional<TesseractLibrary> library = load();
    return library ? &*library : nullptr;
}
