import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Set;
import java.util.TreeSet;
import java.util.stream.Collectors;
import org.junit.jupiter.api.Test;

class ExportsTest {
    @Test
    void theLibraryExportsWhatTheHostDeclaresAndNothingElse() throws Exception {
        String library = System.getProperty("java.library.path") + "/libqelmap.so";
        Process nm = new ProcessBuilder(System.getProperty("qelmap.nm"), "--dynamic", "--defined-only",
                "--format=just-symbols", library).start();
        Set<String> exported = nm.inputReader().lines().collect(Collectors.toCollection(TreeSet::new));

        Set<String> declared = new TreeSet<>(Set.of("JNI_OnLoad"));
        for (var method : Natives.ALL) {
            declared.add("Java_" + method.getDeclaringClass().getName().replace('.', '_') + "_" + method.getName());
        }
        assertEquals(declared, exported);
    }
}
