#pragma once

#include <vector>

#include "host/jni/LocalRef.h"
#include "route/PathResult.h"

// Routes as the objects of the host's data model. An object whose class the host lacks comes out as null.

namespace LUM {

/// An ArrayList of PathResult. It holds a handful of references at a time, however long the routes are.
LocalRef buildJavaPathResultByCPathResult(JNIEnv* env, const std::vector<PathResult>& routes);

/// With its position and its edges, whose own ends are bare. Each call makes a new object; null gives null.
LocalRef buildJavaVertexByCVertex(JNIEnv* env, const Vertex* vertex);
/// A bare vertex: only its id.
LocalRef buildJavaVertex(JNIEnv* env, int id);
LocalRef buildJavaVertex(JNIEnv* env, int id, const LocalRef& toEdges, const LocalRef& fromEdges, Point position,
                         int mapId);

LocalRef buildJavaEdge(JNIEnv* env, const Edge& edge);
LocalRef buildJavaEdge(JNIEnv* env, const LocalRef& from, const LocalRef& to, double weight, double distance,
                       int condition, int pathType);

LocalRef buildJavaPathNode(JNIEnv* env, const LocalRef& previous, const LocalRef& current, const LocalRef& next);
LocalRef buildJavaPathResult(JNIEnv* env, const LocalRef& start, const LocalRef& end, const LocalRef& nodes,
                             float weight);

}  // namespace LUM
