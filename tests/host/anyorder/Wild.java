import java.util.List;
import java.util.Random;

/** Values for the arguments: mostly what a host would pass, sometimes the worst that it could. */
final class Wild {
    private static final float[] WILD_FLOATS = {Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY,
            Float.MAX_VALUE, -Float.MAX_VALUE, Float.MIN_VALUE, -0f, 1e30f, -1e30f, 2147483648f};
    private static final double[] WILD_DOUBLES = {Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY,
            Double.MAX_VALUE, -Double.MAX_VALUE, Double.MIN_VALUE, 1e300, -1e300, 1e39, 9.3e18};
    private static final int[] WILD_INTS = {Integer.MIN_VALUE, Integer.MAX_VALUE, -2, 1 << 30, 65536, -65536};
    private static final String[] ODD_TEXTS = {"", " ", "\0", "\uD800", "\uDFFF\uD800", "%s%s%s%n%d", "%99999999d",
            "-1", "1e999", "NaN", "0x7fffffff", "121\0", "🎁🚶", "../../../etc/passwd", "qelmap://share?x=1&y=",
            "{\"", "[[[[[[[[[[", "null"};
    /** Known to the sample venue: floors, places and nodes. */
    private final List<Integer> knownIds;
    private final Random random;

    Wild(Random random, List<Integer> knownIds) {
        this.random = random;
        this.knownIds = knownIds;
    }

    Random random() { return random; }

    boolean chance(double probability) { return random.nextDouble() < probability; }

    <T> T pick(List<T> items) { return items.get(random.nextInt(items.size())); }

    boolean bool() { return random.nextBoolean(); }

    int integer() {
        int roll = random.nextInt(10);
        if (roll < 5) return pick(knownIds);
        if (roll < 8) return random.nextInt(8) - 2;
        if (roll < 9) return WILD_INTS[random.nextInt(WILD_INTS.length)];
        return random.nextInt();
    }

    /** Floor-plan units in and around the sample venue, or screen points. */
    float real() {
        int roll = random.nextInt(10);
        if (roll < 7) return random.nextFloat() * 3200 - 100;
        if (roll < 8) return random.nextInt(5) - 1;
        return WILD_FLOATS[random.nextInt(WILD_FLOATS.length)];
    }

    double wideReal() {
        return chance(0.9) ? real() : WILD_DOUBLES[random.nextInt(WILD_DOUBLES.length)];
    }

    String text() {
        int roll = random.nextInt(20);
        if (roll < 2) return null;
        if (roll < 9) return String.valueOf(pick(knownIds));
        if (roll < 15) return ODD_TEXTS[random.nextInt(ODD_TEXTS.length)];
        if (roll < 19) return noise(random.nextInt(64));
        return noise(1 << (10 + random.nextInt(8)));
    }

    /** Any UTF-16 units, lone surrogates and NULs among them. */
    String noise(int length) {
        var text = new StringBuilder(length);
        for (int i = 0; i < length; ++i) {
            text.append(random.nextInt(4) == 0 ? (char) random.nextInt(Character.MAX_VALUE + 1)
                                               : (char) (' ' + random.nextInt(95)));
        }
        return text.toString();
    }

    /** A length for an array: mostly short, at times empty or long. */
    int length() {
        int roll = random.nextInt(20);
        if (roll == 0) return 0;
        if (roll == 1) return 1000 + random.nextInt(100_000);
        return 1 + random.nextInt(3);
    }
}
