"""Writes SVG and has rsvg-convert render it."""

import subprocess
from dataclasses import dataclass
from xml.sax.saxutils import escape


def element(tag, content="", **attributes):
    """An underscore in an attribute's name stands for a hyphen."""
    listed = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{listed}>{content}</{tag}>"


def group(parts, **attributes):
    return element("g", "".join(parts), **attributes)


def placed(parts, at, degrees=0, scale=1):
    return group(parts, transform=f"translate({at[0]:.1f} {at[1]:.1f}) rotate({degrees:.1f}) scale({scale})")


def path(data, fill="none", stroke="none", width=1, **attributes):
    return element("path", d=data, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def line(points, stroke, width, **attributes):
    return path(_through(points), "none", stroke, width, **attributes)


def polygon(points, fill, grown=0, **attributes):
    """Growing a polygon rounds its corners."""
    return path(_through(points) + "Z", fill, fill, 2 * grown, **attributes)


def circle(centre, radius, fill, stroke="none", width=1):
    return element("circle", cx=f"{centre[0]:.1f}", cy=f"{centre[1]:.1f}", r=radius, fill=fill, stroke=stroke,
                   stroke_width=width)


def rect(across, down, radius, fill, stroke="none", width=1):
    """Centred on the origin."""
    return element("rect", x=-across / 2, y=-down / 2, width=across, height=down, rx=radius, fill=fill, stroke=stroke,
                   stroke_width=width)


def text(content, at, size, **attributes):
    return element("text", escape(content), x=at[0], y=at[1], font_size=size, font_family="Roboto, sans-serif",
                   font_weight=500, text_anchor="middle", **attributes)


def _through(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


@dataclass
class Picture:
    """A rectangle of a drawing, one pixel to a unit."""

    drawing: str
    size: tuple
    origin: tuple = (0, 0)

    def png(self):
        source = element("svg", self.drawing, xmlns="http://www.w3.org/2000/svg", width=self.size[0],
                         height=self.size[1], viewBox=" ".join(map(str, self.origin + self.size)),
                         stroke_linejoin="round", stroke_linecap="round")
        return subprocess.run(["rsvg-convert"], input=source.encode(), stdout=subprocess.PIPE, check=True).stdout


def tint(colour, strength):
    """The colour thinned with white; a strength of 1 leaves it as it is."""
    return "#" + "".join(f"{round(255 - (255 - channel) * strength):02x}" for channel in bytes.fromhex(colour[1:]))
