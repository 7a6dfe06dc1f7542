import static java.nio.charset.StandardCharsets.UTF_8;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/** The library's log, which run-jvm sends to a file. */
public final class Log {
    private Log() {}

    public static String all() {
        try {
            return new String(Files.readAllBytes(Path.of(System.getProperty("qelmap.log"))), UTF_8);
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    public static List<String> errorsOf(Runnable action) {
        int start = all().length();
        action.run();
        return all().substring(start).lines().filter(line -> line.contains(": error: ")).toList();
    }

    public static void assertError(String part, Runnable action) {
        List<String> errors = errorsOf(action);
        assertTrue(errors.stream().anyMatch(line -> line.contains(part)), "no \"" + part + "\" in " + errors);
    }
}
