#pragma once

namespace LUM {

class DataRefreshListener {
public:
    /// A new venue has been loaded.
    virtual void onDataUpdated() = 0;

protected:
    ~DataRefreshListener() = default;
};

}  // namespace LUM
