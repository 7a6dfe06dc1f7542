#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "stage/draw/Texture.h"
#include "stage/scene/Node.h"
#include "stage/text/Rasterising.h"
#include "stage/text/TextFormat.h"
#include "stage/text/TextLayout.h"

namespace stage {

/// A text in UTF-8, at first white. Its content size is its dimensions, or the text's own size where those are free.
///
/// A floor has a thousand of these and shows a few, so a label puts off all work. It is shaped when its size is asked
/// or it may come into view, it has a texture only while it is being seen, and setters only note what is out of date.
class Label : public Node {
public:
    static RefPtr<Label> create(std::string text = {}, TextFormat format = {});

    Label(std::string text, TextFormat format);

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);

    const TextFormat& getFormat() const { return format_; }
    void setFontSize(float points);
    /// Lines wrap at the width. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);
    void setOverflow(Overflow overflow);

    /// Of the letters alone, whereas the node's colour also tints the outline.
    Color getTextColor() const { return textColor_; }
    void setTextColor(Color color);
    /// In points. The outline does not count towards the size.
    void setOutline(Color color, float width);

    Size getContentSize() const override { return layout().size; }
    void setContentSize(Size size) override { setDimensions(size); }
    /// For an owner that takes its size from the label: it hears that the size may have changed.
    void setResizeListener(std::function<void()> listener) { onResize_ = std::move(listener); }

protected:
    bool mayBeSeen(const Canvas& canvas, Color tint) const override;
    void draw(Canvas& canvas, const Placement& at) override;
    void onExit() override { dropPicture(); }

private:
    struct Picture {
        RefPtr<Texture> texture;  ///< Null for a text without ink.
        Vec2 origin{0};
        float pixelsPerPoint = 0;
        bool wasSeen = false;  ///< Since the last check.
    };

    template <typename Field, typename Value>
    void changeLayout(Field& field, const Value& value);
    const TextLayout& layout() const;
    bool hasOutline() const { return outline_.width > 0; }
    Rect inkBounds() const;

    void makePicture(float pixelsPerPoint);
    void dropPictureIfUnseen();
    void dropPicture();

    std::string text_;
    TextFormat format_;
    Color textColor_ = color::kWhite;
    TextOutline outline_;
    std::function<void()> onResize_;

    mutable std::optional<Size> generousSize_;
    mutable std::optional<TextLayout> layout_;
    std::optional<Picture> picture_;
};

}  // namespace stage
