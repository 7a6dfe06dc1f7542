import static org.junit.jupiter.api.Assertions.*;

import com.veltrano.sample.ShareCipher;
import org.junit.jupiter.api.Test;

class ShareCipherTest {
    private static final String KEY = "test-key-of-the-deployment";
    private static final String TEXT = "poi=203&floor=2";
    /** TEXT as an earlier release of the sample sealed it: links that users hold must still open. */
    private static final String SEALED_BEFORE = "IJRla9EnGiulmqB2K5wLnrcc4QVXo8Awst2VGcpjBK8zkgeyEx746oFUSA";

    @Test
    void opensWhatItSealedAndWhatEarlierReleasesSealed() {
        assertEquals(TEXT, ShareCipher.decrypt(ShareCipher.encrypt(TEXT, KEY), KEY));
        assertEquals(TEXT, ShareCipher.decrypt(SEALED_BEFORE, KEY));
    }

    @Test
    void refusesAnotherKeyAndAnyChangeWithTheEmptyText() {
        int middle = SEALED_BEFORE.length() / 2;
        char other = SEALED_BEFORE.charAt(middle) == 'A' ? 'B' : 'A';
        String changed = SEALED_BEFORE.substring(0, middle) + other + SEALED_BEFORE.substring(middle + 1);
        for (String sealed : new String[] {changed, SEALED_BEFORE.substring(0, 20), "not*base64", ""}) {
            assertEquals("", ShareCipher.decrypt(sealed, KEY), sealed);
        }
        assertEquals("", ShareCipher.decrypt(SEALED_BEFORE, "another key"));
    }
}
