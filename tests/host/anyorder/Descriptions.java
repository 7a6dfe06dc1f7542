import com.qel.mapsdk.app.QELMapActivity;
import com.veltrano.qelmap.datamodel.MapState;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** Arguments as the journal shows them: short ones whole, long ones by their length. */
final class Descriptions {
    private static final int LONGEST_TEXT = 40;
    private static final int MOST_ITEMS = 4;

    private Descriptions() {}

    static String of(Object[] arguments) {
        return Stream.of(arguments).map(Descriptions::of).collect(Collectors.joining(", "));
    }

    private static String of(Object value) {
        if (value instanceof String text) {
            return text.length() <= LONGEST_TEXT ? '"' + escaped(text) + '"' : "a text of " + text.length();
        }
        if (value instanceof int[] numbers) return listed(Arrays.toString(numbers), "int", numbers.length);
        if (value instanceof float[] numbers) return listed(Arrays.toString(numbers), "float", numbers.length);
        if (value instanceof Object[] items) return listed("[" + of(items) + "]", "String", items.length);
        if (value instanceof List<?> list) return "a list of " + list.size();
        if (value instanceof MapState state) return of(state);
        return String.valueOf(value);
    }

    private static String of(MapState state) {
        return "MapState(" + state.getMapCoordPivotX() + ", " + state.getMapCoordPivotY() + ", "
                + state.getMapCoordPositionX() + ", " + state.getMapCoordPositionY() + ", scale "
                + state.getMapCoordScale() + ", tilt " + state.getMapCoordTilt() + ", rotation "
                + state.getMapCoordRotation() + ", map " + state.getMapId() + ", mode " + state.getMapMode()
                + ", poi " + state.getSelectedPOIId() + ")";
    }

    static String of(QELMapActivity activity) {
        return "an activity with " + (activity.mapState == null ? "no map state" : "a map state") + " and "
                + (activity.selectedPOI == null ? "no place" : "the place " + activity.selectedPOI.getId());
    }

    private static String escaped(String text) {
        var out = new StringBuilder();
        for (char unit : text.toCharArray()) {
            out.append(unit < ' ' || unit > '~' ? String.format("\\u%04x", (int) unit) : String.valueOf(unit));
        }
        return out.toString();
    }

    private static String listed(String whole, String type, int length) {
        return length <= MOST_ITEMS ? whole : type + "[" + length + "]";
    }
}
