// The promotion list of the placeholder bundle: the XML list of other games that the main menu
// shows on its more-games page, one "entry" per game with its picture, link and caption.
#pragma once

#include <string>
#include <vector>

namespace Bundle {

struct PromotedGame {
    std::string image; // relative to the list's folder
    std::string link;
    int width;
    int height;
    std::string caption; // the text of the entry's "lexText" element
};

// The list document, UTF-8 without a byte-order mark; texts are escaped.
std::string PromotionListXml(const std::vector<PromotedGame>& games);

} // namespace Bundle
