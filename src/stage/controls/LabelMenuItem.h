#pragma once

#include "stage/controls/MenuItem.h"
#include "stage/text/Label.h"

namespace stage {

/// Shows a label, which grows a little under the finger. The item always has the label's size.
class LabelMenuItem : public MenuItem {
public:
    static RefPtr<LabelMenuItem> create(RefPtr<Label> label, Callback callback = {});

    LabelMenuItem(RefPtr<Label> label, Callback callback);
    ~LabelMenuItem() override;
    bool init() override;

    Label& getLabel() const { return *label_; }
    Size getContentSize() const override { return label_->getContentSize(); }

protected:
    void showState() override;

private:
    RefPtr<Label> label_;
};

}  // namespace stage
