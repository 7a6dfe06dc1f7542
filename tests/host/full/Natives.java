import com.qel.mapsdk.app.QELMapActivity;
import com.veltrano.qelmap.QELMapConfig;
import com.veltrano.qelmap.QELMapSurface;
import com.veltrano.qelmap.analytics.AnalyticsLogger;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/** Every native method that the host declares. */
final class Natives {
    static final List<Method> ALL =
            Stream.of(QELMapConfig.class, QELMapSurface.class, QELMapActivity.class, AnalyticsLogger.class)
                    .flatMap(type -> Stream.of(type.getDeclaredMethods()))
                    .filter(method -> Modifier.isNative(method.getModifiers()))
                    .sorted(Comparator.comparing(Method::toString))
                    .toList();

    /** Calls it with null, false and 0, and with `real` for every float and double. */
    static void call(Method method, float real) throws ReflectiveOperationException {
        Object[] arguments = Stream.of(method.getParameterTypes())
                .map(type -> type == float.class || type == double.class ? real : zeroOf(type))
                .toArray();
        boolean isLogger = method.getDeclaringClass() == AnalyticsLogger.class;
        method.invoke(isLogger ? AnalyticsLogger.getInstance() : new QELMapActivity(), arguments);
    }

    private static Object zeroOf(Class<?> type) { return Array.get(Array.newInstance(type, 1), 0); }
}
