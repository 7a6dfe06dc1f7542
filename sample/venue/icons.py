"""The small pictures: category icons, markers, the promotion and the legacy view's name labels."""

from layout import Category
from svg import Picture, circle, group, path, placed, rect, text, tint

WHITE = "#ffffff"

# Strokes within 12 units of the origin.
PICTOGRAMS = {
    Category.FASHION: "M-4-9L-11-5-8.5 0-6-1V9H6V-1L8.5 0 11-5 4-9Q0-4-4-9Z",
    Category.DINING: "M-8-10V-5Q-8-1-4.5-1T-1-5V-10M-4.5-10V10M7 10V-10Q2-7 2.5 3H7",
    Category.CAFE: "M-9-3H5V3Q5 9-2 9T-9 3ZM5-1H7.5A3 3 0 0 1 7.5 5H5M-5-10V-7M1-10V-7",
    Category.GROCERY: "M-11-2H11M-9-2L-7 9H7L9-2M-6-2L-2-10M6-2L2-10M-2.5 2V5M2.5 2V5",
    Category.BEAUTY: "M0 9.5C-15 0-10-9-4.5-8Q-1.5-7.5 0-4Q1.5-7.5 4.5-8C10-9 15 0 0 9.5Z",
    Category.TECHNOLOGY: "M-8-7H8V4H-8ZM-11 8H11",
    Category.LIVING: "M-11-1L0-10 11-1M-7.5-3V9H7.5V-3M-2 9V3H2V9",
    Category.LEISURE: "M0-10.5L3.2-3.9 10.5-2.9 5.2 2.2 6.5 9.4 0 6-6.5 9.4-5.2 2.2"
                      "-10.5-2.9-3.2-3.9Z",
    Category.SERVICES: "M-3-2H0V9M-4 9H4M0-9A1 1 0 0 0 0-7A1 1 0 0 0 0-9",
    Category.TOILETS: "M-6-10A1.2 1.2 0 0 0-6-7.6A1.2 1.2 0 0 0-6-10M-8.5-3H-3.5V3H-8.5ZM-6 3V10"
                      "M6-10A1.2 1.2 0 0 0 6-7.6A1.2 1.2 0 0 0 6-10M6-3.5L9.5 4H2.5ZM6 4V10",
    Category.ENTRANCE: "M1-9H9V9H1M-10 0H3M-2-5L3 0-2 5",
    Category.TRANSPORT: "M-4-10H4Q8-10 8-6V3Q8 6 5 6H-5Q-8 6-8 3V-6Q-8-10-4-10ZM-8-2H8M-4 6L-7 10M4 6L7 10"
                        "M-4 2H-3.9M4 2H3.9",
    Category.GARDEN: "M-6 6C-11-5-1-9 9-9C9 1 5 11-6 6ZM-9 9L2-2",
}


def _pictogram(category, colour):
    return path(PICTOGRAMS[category], stroke=colour, width=2.2)


def category_icon(category):
    parts = [circle((0, 0), 32, category.colour), placed([_pictogram(category, WHITE)], (0, 0), scale=1.6)]
    return Picture(group(parts), (64, 64), (-32, -32))


def selection_marker(category, scale=1.6):
    """Its tip is at the bottom centre, where the map anchors it."""
    drop = path("M0 244C-44 176-146 108-146 0A146 146 0 0 1 146 0C146 108 44 176 0 244Z", category.colour, WHITE, 16)
    marker = drop + placed([_pictogram(category, WHITE)], (0, 0), scale=7)
    # The default scale is large enough to cover the pin that the map drops on the same spot.
    size = (round(320 * scale), round(412 * scale))
    return Picture(placed([marker], (0, 0), scale=scale), size, (-160 * scale, -160 * scale))


def _lantern(colour, ribs):
    return [path("M0-46V-36M0 36V50", stroke=colour, width=5), rect(30, 72, 4, colour), rect(76, 56, 28, colour),
            path("M-7-26Q-30 0-7 26M7-26Q30 0 7 26", stroke=ribs, width=3.5)]


def emblem():
    red = "#dd6b55"
    return Picture(group([circle((0, 0), 76, WHITE, tint(red, 0.5), 5)] + _lantern(red, WHITE)), (160, 160), (-80, -80))


def promotion():
    """A price tag, in the proportions of the push banner's box."""
    colour = Category.DINING.colour
    tag = [path("M-42 0L-20-25H36V25H-20Z", WHITE, WHITE, 8), circle((-27, 0), 4, colour),
           path("M-2 13L20-13", stroke=colour, width=5), circle((-2, -9), 5, "none", colour, 4),
           circle((20, 9), 5, "none", colour, 4)]
    return Picture(rect(126, 112, 14, colour) + placed(tag, (0, 0), -20), (126, 112), (-63, -56))


def name_label(name):
    halo = text(name, (100, 23), 20, fill=WHITE, stroke=WHITE, stroke_width=5)
    return Picture(halo + text(name, (100, 23), 20, fill="#222222"), (200, 32))
