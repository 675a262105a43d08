// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/JsonFormat.h"

#include <algorithm>
#include <cstring>
#include <rapidjson/reader.h>
#include <rapidjson/writer.h>
#include <string>
#include <string_view>
#include <vector>

// No tree is built: a clip of a million small numbers would need a node per
// number. The reader writes the compact form directly; the pretty form is
// then written from the compact text, which has no white space and only the
// writer's escapes, so it can be walked without a parser.
namespace {

// Deeper documents are refused: the pretty pass recurses.
constexpr size_t maxDepth = 512;

// Where a non-empty array or object that is the value of an object member
// starts and ends in the compact text: sorting an object's members needs the
// end of each value without walking it again at every level.
struct Span
{
    size_t start;
    size_t end;
};

// Writes into a byte array sized in advance, growing it only if the size was
// short; much cheaper per byte than appending. Also a RapidJSON output stream.
class Output
{
public:
    using Ch = char;

    Output(QByteArray& bytes, qsizetype expected) : m_bytes(bytes)
    {
        m_bytes.resize(std::max<qsizetype>(expected, 16));
        m_at = m_bytes.data();
        m_end = m_at + m_bytes.size();
    }
    // Cuts the array to what was written.
    void finish() { m_bytes.resize(size()); }
    qsizetype size() const { return m_at - m_bytes.constData(); }

    void Put(char c)
    {
        reserve(1);
        *m_at++ = c;
    }
    void Flush() {}
    void write(const char* bytes, size_t count)
    {
        reserve(count);
        std::memcpy(m_at, bytes, count);
        m_at += count;
    }
    void fill(size_t count, char c)
    {
        reserve(count);
        std::memset(m_at, c, count);
        m_at += count;
    }

private:
    void reserve(size_t count)
    {
        if (size_t(m_end - m_at) >= count)
            return;
        const qsizetype used = size();
        m_bytes.resize(std::max(2 * m_bytes.size(), used + qsizetype(count)));
        m_at = m_bytes.data() + used;
        m_end = m_bytes.data() + m_bytes.size();
    }

    QByteArray& m_bytes;
    char* m_at;
    char* m_end;
};

// Receives the reader's events: writes them compactly, numbers as written,
// notes the spans, and counts what the pretty form adds.
class CompactPass
{
public:
    explicit CompactPass(Output& out) : m_out(out), m_writer(out) {}

    std::vector<Span> spans;
    size_t prettyExtra = 0; // bytes the pretty form adds to the compact one

    bool Null() { return value() && m_writer.Null(); }
    bool Bool(bool b) { return value() && m_writer.Bool(b); }
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        return value() && m_writer.RawValue(text, length, rapidjson::kNumberType);
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        return value() && m_writer.String(text, length);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        m_keyPending = true;
        prettyExtra += 1 + 2 * m_open.size(); // line break and indentation
        return m_writer.Key(text, length);
    }
    bool StartObject() { return open(true) && m_writer.StartObject(); }
    bool EndObject(rapidjson::SizeType count) { return m_writer.EndObject(count) && close(); }
    bool StartArray() { return open(false) && m_writer.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return m_writer.EndArray(count) && close(); }

private:
    struct Frame
    {
        bool object;
        bool empty = true;
        std::ptrdiff_t span = -1; // index in `spans`, when noted
    };

    // Counts a value's line break and indentation; a key already counted them.
    bool value()
    {
        if (!m_open.empty()) {
            m_open.back().empty = false;
            if (m_keyPending)
                ++prettyExtra; // the space after ":"
            else
                prettyExtra += 1 + 2 * m_open.size();
        }
        m_keyPending = false;
        return true;
    }

    bool open(bool object)
    {
        if (m_open.size() >= maxDepth)
            return false;
        const bool member = !m_open.empty() && m_open.back().object;
        value();
        Frame frame{object};
        if (member) {
            // The bracket is the next byte the writer puts out (after ":").
            frame.span = std::ptrdiff_t(spans.size());
            spans.push_back({size_t(m_out.size()) + 1, 0});
        }
        m_open.push_back(frame);
        return true;
    }

    bool close()
    {
        const Frame frame = m_open.back();
        m_open.pop_back();
        if (!frame.empty)
            prettyExtra += 1 + 2 * m_open.size();
        if (frame.span >= 0) {
            // An empty container is stepped over without looking it up.
            if (frame.empty)
                spans.pop_back();
            else
                spans[size_t(frame.span)].end = size_t(m_out.size());
        }
        return true;
    }

    Output& m_out;
    rapidjson::Writer<Output> m_writer;
    std::vector<Frame> m_open;
    bool m_keyPending = false;
};

// A key's characters, with the writer's escapes undone, for sorting.
std::string unescaped(std::string_view key)
{
    std::string out;
    out.reserve(key.size());
    const auto appendUtf8 = [&](char32_t c) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    };
    const auto hex4 = [&](size_t at) {
        char32_t v = 0;
        for (size_t i = at; i < at + 4 && i < key.size(); ++i) {
            const char h = key[i];
            v = v * 16 + char32_t(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
        }
        return v;
    };
    for (size_t i = 0; i < key.size(); ++i) {
        if (key[i] != '\\' || i + 1 >= key.size()) {
            out += key[i];
            continue;
        }
        const char e = key[++i];
        switch (e) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            char32_t c = hex4(i + 1);
            i += 4;
            if (c >= 0xD800 && c < 0xDC00 && i + 6 < key.size() && key[i + 1] == '\\' &&
                key[i + 2] == 'u') {
                c = 0x10000 + ((c - 0xD800) << 10) + (hex4(i + 3) - 0xDC00);
                i += 6;
            }
            appendUtf8(c);
            break;
        }
        default:
            out += e;
            break; // \" \\ \/
        }
    }
    return out;
}

// Writes the pretty form of the compact text: two spaces per level, members
// sorted by key (equal keys keep their order), "/" as it is.
class PrettyPass
{
public:
    PrettyPass(const QByteArray& compact, const std::vector<Span>& spans, Output& out)
        : m_text(compact.constData()), m_spans(spans), m_out(out)
    {
    }

    size_t value(size_t at, size_t depth)
    {
        switch (m_text[at]) {
        case '{':
            return object(at, depth);
        case '[':
            return array(at, depth);
        default: {
            const size_t end = scalarEnd(at);
            m_out.write(m_text + at, end - at);
            return end;
        }
        }
    }

private:
    struct Member
    {
        std::string_view key; // between the quotes, escaped
        size_t keyStart;      // the opening quote
        size_t valueStart;
    };

    size_t stringEnd(size_t at) const
    {
        for (size_t i = at + 1;; ++i) {
            if (m_text[i] == '\\')
                ++i;
            else if (m_text[i] == '"')
                return i + 1;
        }
    }

    size_t scalarEnd(size_t at) const
    {
        if (m_text[at] == '"')
            return stringEnd(at);
        size_t i = at;
        while (m_text[i] != ',' && m_text[i] != ']' && m_text[i] != '}' && m_text[i] != '\0')
            ++i;
        return i;
    }

    // The end of an object member's value, without writing it.
    size_t skip(size_t at) const
    {
        if (m_text[at] != '{' && m_text[at] != '[')
            return scalarEnd(at);
        if (m_text[at + 1] == '}' || m_text[at + 1] == ']')
            return at + 2;
        const auto found = std::lower_bound(m_spans.begin(), m_spans.end(), at,
                                            [](const Span& s, size_t v) { return s.start < v; });
        if (found != m_spans.end() && found->start == at)
            return found->end;
        return walk(at); // not noted: never expected, but never a wrong read either
    }

    size_t walk(size_t at) const
    {
        size_t depth = 0;
        for (size_t i = at;;) {
            const char c = m_text[i];
            if (c == '"') {
                i = stringEnd(i);
                continue;
            }
            ++i;
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return i;
        }
    }

    void newLine(size_t depth)
    {
        m_out.Put('\n');
        m_out.fill(2 * depth, ' ');
    }

    size_t array(size_t at, size_t depth)
    {
        if (m_text[at + 1] == ']') {
            m_out.write("[]", 2);
            return at + 2;
        }
        m_out.Put('[');
        size_t i = at + 1;
        for (;;) {
            newLine(depth + 1);
            i = value(i, depth + 1);
            if (m_text[i] != ',')
                break;
            m_out.Put(',');
            ++i;
        }
        newLine(depth);
        m_out.Put(']');
        return i + 1;
    }

    size_t object(size_t at, size_t depth)
    {
        if (m_text[at + 1] == '}') {
            m_out.write("{}", 2);
            return at + 2;
        }
        std::vector<Member> members;
        size_t i = at + 1;
        for (;;) {
            const size_t keyEnd = stringEnd(i);
            members.push_back({std::string_view(m_text + i + 1, keyEnd - i - 2), i, keyEnd + 1});
            i = skip(keyEnd + 1);
            if (m_text[i] != ',')
                break;
            ++i;
        }
        std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
            if (a.key.find('\\') == std::string_view::npos &&
                b.key.find('\\') == std::string_view::npos)
                return a.key < b.key;
            return unescaped(a.key) < unescaped(b.key);
        });
        m_out.Put('{');
        for (size_t n = 0; n < members.size(); ++n) {
            if (n > 0)
                m_out.Put(',');
            newLine(depth + 1);
            m_out.write(m_text + members[n].keyStart, members[n].key.size() + 2);
            m_out.write(": ", 2);
            value(members[n].valueStart, depth + 1);
        }
        newLine(depth);
        m_out.Put('}');
        return i + 1;
    }

    const char* m_text;
    const std::vector<Span>& m_spans;
    Output& m_out;
};

} // namespace

namespace JsonFormat {

std::optional<Forms> reformat(QByteArray utf8)
{
    Forms forms;
    Output compactOut(forms.compact, utf8.size()); // the compact form is never longer
    CompactPass compact(compactOut);
    rapidjson::Reader reader;
    rapidjson::StringStream input(utf8.constData());
    constexpr unsigned flags =
        rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
    if (reader.Parse<flags>(input, compact).IsError())
        return std::nullopt;
    // The stream ends at the first NUL: a document followed by one and more
    // text is not JSON, and must not lose that text.
    if (input.Tell() != size_t(utf8.size()))
        return std::nullopt;
    utf8 = QByteArray(); // a clip may be megabytes
    compactOut.finish();
    const char first = forms.compact.isEmpty() ? '\0' : forms.compact.front();
    if (first != '[' && first != '{')
        return std::nullopt;

    Output prettyOut(forms.pretty, forms.compact.size() + qsizetype(compact.prettyExtra));
    PrettyPass(forms.compact, compact.spans, prettyOut).value(0, 0);
    prettyOut.finish();
    return forms;
}

} // namespace JsonFormat
