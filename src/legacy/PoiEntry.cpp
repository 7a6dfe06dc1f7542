/*
 * Turns the "POI" array of a parsed venue document into entries, in two steps for each element.
 * First `faultOf` checks the members that matter, and only an element that passes reaches
 * `entryOf`, which converts values on the strength of that check. An element with a fault is
 * logged by its index and skipped, one without an overlay is skipped silently, and the others keep
 * their order in the document.
 */
#include "legacy/PoiEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "base/Log.h"
#include "data/JsonObject.h"
#include "stage/services/Files.h"

namespace LUM::legacy {
namespace {

using rapidjson::Value;

constexpr float kDefaultOutlineRadius = 30;

// A double beyond the float range is refused, because `entryOf` reads these numbers as floats. NaN
// would fail the comparison too.
bool isCoordinate(const Value& value) {
    return value.IsNumber() && std::abs(value.GetDouble()) <= std::numeric_limits<float>::max();
}

bool isPair(const Value& value) {
    return value.IsArray() && value.Size() >= 2 && isCoordinate(value[0]) && isCoordinate(value[1]);
}

template <typename Predicate>
bool isMissingOrArrayOf(const Value& value, Predicate fits) {
    // An empty array passes as well, since `all_of` holds for no elements.
    return value.IsNull() || (value.IsArray() && std::all_of(value.Begin(), value.End(), fits));
}

/// The name of the first member that is not as it must be, or null.
const char* faultOf(const JsonObject& element) {
    for (const char* name : {"id", "cat_type"}) {
        if (!element.member(name).IsInt()) return name;
    }
    for (const char* name : {"name", "floor", "icon"}) {
        if (!element.member(name).IsString()) return name;
    }
    if (!isMissingOrArrayOf(element.member("node_id"), [](const Value& id) { return id.IsInt(); })) return "node_id";
    if (!isMissingOrArrayOf(element.member("path"), isPair)) return "path";
    // An element without an overlay has no fault. It must not be logged, and `readPoiEntries`
    // drops it afterwards.
    if (element.member("overlay").IsNull()) return nullptr;

    const JsonObject overlay = element.member("overlay");
    const JsonObject image = overlay.member("image");
    const JsonObject position = overlay.member("position");
    if (!image.member("normal").IsString() || !image.member("selected").IsString()) return "overlay.image";
    if (!isCoordinate(position.member("x")) || !isCoordinate(position.member("y"))) return "overlay.position";
    return nullptr;
}

std::string labelImageOf(std::string icon) {
    // A refused path costs the entry its label only: the empty result means no label, and the
    // entry itself is kept.
    if (!icon.empty() && !stage::staysInsideFolder(icon)) {
        logError("The label \"%s\" lies outside the image folders", icon.c_str());
        return {};
    }
    constexpr std::string_view kEnding = ".png";
    constexpr std::string_view kSharpEnding = "@2x.png";
    for (auto at = icon.find(kEnding); at != std::string::npos; at = icon.find(kEnding, at + kSharpEnding.size())) {
        icon.replace(at, kEnding.size(), kSharpEnding);
    }
    return icon;
}

std::vector<Point> squareAround(Point p) {
    const float r = kDefaultOutlineRadius;
    return {{p.x - r, p.y - r}, {p.x + r, p.y - r}, {p.x + r, p.y + r}, {p.x - r, p.y + r}};
}

PoiEntry entryOf(const JsonObject& element) {
    const JsonObject overlay = element.member("overlay");
    const JsonObject image = overlay.member("image");
    const JsonObject position = overlay.member("position");

    PoiEntry entry;
    entry.id = element.integer("id");
    entry.category = element.integer("cat_type");
    entry.floorName = element.text("floor");
    entry.labelImage = labelImageOf(element.text("icon"));
    entry.nodeIds = element.integers("node_id");
    entry.position = {position.single("x"), position.single("y")};
    entry.outline = element.list("path", [](const Value& xy) { return Point(xy[0].GetFloat(), xy[1].GetFloat()); });
    // Covers both a missing path and an empty one. The square is 60 units wide, with the position
    // at its centre.
    if (entry.outline.empty()) entry.outline = squareAround(entry.position);
    entry.normalUrl = image.text("normal");
    entry.selectedUrl = image.text("selected");
    return entry;
}

}  // namespace

std::vector<PoiEntry> readPoiEntries(const Value& document) {
    std::vector<PoiEntry> entries;
    const auto elements = JsonObject(document).elements("POI");
    for (rapidjson::SizeType i = 0; i < elements.Size(); ++i) {
        const JsonObject element = elements[i];
        if (const char* fault = faultOf(element)) {
            logError("Element %u of \"POI\" is left out: its \"%s\" is missing or of the wrong type", i, fault);
        } else if (!element.member("overlay").IsNull()) {
            entries.push_back(entryOf(element));
        }
    }
    return entries;
}

}  // namespace LUM::legacy
