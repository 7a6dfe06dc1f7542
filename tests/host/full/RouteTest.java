import static com.veltrano.qelmap.QELMapConfig.*;
import static org.junit.jupiter.api.Assertions.*;

import com.veltrano.qelmap.analytics.AnalyticsLogger;
import com.veltrano.qelmap.datamodel.*;
import com.veltrano.sample.Walker;
import java.util.ArrayList;
import java.util.List;
import java.util.function.IntFunction;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;

class RouteTest extends Host {
    private static final int ARRIVED = 3;

    @Test
    void aRouteOfTwoThousandNodesArrivesWhole() {
        final int count = 2000;
        String nodes = list(count, id -> "{'id':%d,'map_id':1,'x':%d,'y':7,'z':3,'status':1}".formatted(id, id * 10));
        String paths = list(count - 1, id -> ("{'id':%d,'path_type_id':1,'start_node_id':%d,'end_node_id':%d,"
                + "'computed_distance':1.5,'computed_duration':2}").formatted(id, id, id + 1));
        nativeParseJson("{'map_scale':10,'map_num_search_paths':1,'maps':[{'id':1}],'nodes':[%s],'paths':[%s]}"
                .formatted(nodes, paths).replace('\'', '"'));

        PathResult route = searchPossiblePath(1, count, false).get(0);
        assertEquals(List.of(1, count), List.of(route.getStart().getId(), route.getEnd().getId()));
        assertEquals(2f * (count - 1), route.getWeight());
        assertEquals(count, route.getNodes().size());
        assertNull(route.getNodes().get(0).getPrevious());
        assertNull(route.getNodes().get(count - 1).getNext());

        PathNode node = route.getNodes().get(4);
        Vertex vertex = node.getCurrent();
        assertEquals(List.of(4, 5, 6), List.of(node.getPrevious().getId(), vertex.getId(), node.getNext().getId()));
        assertEquals(List.of(50f, 7f, 3f, 1), List.of(vertex.getX(), vertex.getY(), vertex.getZ(), vertex.getMapId()));
        Edge out = vertex.getToEdges().get(0);
        assertEquals(List.of(5, 6, 2.0, 1.5, 1), List.of(
                out.getFrom().getId(), out.getTo().getId(), out.getWeight(), out.getDistance(), out.getPathType()));
        assertEquals(4, vertex.getFromEdges().get(0).getFrom().getId());
        assertEquals(List.of(), searchPossiblePath(count, 1, false));
    }

    @Test
    void searchesTakeTheirArgumentsInOrder() {
        for (var routes : List.of(searchPathByXYFloorId(FROM_USER, 1024, 1900, FIRST_FLOOR, true, PATHS_LIFT_ONLY),
                searchPathToGiftboxByXYFloorId(FROM_USER, 1024, 1900, FIRST_FLOOR, 1, true, PATHS_LIFT_ONLY))) {
            Vertex end = routes.get(0).getEnd();
            assertEquals(FIRST_FLOOR, end.getMapId());
            assertEquals(0, Math.hypot(end.getX() - 1024, end.getY() - 1900), 60);
        }
        float byLift = searchPathByPOI(FROM_USER, LITTLE_OTTER, true, PATHS_LIFT_ONLY).get(0).getWeight();
        assertNotEquals(byLift, searchPathByPOI(FROM_USER, LITTLE_OTTER, true, PATHS_NO_LIFT).get(0).getWeight());
        assertEquals(List.of(), searchPathByPOI(FROM_USER, 99999, true, PATHS_ALL));
    }

    @Test
    void guidesATripFromTheGoButtonToArrival() {
        List<String> events = new ArrayList<>();
        AnalyticsLogger.getInstance().setSink((name, parameters) -> events.add(name));
        var walker = new Walker();
        walker.follow(searchPathByPOI(FROM_USER, LITTLE_OTTER, true, PATHS_ALL).get(0));
        showOverview();
        assertEquals(1, getCurrentViewMode());
        float metres = getLastSearchTotalDistance(), seconds = getLastSearchTotalTimeInSec();

        phone.tap(319, 560);
        assertEquals(List.of(MODE_NAVIGATION, 3), List.of(getMapMode(), getCurrentViewMode()));
        assertTrue(events.contains("Wayrex > Go"), events::toString);
        while (getCurrentLocationMapId() == GROUND) assertTrue(walker.step());
        assertTrue(getLastSearchRemainDistanceInMeter() < metres - 20 && getLastSearchRemainTimeInSec() < seconds - 20);
        assertEquals(List.of(), callsOf("onArrivalDestination"));

        while (walker.step()) phone.play(0.01);
        assertEquals(ARRIVED, qelGetCurrentNavitaionStep());
        assertFalse(callsOf("onArrivalDestination").isEmpty());
        assertTrue(callsOf("onStepMessageUpdate").stream().anyMatch(call -> call.contains("You have arrived")));
        clearSearhResult();
        assertEquals(0, qelGetCurrentNavitaionStep());
    }

    @Test
    void keepsTheLastGoodPosition() {
        Log.assertError("nan", () -> Walker.standAt(FIRST_FLOOR, Double.NaN, 5));
        assertEquals(List.of(ENTRANCE_X, ENTRANCE_Y, GROUND),
                List.of(getCurrentLocationX(), getCurrentLocationY(), getCurrentLocationMapId()));
        assertTrue(isCurrentLocationAvailable());
        onExitIndoor();
        assertFalse(isCurrentLocationAvailable());
    }

    @Test
    void textsCrossUnharmed() {
        // Long enough for a pair of surrogates to lie across the pieces in which a text is converted.
        String name = "🎁礼x".repeat(3000);
        nativeParseJson(("{'maps':[{'id':4}],'pois':[{'id':1,'map_id':4,'x':2,'y':3,"
                + "'name':[{'language_id':1,'content':'%s'}]}]}").formatted(name + "\uD800").replace('\'', '"'));
        assertEquals(name + "\uFFFD", getPoiNameWithId(1));
        assertEquals(List.of(2f, 3f, 4), List.of(getPoiXWithId(1), getPoiYWithId(1), getPoiMapIdWithId(1)));
    }

    private static String list(int count, IntFunction<String> item) {
        return IntStream.rangeClosed(1, count).mapToObj(item).collect(Collectors.joining(","));
    }
}
