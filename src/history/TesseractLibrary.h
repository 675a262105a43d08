// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <tesseract/capi.h>

// Tesseract's C interface, loaded the first time a picture is recognised:
// linked, the library and the forty more it pulls in would be loaded at
// every start of a program that may never see a picture.
struct TesseractLibrary
{
    decltype(&TessBaseAPICreate) create;
    decltype(&TessBaseAPIInit2) init;
    decltype(&TessBaseAPISetPageSegMode) setPageSegMode;
    decltype(&TessBaseAPISetImage) setImage;
    decltype(&TessBaseAPISetSourceResolution) setSourceResolution;
    decltype(&TessMonitorCreate) createMonitor;
    decltype(&TessMonitorSetDeadlineMSecs) setDeadline;
    decltype(&TessMonitorDelete) deleteMonitor;
    decltype(&TessBaseAPIRecognize) recognize;
    decltype(&TessBaseAPIGetIterator) iterator;
    decltype(&TessResultIteratorGetUTF8Text) text;
    decltype(&TessResultIteratorGetPageIteratorConst) pageIterator;
    decltype(&TessPageIteratorBoundingBox) boundingBox;
    decltype(&TessResultIteratorConfidence) confidence;
    decltype(&TessResultIteratorNext) next;
    decltype(&TessResultIteratorDelete) deleteIterator;
    decltype(&TessDeleteText) deleteText;
    decltype(&TessBaseAPIClear) clear;
    decltype(&TessBaseAPIEnd) end;
    decltype(&TessBaseAPIDelete) deleteApi;

    // Loaded once, from any thread; null when the library or any of these
    // functions cannot be found.
    static const TesseractLibrary* get();
};
