import com.veltrano.qelmap.QELMapConfig;
import com.veltrano.qelmap.QELMapListener;
import com.veltrano.qelmap.QELMapSurface;
import com.veltrano.sample.Language;
import com.veltrano.sample.Phone;
import com.veltrano.sample.ShareCipher;
import com.veltrano.sample.Venue;
import com.veltrano.sample.Walker;
import java.io.IOException;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Function;
import org.junit.jupiter.api.BeforeEach;

/** The sample's phone, with the user at the entrance of the sample venue, and a host that notes every callback. */
abstract class Host {
    static final String SHARE_KEY = "test-key-of-the-deployment";
    static final int GROUND = 1, FIRST_FLOOR = 2;
    static final int GOLDEN_HEN = 121, LITTLE_OTTER = 203;
    static final float ENTRANCE_X = 1024, ENTRANCE_Y = 2668;
    static Phone phone;

    /** Each as its name and its arguments, like "onSelectPOI[7]". */
    final List<String> calls = new ArrayList<>();
    /** By name. The answer under "*" stands for all others. */
    final Map<String, Function<Object[], Object>> answers = new HashMap<>();

    @BeforeEach
    void openTheMap() throws IOException {
        answers.put("encrypt", with -> ShareCipher.encrypt((String) with[0], (String) with[1]));
        answers.put("decrypt", with -> ShareCipher.decrypt((String) with[0], (String) with[1]));
        Class<?>[] faces = {QELMapListener.class, QELMapSurface.Device.class};
        Object host = Proxy.newProxyInstance(getClass().getClassLoader(), faces, this::answer);
        QELMapConfig.setListener((QELMapListener) host);
        QELMapSurface.setDevice((QELMapSurface.Device) host);

        if (phone == null) phone = new Phone(Path.of(System.getProperty("java.io.tmpdir")), SHARE_KEY);
        QELMapConfig.resetEngine();
        QELMapConfig.init();
        Language.ENGLISH.use();
        new Venue(Venue.sampleFile()).load();
        Walker.standAt(GROUND, ENTRANCE_X, ENTRANCE_Y);
        QELMapConfig.startLoadingScene();
        settle();
        calls.clear();
    }

    static void settle() { phone.play(1.5); }

    static void showOverview() {
        QELMapConfig.setPreviewModeEnabled(false);
        QELMapConfig.showOverViewMode(180, 350, 360, 540, -1, -1, true);
        settle();
    }

    List<String> callsOf(String name) { return calls.stream().filter(call -> call.startsWith(name + "[")).toList(); }

    private Object answer(Object proxy, Method method, Object[] arguments) throws Throwable {
        calls.add(method.getName() + (arguments == null ? "[]" : Arrays.toString(arguments)));
        var answer = answers.getOrDefault(method.getName(), answers.get("*"));
        return answer == null ? InvocationHandler.invokeDefault(proxy, method, arguments) : answer.apply(arguments);
    }
}
