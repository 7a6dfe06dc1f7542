#pragma once

#include <string>

#include "stage/controls/MenuItem.h"

namespace stage {

/// Shows one of three nodes, and has the size of the normal one. That also stands in for a look that is missing.
/// One node may serve as several looks.
class SpriteMenuItem : public MenuItem {
public:
    struct Looks {
        RefPtr<Node> normal{};
        RefPtr<Node> selected{};
        RefPtr<Node> disabled{};
    };

    /// File names. An empty one means no look.
    struct Images {
        std::string normal{};
        std::string selected{};
        std::string disabled{};
    };

    static RefPtr<SpriteMenuItem> create(const Looks& looks, Callback callback = {});
    static RefPtr<SpriteMenuItem> createWithImages(const Images& images, Callback callback = {});

    using MenuItem::MenuItem;

    const Looks& getLooks() const { return looks_; }
    void setLooks(const Looks& looks);
    /// Takes sprites of these images as its looks.
    void setImages(const Images& images);

protected:
    void showState() override;

private:
    Node* lookForState() const;

    Looks looks_;
    Images images_;  ///< Empty unless the looks were made from them.
    RefPtr<Node> shown_;
};

}  // namespace stage
