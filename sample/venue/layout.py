"""Lantern Quay, an invented shopping centre: its floors, what is on them and where."""

from dataclasses import dataclass
from enum import Enum

from geometry import (EAST, FLOOR_SIZE, ISLAND, LAP, SHOP_FRONT, SOUTH, THRESHOLD, WALL, WEST, band, box,
                      island_core, island_tip, mirrored, offset, track)

# Camera scales. At the default a phone shows the whole building, and at 1 a tile's pixel is a screen's pixel.
ZOOM_MIN, ZOOM_DEFAULT, ZOOM_MAX = 0.3, 0.44, 1.5
# The scales from which things show, chosen so that no two labels touch.
ALWAYS, FROM_DEFAULT, CLOSE_UP = 0, 0.42, 0.7


class Category(Enum):
    FASHION = 1, "Fashion", "时装", "#d9668f"
    DINING = 2, "Dining", "餐饮", "#e8833a"
    CAFE = 3, "Cafés", "咖啡甜品", "#c4962c"
    GROCERY = 4, "Groceries", "食品", "#4fa463"
    BEAUTY = 5, "Health and beauty", "健康美容", "#a070cf"
    TECHNOLOGY = 6, "Technology", "数码", "#3f8fd9"
    LIVING = 7, "Home and gifts", "家居礼品", "#2ba6a0"
    LEISURE = 8, "Leisure", "休闲娱乐", "#6673d6"
    SERVICES = 9, "Services", "服务", "#5b7fa3"
    TOILETS = 10, "Toilets", "洗手间", "#76869a"
    ENTRANCE = 11, "Entrances", "出入口", "#3d5068"
    TRANSPORT = 12, "Transport", "交通", "#2f74b5"
    GARDEN = 13, "Gardens", "花园", "#62a845"

    def __init__(self, number, english, chinese, colour):
        self.id = number
        self.names = english, chinese
        self.colour = colour


@dataclass
class Site:
    """Where a point of interest is. The network joins each door to the nearest corridor."""

    position: tuple
    doors: list
    outline: list = None
    zoom_min: float = FROM_DEFAULT
    outdoors: bool = False


@dataclass
class Place:
    id: int
    english: str
    chinese: str
    category: Category
    site: Site

    @property
    def names(self):
        return self.english, self.chinese


@dataclass(eq=False)
class Floor:
    id: int
    name: str
    titles: tuple
    places: list
    size: tuple = FLOOR_SIZE


def unit(first, last, wall=WALL, doors=None, **details):
    """A shop on the outside of the loop, between two stations."""
    middle = (first + last) / 2
    doors = [track(station, SHOP_FRONT + 6) for station in doors or [round(middle, -1)]]
    label = offset(0, -38, track(middle, (SHOP_FRONT + wall) / 2))  # Higher, because the name hangs below.
    return Site(label, doors, band(first, last, SHOP_FRONT, wall), **details)


def anchor(first, last, wall, doors=None, **details):
    """A large shop that stands out from the facade."""
    return unit(first, last, wall, doors, zoom_min=ALWAYS, **details)


def tip(corner):
    position, door = mirrored(corner, [offset(196, -590), track(140, ISLAND - 6)])
    return Site(offset(0, -30, position), [door], island_tip(corner))


def core(corner):
    position, door = mirrored(corner, [offset(240, -350), track(190, ISLAND - 6)])
    return Site(position, [door], island_core(corner), CLOSE_UP)


def entrance(station, icon_radius=THRESHOLD, zoom_min=CLOSE_UP):
    return Site(track(station, icon_radius), [track(station, THRESHOLD)], zoom_min=zoom_min)


def station_room(left, top, right, bottom, door):
    return Site(((left + right) / 2, (top + bottom) / 2 - 20), [door], box(left, top, right, bottom), ALWAYS)


INFORMATION_DESK = Site(offset(140, 0), [offset(186, 0)], zoom_min=CLOSE_UP)

GROUND = Floor(1, "G", ("Ground floor", "地面层"), [
    Place(101, "Main Entrance", "正门", Category.ENTRANCE, entrance(SOUTH, 580, ALWAYS)),
    Place(102, "West Entrance", "西门", Category.ENTRANCE, entrance(WEST)),
    Place(103, "Station Exit", "车站出口", Category.ENTRANCE, entrance(EAST)),
    Place(104, "Information", "服务台", Category.SERVICES, INFORMATION_DESK),
    Place(105, "Toilets", "洗手间", Category.TOILETS, core("NW")),
    Place(110, "Harvest Market", "丰收超市", Category.GROCERY, anchor(60, 120, 880, doors=[70, 110])),
    Place(111, "Crumb & Co", "麦香面包", Category.CAFE, unit(120, 150)),
    Place(112, "Wellspring", "清泉药房", Category.BEAUTY, unit(150, 180)),
    Place(113, "Voltline", "伏特数码", Category.TECHNOLOGY, unit(180, 230, 770)),
    Place(114, "Marlo & Finch", "马洛时装", Category.FASHION, unit(250, 300, 770)),
    Place(115, "Quay Bank", "港湾银行", Category.SERVICES, unit(300, 338)),
    Place(116, "Tide Coffee", "潮汐咖啡", Category.CAFE, unit(338, 378)),
    Place(117, "Petal Post", "花信花店", Category.LIVING, unit(402, 442)),
    Place(118, "Stride", "健步鞋履", Category.FASHION, unit(442, 480)),
    Place(119, "Paper Crane", "纸鹤文具", Category.LIVING, unit(0, 30)),
    Place(120, "Orchard Deli", "果园熟食", Category.GROCERY, unit(30, 60)),
    Place(121, "Golden Hen", "金鸡烧烤", Category.DINING, unit(480, 530, 770)),
    Place(122, "Silk Route", "丝路服饰", Category.FASHION, tip("NW")),
    Place(123, "Amber Gifts", "琥珀礼品", Category.LIVING, tip("NE")),
    Place(124, "Dewdrop", "露珠美妆", Category.BEAUTY, tip("SW")),
    Place(125, "Hop Harbour", "啤酒港", Category.DINING, unit(550, LAP, 770)),
    Place(126, "Pocket Signal", "掌上通讯", Category.TECHNOLOGY, tip("SE")),
])

LEVEL_1 = Floor(2, "L1", ("Level 1", "一层"), [
    Place(201, "Alder & Vane", "奥德百货", Category.FASHION, anchor(60, 120, 880, doors=[70, 110])),
    Place(202, "Clearview", "明视眼镜", Category.BEAUTY, unit(120, 150)),
    Place(203, "Little Otter", "小水獭童装", Category.FASHION, unit(150, 180)),
    Place(204, "Pixel Yard", "像素工场", Category.TECHNOLOGY, unit(180, 240, 770)),
    Place(205, "Summit Sport", "高峰运动", Category.LEISURE, unit(240, 300, 770)),
    Place(206, "Indigo Loom", "靛蓝牛仔", Category.FASHION, unit(300, 355)),
    Place(207, "Hearth Home", "暖炉家居", Category.LIVING, anchor(355, 425, 770, doors=[370, 410])),
    Place(208, "Juniper Spa", "杜松水疗", Category.BEAUTY, unit(425, 480)),
    Place(209, "Inkwell Books", "墨池书店", Category.LEISURE, unit(480, 540, 770)),
    Place(210, "North Thread", "北线男装", Category.FASHION, unit(540, LAP, 770)),
    Place(211, "Soundwave", "声波音响", Category.TECHNOLOGY, unit(0, 30)),
    Place(212, "Tea Pavilion", "茗亭", Category.CAFE, unit(30, 60)),
    Place(213, "Kite & Top", "风筝玩具", Category.LEISURE, tip("NW")),
    Place(214, "Wick & Wax", "烛光小铺", Category.LIVING, tip("NE")),
    Place(215, "Cocoa Lane", "可可巷", Category.CAFE, tip("SW")),
    Place(216, "Pantry Fine", "精选食品", Category.GROCERY, tip("SE")),
    Place(217, "Toilets", "洗手间", Category.TOILETS, core("NW")),
])

LEVEL_2 = Floor(3, "L2", ("Level 2", "二层"), [
    Place(301, "Lantern Cinema", "灯湾影城", Category.LEISURE, anchor(60, 120, 880, doors=[70, 110])),
    Place(302, "Pop & Scoop", "爆米花冰室", Category.CAFE, unit(120, 150)),
    Place(303, "Level Up", "升级电玩", Category.TECHNOLOGY, unit(150, 180)),
    Place(304, "Jade Steamer", "翠笼点心", Category.DINING, unit(180, 240, 770)),
    Place(305, "Pulse Studio", "脉动健身", Category.BEAUTY, unit(240, 300, 770)),
    Place(306, "Olive Terrace", "橄榄露台", Category.DINING, unit(300, 335)),
    Place(307, "Roof Garden", "空中花园", Category.GARDEN, anchor(335, 445, WALL, outdoors=True)),
    Place(308, "Cloud Café", "云端咖啡", Category.CAFE, unit(445, 480)),
    Place(309, "Quay Kitchens", "港湾美食广场", Category.DINING, unit(480, 550, 770)),
    Place(310, "Tenpin Alley", "十瓶保龄球", Category.LEISURE, unit(550, LAP, 770)),
    Place(311, "Glass Gallery", "琉璃画廊", Category.LIVING, unit(0, 30)),
    Place(312, "Noodle Moon", "月亮面馆", Category.DINING, unit(30, 60)),
    Place(313, "Juice Grove", "鲜果林", Category.GROCERY, tip("NW")),
    Place(314, "Sushi Pier", "码头寿司", Category.DINING, tip("NE")),
    Place(315, "Play Cove", "童乐湾", Category.LEISURE, tip("SW")),
    Place(316, "Craft Room", "手作坊", Category.LIVING, tip("SE")),
    Place(317, "Toilets", "洗手间", Category.TOILETS, core("NW")),
    Place(318, "Baby Care", "母婴室", Category.SERVICES, core("SE")),
])

# A static map: it has no positioning and no button in the floor menu.
STATION = Floor(4, "Station", ("Quay Station", "港湾站"), size=(1024, 1536), places=[
    Place(401, "Trains", "列车", Category.TRANSPORT, station_room(560, 168, 740, 1368, door=(566, 768))),
    Place(402, "Tickets", "售票处", Category.SERVICES, station_room(140, 368, 400, 688, door=(394, 528))),
    Place(403, "Platform Café", "站台咖啡", Category.CAFE, station_room(140, 848, 400, 1168, door=(394, 1008))),
])
STATION_HALL = box(140, 368, 560, 1168)
STATION_GATE = (130, 768)

STOREYS = [GROUND, LEVEL_1, LEVEL_2]
FLOORS = STOREYS + [STATION]

LIFT = offset(290, -360)
STAIRS = offset(-290, 360)


@dataclass
class Escalator:
    lower: Floor
    upper: Floor
    foot: tuple
    head: tuple
    runs: str  # "up", "down" or "tidal": up in the morning and down from the afternoon on.


ESCALATORS = [
    Escalator(GROUND, LEVEL_1, offset(-108, 176), offset(-108, -176), "up"),
    Escalator(GROUND, LEVEL_1, offset(-152, 176), offset(-152, -176), "down"),
    Escalator(LEVEL_1, LEVEL_2, offset(108, -176), offset(108, 176), "up"),
    Escalator(LEVEL_1, LEVEL_2, offset(152, -176), offset(152, 176), "down"),
    Escalator(GROUND, LEVEL_1, offset(72, 360), offset(348, 360), "tidal"),
]

# The north half of the ground floor's mall is locked at night and on holidays.
ARCADE = offset(0, -350), offset(0, -760)
EMBLEM = track(SOUTH, WALL + 190)
