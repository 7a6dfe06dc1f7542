#include "host/JavaRoutes.h"

#include "host/jni/JavaMethod.h"

#define VERTEX "Lcom/veltrano/qelmap/datamodel/Vertex;"
#define LIST "Ljava/util/ArrayList;"

namespace LUM {
namespace {

JavaClass listClass("java/util/ArrayList");
JavaMethod newList = JavaMethod::constructor(listClass, "()V");
JavaMethod add(listClass, "add", "(Ljava/lang/Object;)Z");

JavaClass vertexClass("com/veltrano/qelmap/datamodel/Vertex");
JavaMethod newVertex = JavaMethod::constructor(vertexClass, "(I)V");
JavaMethod setFromEdges(vertexClass, "setFromEdges", "(" LIST ")V");
JavaMethod setToEdges(vertexClass, "setToEdges", "(" LIST ")V");
JavaMethod setX(vertexClass, "setX", "(F)V");
JavaMethod setY(vertexClass, "setY", "(F)V");
JavaMethod setZ(vertexClass, "setZ", "(F)V");
JavaMethod setMapId(vertexClass, "setMapId", "(I)V");

JavaClass edgeClass("com/veltrano/qelmap/datamodel/Edge");
JavaMethod newEdge = JavaMethod::constructor(edgeClass, "(" VERTEX VERTEX "DDII)V");

JavaClass pathNodeClass("com/veltrano/qelmap/datamodel/PathNode");
JavaMethod newPathNode = JavaMethod::constructor(pathNodeClass, "(" VERTEX VERTEX VERTEX ")V");

JavaClass pathResultClass("com/veltrano/qelmap/datamodel/PathResult");
JavaMethod newPathResult = JavaMethod::constructor(pathResultClass, "(" VERTEX VERTEX LIST "F)V");

template <typename Items, typename Convert>
LocalRef listOf(JNIEnv* env, const Items& items, Convert convert) {
    LocalRef list = newList.construct(env);
    for (const auto& item : items) add.call<bool>(env, list.get(), convert(item));
    return list;
}

LocalRef nodesOf(JNIEnv* env, const PathResult& route) {
    return listOf(env, route.nodes, [env](const PathNode& node) {
        return buildJavaPathNode(env, buildJavaVertexByCVertex(env, node.previous),
                                 buildJavaVertexByCVertex(env, node.current), buildJavaVertexByCVertex(env, node.next));
    });
}

}  // namespace

LocalRef buildJavaPathResultByCPathResult(JNIEnv* env, const std::vector<PathResult>& routes) {
    return listOf(env, routes, [env](const PathResult& route) {
        return buildJavaPathResult(env, buildJavaVertexByCVertex(env, route.startVertex),
                                   buildJavaVertexByCVertex(env, route.endVertex), nodesOf(env, route), route.weight);
    });
}

LocalRef buildJavaVertexByCVertex(JNIEnv* env, const Vertex* vertex) {
    if (!vertex) return {};
    const auto convert = [env](const Edge* edge) { return buildJavaEdge(env, *edge); };
    return buildJavaVertex(env, vertex->id, listOf(env, vertex->outEdges, convert),
                           listOf(env, vertex->inEdges, convert), vertex->position(), vertex->mapId);
}

LocalRef buildJavaVertex(JNIEnv* env, int id) {
    return newVertex.construct(env, id);
}

LocalRef buildJavaVertex(JNIEnv* env, int id, const LocalRef& toEdges, const LocalRef& fromEdges, Point position,
                         int mapId) {
    LocalRef vertex = buildJavaVertex(env, id);
    setFromEdges.call(env, vertex.get(), fromEdges);
    setToEdges.call(env, vertex.get(), toEdges);
    setX.call(env, vertex.get(), position.x);
    setY.call(env, vertex.get(), position.y);
    setZ.call(env, vertex.get(), position.z);
    setMapId.call(env, vertex.get(), mapId);
    return vertex;
}

LocalRef buildJavaEdge(JNIEnv* env, const Edge& edge) {
    const auto bare = [env](const Vertex* end) { return end ? buildJavaVertex(env, end->id) : LocalRef(); };
    return buildJavaEdge(env, bare(edge.getFromVertex()), bare(edge.getToVertex()), edge.getWeight(),
                         edge.getDistance(), static_cast<int>(edge.getCondition()),
                         static_cast<int>(edge.getPathType()));
}

LocalRef buildJavaEdge(JNIEnv* env, const LocalRef& from, const LocalRef& to, double weight, double distance,
                       int condition, int pathType) {
    return newEdge.construct(env, from, to, weight, distance, condition, pathType);
}

LocalRef buildJavaPathNode(JNIEnv* env, const LocalRef& previous, const LocalRef& current, const LocalRef& next) {
    return newPathNode.construct(env, previous, next, current);  // The host's order.
}

LocalRef buildJavaPathResult(JNIEnv* env, const LocalRef& start, const LocalRef& end, const LocalRef& nodes,
                             float weight) {
    return newPathResult.construct(env, start, end, nodes, weight);
}

}  // namespace LUM
