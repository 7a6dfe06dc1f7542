"""The venue document, the coupon document and the gift-box state, as docs/venue-format.md describes them."""

from datetime import timedelta

from drawing import BACKGROUND
from geometry import LAP, LOOP, UNITS_PER_METRE, offset, track
from layout import (ALWAYS, CLOSE_UP, EMBLEM, FLOORS, FROM_DEFAULT, GROUND, LEVEL_1, LIFT, STATION, STOREYS,
                    ZOOM_DEFAULT, ZOOM_MAX, ZOOM_MIN, Category)
from network import HOLIDAY_GROUP, LIFT_CAR, MAIN_ENTRANCE, PathType, node_id, path_id
from tiles import TILE_SIZE

BASE_URL = "http://localhost:8080/"
TILE_FOLDER = "tiles/"
EMBLEM_FILE = "markers/emblem.png"
PROMOTION_FILE = "promotions/offer.png"

ENGLISH, CHINESE = 1, 2
PROMOTED_PLACE = 121
PROMOTION_GROUP = 1
ORDINARY_BEACON, LIFT_BEACON, ENTRANCE_BEACON = BEACON_TYPES = 1, 4, 16

PATH_MESSAGES = {
    PathType.WALK: ("Walk on", "继续前行"),
    PathType.ESCALATOR_UP: ("Take the escalator up", "乘扶梯上楼"),
    PathType.ESCALATOR_DOWN: ("Take the escalator down", "乘扶梯下楼"),
    PathType.STAIRS_UP: ("Take the stairs up", "走楼梯上楼"),
    PathType.STAIRS_DOWN: ("Take the stairs down", "走楼梯下楼"),
    PathType.LIFT_UP: ("Take the lift up", "乘电梯上楼"),
    PathType.LIFT_DOWN: ("Take the lift down", "乘电梯下楼"),
    PathType.STATIC_MAP_LINK: ("Follow the covered walkway", "沿有盖通道前行"),
}
STEP_MESSAGES = [("Go straight on", "直行"), ("Turn left", "左转"), ("Turn right", "右转")]

# The legacy view knows four categories. All that is not listed here is a shop, 0.
LEGACY_CATEGORIES = {Category.LEISURE: 1, Category.GARDEN: 1, Category.SERVICES: 2, Category.TOILETS: 2,
                     Category.ENTRANCE: 3, Category.TRANSPORT: 3}


def icon_file(category):
    return f"categories/{category.name.lower()}.png"


def marker_file(category):
    return f"markers/{category.name.lower()}.png"


def legacy_marker_file(category):
    """The legacy view shows a marker at its own size, where the map view shrinks it."""
    return f"markers/{category.name.lower()}-small.png"


def label_file(place, density=""):
    return f"label_{place.id}{density}.png"


def _localised(english, chinese):
    return [{"language_id": ENGLISH, "content": english}, {"language_id": CHINESE, "content": chinese}]


def _xy(point):
    return {"x": round(point[0]), "y": round(point[1])}


def _shown(floor, point, zoom_min):
    # Well above the camera's limit, which a rounding error could otherwise pass.
    return {"map_id": floor.id, **_xy(point), "map_zoom_min": zoom_min, "map_zoom_max": 2 * ZOOM_MAX}


def venue(network, tiles):
    """`tiles` gives the `Tiles` of a floor by its id."""
    places = [(floor, place) for floor in FLOORS for place in floor.places]
    holidays = [f"{year}-{day}" for year in range(2026, 2041) for day in ("01-01", "12-25")]
    return {
        "map_scale": UNITS_PER_METRE,
        "map_direction": 0,
        "map_default_zoom": ZOOM_DEFAULT,
        "map_num_search_paths": 3,
        "tile_url_prefix": BASE_URL + TILE_FOLDER,
        "maps": [_map(floor, tiles[floor.id]) for floor in FLOORS],
        "nodes": list(network.nodes.values()),
        "paths": network.paths,
        "date_groups": [{"id": HOLIDAY_GROUP, "dates": holidays}],
        "pois": [_poi(floor, place, network) for floor, place in places],
        "poi_categories": [_category(category) for category in Category],
        "markers": _markers(),
        "promotions": [_promotion()],
        "uuids": [{"id": 0, "content": "5A3C9E10-7B42-4D68-9F21-C0DE51A7E001"}],
        "map_device_types": [{"id": kind, "threshold": -75} for kind in BEACON_TYPES],
        "devices": _beacons(network),
        "path_types": [{"id": kind, "message": _localised(*texts)} for kind, texts in PATH_MESSAGES.items()],
        "step_messages": [{"id": i, "message": _localised(*texts)} for i, texts in enumerate(STEP_MESSAGES, 1)],
        "custom_step_messages": [_through_the_lift()],
        "POI": [_legacy_poi(floor, place, network) for floor, place in places],
    }


def _map(floor, tiles):
    across, down = floor.size
    return {
        "id": floor.id, "name": floor.name, "default": floor is GROUND, "static_map": floor is STATION,
        "width": down, "height": across,  # "width" counts the rows.
        "tile_size": TILE_SIZE, "tile_version": tiles.version, "duplicated_tile_ids": tiles.duplicated_ids,
        "background_color": BACKGROUND,
        "zoom_min": ZOOM_MIN, "zoom_default": CLOSE_UP if floor is STATION else ZOOM_DEFAULT, "zoom_max": ZOOM_MAX,
        "default_location_x": across // 2, "default_location_y": down // 2,
    }


def _poi(floor, place, network):
    poi = {
        "id": place.id, **_shown(floor, place.site.position, place.site.zoom_min),
        "name": _localised(*place.names), "location": _localised(*floor.titles),
        "poi_category_ids": [place.category.id], "node_ids": network.doors[place.id],
        "image": BASE_URL + icon_file(place.category), "marker_image": BASE_URL + marker_file(place.category),
    }
    if place.site.outdoors:
        poi.update(not_covered=True, last_step_message=_localised("Step outside to reach", "走到室外即可到达"))
    return poi


def _category(category):
    url = BASE_URL + icon_file(category)
    return {"id": category.id, "name": _localised(*category.names), "image": url, "map_image": url}


def _markers():
    emblem = BASE_URL + EMBLEM_FILE
    markers = [
        {**_shown(GROUND, EMBLEM, ALWAYS), "images": _localised(emblem, emblem), "responsive": True},
        {**_shown(GROUND, offset(0, -480), CLOSE_UP), "content": _localised("Arcade", "拱廊")},
    ]
    markers += [{**_shown(floor, offset(0, 260), FROM_DEFAULT), "content": _localised("Atrium", "中庭")}
                for floor in STOREYS]
    return [{"id": i, **marker} for i, marker in enumerate(markers, 1)]


def _promotion():
    return {
        "id": 1, "promotion_type": 2, "device_group_id": PROMOTION_GROUP,
        "reference_type": "poi", "reference_id": PROMOTED_PLACE,
        "message": _localised("Golden Hen", "金鸡烧烤"), "details": _localised("20% off lunch", "午餐八折"),
        "banner_icon": BASE_URL + PROMOTION_FILE, "pin_image": BASE_URL + PROMOTION_FILE,
    }


def _beacons(network):
    spots = [(GROUND, network.position(node_id(GROUND, MAIN_ENTRANCE)), ENTRANCE_BEACON, 0),
             (GROUND, network.position(network.doors[PROMOTED_PLACE][0]), ORDINARY_BEACON, PROMOTION_GROUP)]
    spots += [(floor, LIFT, LIFT_BEACON, 0) for floor in STOREYS]
    spots += [(floor, track(station, LOOP), ORDINARY_BEACON, 0) for floor in STOREYS for station in range(15, LAP, 50)]
    return [{"id": i, "map_id": floor.id, **_xy(point), "map_device_type_id": kind, "device_group_id": group,
             "major_no": 100 + i, "device_name": f"{floor.name}-{i}", "status": 1}
            for i, (floor, point, kind, group) in enumerate(spots, 1)]


def _through_the_lift():
    ground, first, second = (node_id(floor, LIFT_CAR) for floor in STOREYS)
    return {"id": 1, "paths": [path_id(ground, first), path_id(first, second)],
            "message": _localised("Stay in the lift until Level 2", "乘电梯直达二层")}


def _legacy_poi(floor, place, network):
    url = BASE_URL + legacy_marker_file(place.category)
    pictures = {"normal": url, "selected": url}
    return {
        "id": place.id, "cat_type": LEGACY_CATEGORIES.get(place.category, 0), "name": place.english,
        "floor": floor.name, "icon": label_file(place), "node_id": network.doors[place.id],
        "path": [[round(x), round(y)] for x, y in place.site.outline or []],
        "overlay": {"image": pictures, "position": _xy(place.site.position)},
    }


RUNNING_BOX, COMING_BOX, PLAYED_BOX, CLUB_BOX, UPSTAIRS_BOX = range(1, 6)


def coupons(today):
    def midnight(days_ahead):
        return f"{today + timedelta(days_ahead)} 00:00:00"

    def gift_box(number, floor, point, days_ahead=0):
        opens, closes = midnight(days_ahead), midnight(days_ahead + 1)
        return {"id": number, **_shown(floor, point, CLOSE_UP), "content": _localised("Gift box", "礼盒"),
                "zav_club": number == CLUB_BOX, "count_down": 24 * 60, "starttime": opens, "endtime": closes,
                "time_slots": [{"starts_at": opens, "ends_at": closes}]}

    return {
        "start_time": midnight(0),
        "end_time": midnight(30),
        "giftbox_markers": [
            gift_box(RUNNING_BOX, GROUND, track(390, LOOP)),
            gift_box(COMING_BOX, GROUND, track(240, LOOP), days_ahead=1),
            gift_box(PLAYED_BOX, GROUND, track(540, LOOP)),
            gift_box(CLUB_BOX, GROUND, track(90, LOOP)),
            gift_box(UPSTAIRS_BOX, LEVEL_1, track(240, LOOP)),
        ],
    }


def gift_box_state(today):
    boxes = coupons(today)["giftbox_markers"]
    return {"playable": [{"giftboxid": str(box["id"]), "status": int(box["id"] != PLAYED_BOX)} for box in boxes]}
