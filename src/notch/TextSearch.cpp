#include "notch/TextSearch.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace {

// Folds into a buffer that lives for the thread, so searching allocates
// nothing once it has grown to the longest text.
QStringView fold(QStringView text, std::vector<UChar>& buffer)
{
    if (text.isEmpty())
        return {};
    // Full folding grows a text by at most three units per unit.
    buffer.resize(static_cast<size_t>(text.size()) * 3 + 1);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_strFoldCase(buffer.data(), int32_t(buffer.size()),
                      reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                      U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return text;
    return QStringView(buffer.data(), length);
}

} // namespace

TextSearch::TextSearch(QStringView query)
{
    std::vector<UChar> buffer;
    m_folded = fold(query, buffer).toString();
}

bool TextSearch::foundIn(QStringView text) const
{
    if (m_folded.isEmpty())
        return true;
    if (text.size() * 3 < m_folded.size())
        return false;
    thread_local std::vector<UChar> buffer;
    return fold(text, buffer).contains(m_folded);
}
