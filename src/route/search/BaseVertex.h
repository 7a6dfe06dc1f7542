#pragma once

/// A vertex of the k-shortest-paths search. What a search learns about it lies in the search's own tables, so any
/// number of searches can share the vertices.
struct BaseVertex {
    int id = 0;     ///< The venue node's.
    int index = 0;  ///< Its place in the tables.
};
