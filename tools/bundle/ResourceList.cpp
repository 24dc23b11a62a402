// Reader and rule checks of the game's resource list.
#include "tools/bundle/ResourceList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace Bundle {

namespace {

// The order must match the enumerators of ResKind, since KindFromWord turns an index into a kind
// and KindWord a kind into an index: "atlas" at 3 is ResKind::Atlas. A new kind needs its word at
// the same place and the loop bound of 5 raised.
const char* const kKindWords[] = {"font", "sound", "image", "atlas", "sub"};

// On an unknown word *kind keeps its value, so the caller must not read it after false.
bool KindFromWord(const std::string& word, ResKind* kind)
{
    for (int i = 0; i < 5; ++i)
        if (word == kKindWords[i]) {
            *kind = static_cast<ResKind>(i);
            return true;
        }
    return false;
}

// Atlases and sub-images fall under the default and share "IMAGE_" with plain images, so a name
// alone doesn't tell these kinds apart.
const char* PrefixOf(ResKind kind)
{
    switch (kind) {
    case ResKind::Font:
        return "FONT_";
    case ResKind::Sound:
        return "SOUND_";
    default:
        return "IMAGE_";
    }
}

// The casts to unsigned char matter: isalpha and isalnum are undefined for negative values, which
// a plain char can hold for bytes outside ASCII.
bool IsIdentifier(const std::string& s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// A decimal number of at most nine digits.
bool ParseCount(const std::string& s, int* value)
{
    // Nine digits reach 999999999 at most, which fits a 32-bit int, so stoi can't throw. A sign is
    // no digit, so "-1" and "+1" are refused.
    if (s.empty() || s.size() > 9 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    *value = std::stoi(s);
    return true;
}

bool ParseSize(const std::string& s, int* w, int* h)
{
    // The split is at the first 'x': "64x48" gives 64 and 48, while "64x48x2" fails because "48x2"
    // is no number. Zero is refused since a width and height of 0 mean that the list gives no
    // size. On failure *w and *h may already have been written.
    const size_t x = s.find('x');
    return x != std::string::npos && ParseCount(s.substr(0, x), w) &&
           ParseCount(s.substr(x + 1), h) && *w > 0 && *h > 0 && *w <= 4096 && *h <= 4096;
}

class Checker {
public:
    explicit Checker(std::string* error)
        : mError(error)
    {
    }
    bool Fail(int line, const std::string& text)
    {
        if (mError)
            *mError = (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + text;
        return false;
    }

private:
    std::string* mError;
};

} // namespace

const char* KindWord(ResKind kind) { return kKindWords[static_cast<int>(kind)]; }

namespace {

// The owner's name isn't enough to select by, as a group and an atlas may share one; the flag
// picks sub-images or everything else. The sort looks up entries[id], which relies on each id
// being its entry's index. An unknown owner gives an empty vector.
std::vector<int> MembersOf(const std::vector<ResEntry>& entries, const std::string& owner,
                           bool atlas)
{
    std::vector<int> ids;
    for (const ResEntry& e : entries)
        if (e.owner == owner && (e.kind == ResKind::SubImage) == atlas)
            ids.push_back(e.id);
    std::sort(ids.begin(), ids.end(),
              [&entries](int a, int b) { return entries[a].order < entries[b].order; });
    return ids;
}

} // namespace

std::vector<int> ResourceList::GroupMembers(const std::string& group) const
{
    return MembersOf(entries, group, false);
}

std::vector<int> ResourceList::AtlasMembers(const std::string& atlas) const
{
    return MembersOf(entries, atlas, true);
}

// The pointer leads into the atlases vector, so it is good only while that vector isn't changed.
const ResAtlas* ResourceList::FindAtlas(const std::string& name) const
{
    for (const ResAtlas& a : atlases)
        if (a.name == name)
            return &a;
    return nullptr;
}

// The id found in byName serves directly as the index into entries, which holds because the parser
// refuses ids out of sequence.
const ResEntry* ResourceList::Find(const std::string& name) const
{
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &entries[it->second];
}

// Reading checks each line by itself; the rules that span lines wait until the end, so groups,
// atlases and entries may refer to names listed further down. All work goes into a local list that
// is moved to *out after the last check, so a failure leaves *out untouched.
bool ParseResourceList(const std::string& text, ResourceList* out, std::string* error)
{
    Checker check(error);
    ResourceList list;
    std::map<std::string, int> entryLine, groupLine, atlasLine;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (const size_t hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        // Splitting on white space also drops the carriage return of a CRLF line, which the binary
        // read in ReadResourceList leaves in.
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;
        if (w[0] == "counts") {
            if (w.size() % 2 != 1)
                return check.Fail(lineNo, "counts takes pairs of a kind and a number");
            for (size_t i = 1; i < w.size(); i += 2) {
                int n = 0;
                ResKind kind;
                // "groups" is counted too but is no ResKind, so it is let through by name.
                if ((!KindFromWord(w[i], &kind) && w[i] != "groups") || !ParseCount(w[i + 1], &n))
                    return check.Fail(lineNo, "bad count '" + w[i] + " " + w[i + 1] + "'");
                list.declaredCounts[w[i]] = n;
            }
        } else if (w[0] == "group") {
            if (w.size() < 2 || !IsIdentifier(w[1]))
                return check.Fail(lineNo, "group needs a name");
            if (!groupLine.emplace(w[1], lineNo).second)
                return check.Fail(lineNo, "group " + w[1] + " listed twice");
            // The words after the name are atlases to unpack, stored unchecked until the atlas
            // lines are known.
            list.groups.push_back({w[1], std::vector<std::string>(w.begin() + 2, w.end())});
        } else if (w[0] == "atlas") {
            if (w.size() != 4 || !IsIdentifier(w[1]))
                return check.Fail(lineNo, "atlas takes a name, its global and its group");
            if (!atlasLine.emplace(w[1], lineNo).second)
                return check.Fail(lineNo, "atlas " + w[1] + " listed twice");
            list.atlases.push_back({w[1], w[2], w[3]});
        } else {
            ResEntry e;
            if (w.size() < 5 || w.size() > 6 || !ParseCount(w[0], &e.id))
                return check.Fail(lineNo, "expected 'ID NAME KIND OWNER ORDER [WxH]'");
            // Keeps id and index the same: after ids 0, 1 and 2 the next entry must be 3. Find and
            // MembersOf index entries by id on the strength of this.
            if (e.id != static_cast<int>(list.entries.size()))
                return check.Fail(lineNo, "id " + w[0] + " out of sequence: expected " +
                                              std::to_string(list.entries.size()));
            e.name = w[1];
            if (!IsIdentifier(e.name))
                return check.Fail(lineNo, "'" + e.name + "' is not a C++ name");
            if (!KindFromWord(w[2], &e.kind))
                return check.Fail(lineNo, "unknown kind '" + w[2] + "'");
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (e.name.rfind(PrefixOf(e.kind), 0) != 0)
                return check.Fail(lineNo, e.name + " lacks the prefix " + PrefixOf(e.kind));
            e.owner = w[3];
            if (!ParseCount(w[4], &e.order))
                return check.Fail(lineNo, "bad binding order '" + w[4] + "'");
            if (w.size() == 6) {
                if (e.kind == ResKind::Font || e.kind == ResKind::Sound || e.kind == ResKind::Atlas)
                    return check.Fail(lineNo, "only images and sub-images take a size");
                if (!ParseSize(w[5], &e.width, &e.height))
                    return check.Fail(lineNo, "bad size '" + w[5] + "'");
            }
            // A failed emplace keeps the stored value, so entryLine still holds the first line for
            // the message.
            if (!entryLine.emplace(e.name, lineNo).second)
                return check.Fail(lineNo, e.name + " listed twice (first on line " +
                                              std::to_string(entryLine[e.name]) + ")");
            list.byName[e.name] = e.id;
            list.entries.push_back(e);
        }
    }

    // Counts as declared.
    std::map<std::string, int> counts;
    for (const ResEntry& e : list.entries)
        ++counts[KindWord(e.kind)];
    counts["groups"] = static_cast<int>(list.groups.size());
    if (list.declaredCounts.empty())
        return check.Fail(0, "no counts line");
    // Indexing counts yields 0 for a kind with no entries, so declaring "font 0" for a list
    // without fonts passes.
    for (const auto& [kind, n] : list.declaredCounts)
        if (counts[kind] != n)
            return check.Fail(0, "there are " + std::to_string(counts[kind]) + " of " + kind +
                                     ", the counts line says " + std::to_string(n));
    // The reverse check: a kind that has entries must be declared, while one with none may be left
    // out.
    for (const auto& [kind, n] : counts)
        if (n && !list.declaredCounts.count(kind))
            return check.Fail(0, "the counts line leaves out " + kind);

    // Owners, and each owner's binding orders 0..n-1 once each.
    std::map<std::string, std::set<int>> orders; // groups by name, atlases as "atlas NAME"
    for (const ResEntry& e : list.entries) {
        const int line = entryLine[e.name];
        const bool sub = e.kind == ResKind::SubImage;
        if (sub ? !atlasLine.count(e.owner) : !groupLine.count(e.owner))
            return check.Fail(line, e.name + ": unknown " + (sub ? "atlas " : "group ") + e.owner);
        // The "atlas " prefix keeps an atlas's orders apart from those of a group of the same
        // name; it can't collide with a group, as identifiers hold no space.
        if (!orders[(sub ? "atlas " : "") + e.owner].insert(e.order).second)
            return check.Fail(line, e.name + ": binding order " + std::to_string(e.order) + " of " +
                                        e.owner + " taken twice");
    }
    // With duplicates refused and no negative orders, n distinct numbers whose largest is n-1 must
    // be 0 to n-1. Orders 0, 1, 3 fail: the largest is 3, but 2 is expected.
    for (const auto& [owner, set] : orders)
        if (*set.rbegin() != static_cast<int>(set.size()) - 1)
            return check.Fail(0, owner + ": binding orders leave gaps");

    // Atlases: a global of kind atlas bound by the atlas's group, one atlas line per atlas
    // entry, and every atlas unpacked exactly once, by its own group.
    std::set<std::string> atlasGlobals;
    for (const ResAtlas& a : list.atlases) {
        const int line = atlasLine[a.name];
        const ResEntry* g = list.Find(a.global);
        if (!g || g->kind != ResKind::Atlas)
            return check.Fail(line, "atlas " + a.name + ": " + a.global + " is no atlas entry");
        if (g->owner != a.group)
            return check.Fail(line, "atlas " + a.name + ": " + a.global + " is bound by " +
                                        g->owner + ", not " + a.group);
        if (!atlasGlobals.insert(a.global).second)
            return check.Fail(line, a.global + " is the global of two atlases");
        // The lookup creates an empty set when the atlas has no sub-images. That is why it comes
        // after the gap check, whose rbegin needs a set with at least one element.
        if (orders["atlas " + a.name].empty())
            return check.Fail(line, "atlas " + a.name + " has no sub-images");
    }
    // The globals are distinct and each names an atlas entry, so equal numbers mean that no atlas
    // entry lacks its line.
    if (atlasGlobals.size() != static_cast<size_t>(counts["atlas"]))
        return check.Fail(0, "some atlas entry has no atlas line");
    std::map<std::string, int> unpacked;
    for (const ResGroup& g : list.groups)
        for (const std::string& a : g.unpack) {
            const ResAtlas* atlas = list.FindAtlas(a);
            if (!atlas || atlas->group != g.name)
                return check.Fail(groupLine[g.name],
                                  "group " + g.name + " unpacks " + a + ", not one of its atlases");
            ++unpacked[a];
        }
    // An atlas that no group unpacks reads as 0 here, and one named twice by its group as 2; both
    // fail.
    for (const ResAtlas& a : list.atlases)
        if (unpacked[a.name] != 1)
            return check.Fail(atlasLine[a.name], "atlas " + a.name + " is unpacked " +
                                                     std::to_string(unpacked[a.name]) +
                                                     " times by its group");
    *out = std::move(list);
    return true;
}

// Adds the path in front of the parser's message. An empty file opens well but fails in the parser
// for want of a counts line.
bool ReadResourceList(const std::string& path, ResourceList* out, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseResourceList(text.str(), out, error)) {
        if (error)
            *error = path + ": " + *error;
        return false;
    }
    return true;
}

} // namespace Bundle
