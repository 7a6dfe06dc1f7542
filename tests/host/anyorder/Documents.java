import com.google.gson.Gson;
import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonNull;
import com.google.gson.JsonObject;
import com.google.gson.JsonParser;
import com.google.gson.JsonPrimitive;
import java.math.BigInteger;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.function.Consumer;
import java.util.function.Supplier;

/** A good document, and the ways to spoil it. Each spoilt copy comes with a line that says what was done to it. */
final class Documents {
    record Spoilt(String text, String how) {}

    private static final int MOST_FLIPS = 24;
    private static final int MOST_DEPTH = 6;
    private static final int HUGE_LENGTH = 40_000;
    private static final List<JsonElement> ODD_VALUES = List.of(JsonNull.INSTANCE, new JsonPrimitive(true),
            new JsonPrimitive(""), new JsonPrimitive("12"), new JsonPrimitive(-1), new JsonPrimitive(0),
            new JsonPrimitive(1e308), new JsonPrimitive(-1e308), new JsonPrimitive(4.9e-324),
            new JsonPrimitive(new BigInteger("99999999999999999999999")), new JsonPrimitive(2147483648L),
            new JsonPrimitive(-2147483649L), new JsonPrimitive(9223372036854775807L), new JsonArray(),
            new JsonObject());

    private final String text;
    private final JsonElement tree;
    private final Gson gson = new Gson();

    Documents(String text) {
        this.text = text;
        tree = JsonParser.parseString(text);
    }

    String good() { return text; }

    Spoilt spoil(Wild wild) {
        switch (wild.random().nextInt(7)) {
            case 0: {
                int end = wild.random().nextInt(text.length());
                return new Spoilt(text.substring(0, end), "cut after " + end + " characters");
            }
            case 1: return flipBits(wild);
            case 2: return retype(wild);
            case 3: return inflate(wild);
            case 4: return new Spoilt(wild.text(), "a text that is no document");
            case 5: return new Spoilt(gson.toJson(tree) + wild.noise(8), "trailing rubbish");
            default: return new Spoilt("{\"maps\":[{\"id\":1}],\"nodes\":[],\"paths\":[]}", "a venue with no paths");
        }
    }

    private Spoilt flipBits(Wild wild) {
        char[] characters = text.toCharArray();
        int flips = 1 + wild.random().nextInt(MOST_FLIPS);
        // Mostly within a byte, as damage on the way would do; at times into the high bits of a character.
        int bits = wild.chance(0.8) ? Byte.SIZE : Character.SIZE;
        for (int i = 0; i < flips; ++i) {
            characters[wild.random().nextInt(characters.length)] ^= (char) (1 << wild.random().nextInt(bits));
        }
        return new Spoilt(new String(characters), flips + " bits flipped among the low " + bits);
    }

    /** A value somewhere in the document becomes one of another kind. */
    private Spoilt retype(Wild wild) {
        JsonElement copy = tree.deepCopy();
        JsonElement odd = wild.pick(ODD_VALUES).deepCopy();
        String where = replaceSomewhere(copy, odd, wild);
        return new Spoilt(gson.toJson(copy), where + " became " + odd);
    }

    /** An array somewhere grows long, of copies of its first element or of odd values. */
    private Spoilt inflate(Wild wild) {
        JsonElement copy = tree.deepCopy();
        int length = 1 + wild.random().nextInt(HUGE_LENGTH);
        List<JsonArray> arrays = new ArrayList<>();
        collectArrays(copy, arrays);
        JsonArray array = wild.pick(arrays);
        JsonElement item = array.isEmpty() || wild.chance(0.3) ? wild.pick(ODD_VALUES) : array.get(0);
        while (array.size() < length) array.add(item.deepCopy());
        return new Spoilt(gson.toJson(copy), "an array of " + length + " copies of " + abridged(item));
    }

    private String replaceSomewhere(JsonElement root, JsonElement odd, Wild wild) {
        JsonElement here = root;
        String path = "$";
        for (int depth = 0; depth < MOST_DEPTH; ++depth) {
            Slot slot = Slot.anyIn(here, wild);
            if (slot == null) break;
            path += slot.name;
            JsonElement next = slot.get.get();
            if ((next.isJsonObject() || next.isJsonArray()) && wild.chance(0.75)) {
                here = next;
                continue;
            }
            slot.set.accept(odd);
            return path;
        }
        return path + " (left as it was)";
    }

    /** A member of an object or an item of an array. */
    private record Slot(String name, Supplier<JsonElement> get, Consumer<JsonElement> set) {
        static Slot anyIn(JsonElement container, Wild wild) {
            if (container.isJsonObject() && container.getAsJsonObject().size() > 0) {
                JsonObject object = container.getAsJsonObject();
                String key = wild.pick(new ArrayList<>(object.keySet()));
                return new Slot("." + key, () -> object.get(key), value -> object.add(key, value));
            }
            if (container.isJsonArray() && !container.getAsJsonArray().isEmpty()) {
                JsonArray array = container.getAsJsonArray();
                int index = wild.random().nextInt(array.size());
                return new Slot("[" + index + "]", () -> array.get(index), value -> array.set(index, value));
            }
            return null;
        }
    }

    private static void collectArrays(JsonElement element, List<JsonArray> arrays) {
        if (element.isJsonArray()) {
            arrays.add(element.getAsJsonArray());
            element.getAsJsonArray().forEach(item -> collectArrays(item, arrays));
        } else if (element.isJsonObject()) {
            for (Map.Entry<String, JsonElement> entry : element.getAsJsonObject().entrySet()) {
                collectArrays(entry.getValue(), arrays);
            }
        }
    }

    private static String abridged(JsonElement element) {
        String text = element.toString();
        return text.length() <= 60 ? text : text.substring(0, 60) + "…";
    }
}
