import com.qel.mapsdk.app.QELMapActivity;
import com.veltrano.qelmap.QELMapConfig;
import com.veltrano.qelmap.QELMapListener;
import com.veltrano.qelmap.QELMapSurface;
import com.veltrano.qelmap.analytics.AnalyticsLogger;
import com.veltrano.sample.ShareCipher;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** How the host answers the library: politely, with nulls, by throwing, with odd texts, or by calling back in. */
final class HostMoods {
    enum Mood { POLITE, NULLS, THROWING, ODD_TEXTS, CALLING_BACK }

    private static final List<String> FORMATS =
            List.of("%s%s%s%s", "%n%n", "%d %d", "%99999999s", "%.99999f", "%p", "%", "%1$s %9$s", "%ls", "%s min");
    private static final double CALL_BACK_CHANCE = 0.3;

    private final Journal journal;
    private final Wild wild;
    private final String shareKey;
    private final Map<String, Integer> heard = new HashMap<>();
    private Calls calls;
    private Mood mood = Mood.POLITE;
    private boolean answering;

    /** `wild` is for the host's own calls and texts, apart from those of the driver. */
    HostMoods(Journal journal, Wild wild, String shareKey) {
        this.journal = journal;
        this.wild = wild;
        this.shareKey = shareKey;
        install();
    }

    /** Takes the host's place again, for instance after the sample's own set-up. */
    void install() {
        Class<?>[] faces = {QELMapListener.class, QELMapSurface.Device.class};
        Object host = Proxy.newProxyInstance(getClass().getClassLoader(), faces, this::answer);
        QELMapConfig.setListener((QELMapListener) host);
        QELMapSurface.setDevice((QELMapSurface.Device) host);
        QELMapActivity.setTexts(this::text);
        AnalyticsLogger.getInstance().setSink((name, parameters) -> answerIn(null));
    }

    void callBackThrough(Calls through) { calls = through; }

    void change(Wild driver) {
        mood = driver.pick(List.of(Mood.values()));
        journal.note("the host turns " + mood);
    }

    void calm() { mood = Mood.POLITE; }

    /** How often the library has called the method since the last time that it was asked. */
    int timesHeard(String method) {
        Integer times = heard.remove(method);
        return times == null ? 0 : times;
    }

    private Object answer(Object proxy, Method method, Object[] arguments) throws Throwable {
        heard.merge(method.getName(), 1, Integer::sum);
        Object ordinary = switch (method.getName()) {
            case "encrypt" -> ShareCipher.encrypt((String) arguments[0], shareKey);
            case "decrypt" -> ShareCipher.decrypt((String) arguments[0], shareKey);
            default -> InvocationHandler.invokeDefault(proxy, method, arguments);
        };
        boolean isText = method.getReturnType() == String.class;
        return answerIn(isText && mood == Mood.ODD_TEXTS ? wild.pick(FORMATS) : ordinary);
    }

    private String text(String key) {
        return (String) answerIn(mood == Mood.ODD_TEXTS ? wild.pick(FORMATS) : key);
    }

    private Object answerIn(Object ordinary) {
        switch (mood) {
            case NULLS: return null;
            case THROWING: throw new IllegalStateException("the host is out of sorts");
            case CALLING_BACK:
                if (!answering && calls != null && wild.chance(CALL_BACK_CHANCE)) {
                    answering = true;
                    try {
                        calls.nested(wild);
                    } finally {
                        answering = false;
                    }
                }
                return ordinary;
            default: return ordinary;
        }
    }
}
