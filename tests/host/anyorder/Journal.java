import java.io.FileOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.Map;
import java.util.TreeMap;

/**
 * Notes each call in a file before making it, so that the last calls are known even after a crash, and stops the
 * process when a call does not return in time.
 */
final class Journal {
    private static final int RECENT = 25;
    private static final long WATCH_MILLIS = 100;

    private final FileOutputStream file;
    private final Deque<String> recent = new ArrayDeque<>();
    private final Map<String, Integer> counts = new TreeMap<>();
    private final Map<String, Long> nanos = new TreeMap<>();
    private String slowest = "";
    private long slowestNanos;
    private final long hangNanos;
    private final String replay;
    private final Thread caller = Thread.currentThread();
    private long count;
    private int depth;
    private volatile String current;
    private volatile long startNanos;

    Journal(Path path, double hangSeconds, String replay) {
        try {
            // Unbuffered: a line written is a line kept, whatever happens to the process next.
            file = new FileOutputStream(path.toFile());
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
        hangNanos = (long) (hangSeconds * 1e9);
        this.replay = replay;
        var watchdog = new Thread(this::watch, "watchdog");
        watchdog.setDaemon(true);
        watchdog.start();
    }

    long count() { return count; }

    /** How often each entry point was called, by name. */
    Map<String, Integer> counts() { return counts; }

    /** The time spent in each entry point, by name, in seconds. */
    Map<String, Double> seconds() {
        Map<String, Double> seconds = new TreeMap<>();
        nanos.forEach((name, time) -> seconds.put(name, time / 1e9));
        return seconds;
    }

    String slowest() { return String.format("%s, %.2f s", slowest.strip(), slowestNanos / 1e9); }

    /** Makes the call to the library, which must neither throw nor take too long. */
    void call(String description, Runnable call) {
        long number = ++count;
        String line = "  ".repeat(depth) + "#" + number + " " + description;
        write(line);
        String name = description.split("\\(", 2)[0];
        counts.merge(name, 1, Integer::sum);
        long start = System.nanoTime();
        if (depth++ == 0) {
            startNanos = start;
            current = line;
        }
        try {
            call.run();
        } catch (RuntimeException | Error error) {
            fail("call #" + number + " threw " + error);
        } finally {
            if (--depth == 0) current = null;
        }
        long took = System.nanoTime() - start;
        nanos.merge(name, took, Long::sum);
        if (took > slowestNanos) {
            slowestNanos = took;
            slowest = line;
        }
    }

    /** Something that is not a call, to read in the journal. */
    void note(String line) { write("-- " + line); }

    void fail(String reason) {
        System.out.println("FAILED: " + reason);
        System.out.println("The last calls:");
        synchronized (recent) {
            recent.forEach(line -> System.out.println("  " + line));
        }
        System.out.println("Replay it with: " + replay);
        System.out.flush();
        Runtime.getRuntime().halt(1);
    }

    private void write(String line) {
        synchronized (recent) {
            if (recent.size() == RECENT) recent.removeFirst();
            recent.addLast(line);
        }
        try {
            file.write((line + "\n").getBytes(StandardCharsets.UTF_8));
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    private void watch() {
        while (true) {
            try {
                Thread.sleep(WATCH_MILLIS);
            } catch (InterruptedException stop) {
                return;
            }
            String line = current;
            if (line == null || System.nanoTime() - startNanos < hangNanos) continue;
            var stack = new StringBuilder();
            for (StackTraceElement frame : caller.getStackTrace()) stack.append("\n    at ").append(frame);
            fail("a hang: " + line + " has not returned after " + hangNanos / 1_000_000_000 + " s" + stack);
        }
    }
}
