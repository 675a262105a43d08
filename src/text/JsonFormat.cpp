#include "text/JsonFormat.h"

#include <algorithm>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <vector>

namespace {

// Deeper documents are refused: writing and freeing the tree recurse.
constexpr size_t maxDepth = 512;

struct Node
{
    enum class Kind
    {
        null,
        boolean,
        number,
        string,
        array,
        object
    };
    Kind kind = Kind::null;
    bool truth = false;
    std::string text; // a number as written, or a decoded string
    std::vector<Node> items;
    std::vector<std::pair<std::string, Node>> members;

    static Node of(Kind kind, std::string text = {})
    {
        Node node;
        node.kind = kind;
        node.text = std::move(text);
        return node;
    }
};

// Builds the tree from the reader's events. Numbers arrive as their text.
class TreeBuilder
{
public:
    Node root;

    bool Null() { return add(Node{}); }
    bool Bool(bool value)
    {
        Node node = Node::of(Node::Kind::boolean);
        node.truth = value;
        return add(std::move(node));
    }
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        return add(Node::of(Node::Kind::number, std::string(text, length)));
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        return add(Node::of(Node::Kind::string, std::string(text, length)));
    }
    bool StartObject() { return open(Node::Kind::object); }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        m_key.assign(text, length);
        m_hasKey = true;
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Node::Kind::array); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    bool add(Node node)
    {
        if (m_open.empty()) {
            root = std::move(node);
            return true;
        }
        Node& parent = *m_open.back();
        if (parent.kind == Node::Kind::array) {
            parent.items.push_back(std::move(node));
        } else {
            if (!m_hasKey)
                return false;
            parent.members.emplace_back(std::move(m_key), std::move(node));
            m_hasKey = false;
        }
        return true;
    }

    bool open(Node::Kind kind)
    {
        if (m_open.size() >= maxDepth)
            return false;
        if (!add(Node::of(kind)))
            return false;
        Node* added = &root;
        if (!m_open.empty()) {
            Node& parent = *m_open.back();
            added = parent.kind == Node::Kind::array ? &parent.items.back()
                                                     : &parent.members.back().second;
        }
        m_open.push_back(added);
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        return true;
    }

    // Pointers stay valid: a container only grows while it is the innermost one.
    std::vector<Node*> m_open;
    std::string m_key;
    bool m_hasKey = false;
};

template <typename Writer> void write(Writer& writer, const Node& node, bool sorted)
{
    switch (node.kind) {
    case Node::Kind::null:
        writer.Null();
        break;
    case Node::Kind::boolean:
        writer.Bool(node.truth);
        break;
    case Node::Kind::number:
        writer.RawValue(node.text.data(), node.text.size(), rapidjson::kNumberType);
        break;
    case Node::Kind::string:
        writer.String(node.text.data(), rapidjson::SizeType(node.text.size()));
        break;
    case Node::Kind::array:
        writer.StartArray();
        for (const Node& item : node.items)
            write(writer, item, sorted);
        writer.EndArray();
        break;
    case Node::Kind::object: {
        std::vector<const std::pair<std::string, Node>*> members;
        members.reserve(node.members.size());
        for (const auto& member : node.members)
            members.push_back(&member);
        if (sorted) {
            std::stable_sort(members.begin(), members.end(),
                             [](const auto* a, const auto* b) { return a->first < b->first; });
        }
        writer.StartObject();
        for (const auto* member : members) {
            writer.Key(member->first.data(), rapidjson::SizeType(member->first.size()));
            write(writer, member->second, sorted);
        }
        writer.EndObject();
        break;
    }
    }
}

QByteArray fromBuffer(const rapidjson::StringBuffer& buffer)
{
    return QByteArray(buffer.GetString(), static_cast<qsizetype>(buffer.GetSize()));
}

} // namespace

namespace JsonFormat {

std::optional<Forms> reformat(const QByteArray& utf8)
{
    TreeBuilder builder;
    rapidjson::Reader reader;
    // The terminated-string stream is RapidJSON's fast path; a NUL inside the
    // text is not allowed in JSON anyway, and ends it as an error.
    rapidjson::StringStream input(utf8.constData());
    constexpr unsigned flags =
        rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
    if (reader.Parse<flags>(input, builder).IsError())
        return std::nullopt;
    if (builder.root.kind != Node::Kind::array && builder.root.kind != Node::Kind::object)
        return std::nullopt;

    rapidjson::StringBuffer prettyBuffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> pretty(prettyBuffer);
    pretty.SetIndent(' ', 2);
    write(pretty, builder.root, true);
    rapidjson::StringBuffer compactBuffer;
    rapidjson::Writer<rapidjson::StringBuffer> compact(compactBuffer);
    write(compact, builder.root, false);
    return Forms{fromBuffer(prettyBuffer), fromBuffer(compactBuffer)};
}

} // namespace JsonFormat
