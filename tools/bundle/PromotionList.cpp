// Writes the promotion list in the form the main menu reads.
#include "tools/bundle/PromotionList.h"

namespace Bundle {

namespace {

// Turns a list of games into one XML document by appending text in list order, passing each string
// through this escaper so that it cannot end an attribute or open a tag. Input is read once, so
// ampersands added here are not escaped again, but text already holding "&amp;" becomes
// "&amp;amp;".
std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string PromotionListXml(const std::vector<PromotedGame>& games)
{
    // An empty list still yields a complete document with an empty root.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<list>\n";
    for (const PromotedGame& game : games) {
        xml += "  <entry image=\"" + Escape(game.image) + "\" link=\"" + Escape(game.link) +
               "\" width=\"" + std::to_string(game.width) + "\" height=\"" +
               std::to_string(game.height) + "\">\n";
        xml += "    <lexText>" + Escape(game.caption) + "</lexText>\n";
        xml += "  </entry>\n";
    }
    return xml + "</list>\n";
}

} // namespace Bundle
