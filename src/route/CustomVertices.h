#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>

#include "route/Stretch.h"

namespace LUM {

/// The custom start and end points of a graph, and the edges that splice them in.
///
/// The new edges keep the ids of the ones they replace, so a route still names venue paths.
///
///   A <-------> B      becomes      A <-- start --> B      or      A --> end <-- B
///
/// A start and an end in one stretch are also joined directly, where the stretch's direction allows. Splices do not
/// build on each other, so they can be undone in any order.
class CustomVertices {
public:
    CustomVertices() = default;
    CustomVertices(const CustomVertices&) = delete;
    CustomVertices& operator=(const CustomVertices&) = delete;
    ~CustomVertices() { disconnectAll(); }

    /// Registers `vertex` in place of any with its id. Without a stretch it gets no edges.
    void add(const std::shared_ptr<Vertex>& vertex, bool isStart, const std::optional<Stretch>& stretch);
    void remove(int id);
    std::shared_ptr<Vertex> find(int id) const;

    /// Undoes every splice and keeps the vertices registered.
    void disconnectAll();

    void addVerticesTo(std::map<int, Vertex*>& vertices) const;
    /// Puts the spliced edges in place of those with their ids. The later splice wins.
    void addEdgesTo(std::map<int, const Edge*>& edges) const;

private:
    struct Splice {
        std::shared_ptr<Vertex> vertex;
        bool isStart = false;
        std::optional<Stretch> stretch;
        std::list<Edge> edges;
    };

    static void connect(Splice& splice);
    static void disconnect(Splice& splice);
    void refreshSharedState();
    void addShortcut(const Splice& start, const Splice& end);

    std::list<Splice> splices_;  ///< Oldest first. Lists, because the vertices point at the edges.
    std::list<Edge> shortcuts_;
};

}  // namespace LUM
